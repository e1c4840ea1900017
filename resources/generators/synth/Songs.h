#pragma once

#include <span>
#include <string_view>

namespace synth {

enum class Mode { Major, Minor };
enum class Beat { Cruise, Drive, Night };

/// Eight bars of music in four-four time. Pitches are degrees of the scale: 1 is the keynote, 8 its octave, and A the
/// degree after 9.
struct Song {
    /// The asset name, as in Tsv/bgm.tsv.
    std::string_view name;
    std::string_view title;
    /// Whether the app carries it; the others are only downloaded.
    bool isShipped = false;
    int beatsPerMinute = 0;
    /// In semitones; 60 is middle C.
    int keynote = 0;
    Mode mode = Mode::Major;
    Beat beat = Beat::Cruise;
    /// The root of each bar's chord.
    std::string_view chords;
    /// Eighth notes, with a space after each bar: '-' holds a note and '.' rests.
    std::string_view melody;
};

std::span<const Song> Songs();

}  // namespace synth
