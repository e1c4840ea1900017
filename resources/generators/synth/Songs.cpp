/*
 * Holds the fixed table of songs as compact text that the arranger reads by position. A row's
 * chords need eight symbols, one to a bar, and its melody eight groups of eight symbols with one
 * space between them; a missing or extra character shifts all the bars after it.
 */
#include "synth/Songs.h"

namespace synth {

std::span<const Song> Songs() {
    using enum Mode;
    using enum Beat;
    // Values follow the field order of Song. The name of a shipped song also becomes its file
    // name. A bar "6--8-6-5" plays 6 for three eighths, 8 and 6 for two each and 5 for one.
    static constexpr Song songs[] = {
        {"01_Afterglow", "Afterglow", true, 108, 65, Major, Cruise, "41564255",
         "6--8-6-5 3---.235 5--7-5-2 3-----.. 6--8-9-A 9--6--46 5--7--9- 7---5-.."},
        {"02_OpenHighway", "Open Highway", true, 126, 62, Major, Drive, "13461245",
         "5-58-5-3 7--5-3-5 6-68-6-4 3-----.. 5-58-A-8 9--6-4-6 8--6-8-A 9-----.."},
        {"03_RedlineEcho", "Redline Echo", true, 138, 64, Minor, Drive, "16371645",
         "5-.5-3-5 8--6--56 5-.5-7-5 4--2--.. 5-.5-8-9 A--8--68 8--6-4-6 7--5--.."},
        {"04_SodiumLamps", "Sodium Lamps", false, 96, 62, Minor, Night, "14731465",
         "..35-7-5 6---4-.. ..24-7-4 5---3-.. ..58-9-A 8--6-4-6 8---6-3- 5-----.."},
        {"05_LastTollGate", "Last Toll Gate", false, 116, 67, Minor, Cruise, "67146751",
         "3--6-5-3 4--2--.2 3-5-8-5- 6-----.. 8--6-3-6 7--4--27 5--7-5-2 3--1--.."},
        {"06_TunnelBloom", "Tunnel Bloom", false, 132, 63, Major, Drive, "46154625",
         "8-.86-4- 6-.68-A- 8--5--35 7-----.. 8-.8A-8- 6-.63-6- 9--6--46 5-----.."},
        {"07_SaltwindOverpass", "Saltwind Overpass", false, 112, 67, Major, Cruise, "12341625",
         ".3-5-3-1 2--4-6-- .5-7-5-3 4--6-8-- .8-5-3-5 6--3-1-- .2-4-6-4 5---2-.."},
        {"08_BreakwaterFive", "Breakwater Five", false, 144, 60, Minor, Drive, "13743657",
         "8-58-A-8 7--5--.. 7-47-9-7 8--6--.. A-7A-7-5 6--8--A- 9--7-5-7 9-----.."},
        {"09_FerryAtDaybreak", "Ferry at Daybreak", false, 90, 68, Major, Night, "14164251",
         "3---5-23 4--6--.. 5---8-53 3-----.. 6---8-64 4--2--46 5---2-32 1-----.."},
    };
    // The span only points at the table, which is static and so outlives the call.
    return songs;
}

}  // namespace synth
