/*
 * Builds a looping backing track out of a song's chord row, melody row and beat, and returns it as
 * the bytes of a WAV file. A Band lives for one recording: it turns each bar into notes with a
 * start in seconds and a pitch in semitones and adds them to one shared Sound. Chords, arpeggio
 * and melody go in before the echo, bass and drums after it, and the mix is scaled to its peak
 * last. Bar numbers run past the eight bars of a song and wrap around its rows, so a second round
 * reuses the same music with fuller instruments.
 */
#include "synth/Arranger.h"

#include <algorithm>
#include <array>

#include "synth/Sound.h"

namespace synth {
namespace {

constexpr int SongBars = 8;
constexpr int ShortBars = 4;
constexpr int EighthsInBar = 8;
constexpr int Octave = 12;
constexpr int DegreesInOctave = 7;
constexpr float MusicPeak = 0.6f;

const Instrument Pad{.partials = {1, 0.4f, 0.2f, 0.1f, 0.05f}, .attack = 0.35f, .decay = 6, .release = 0.5f};
const Instrument Bass{.partials = {1, 0.55f, 0.25f, 0.12f, 0.05f}, .attack = 0.006f, .decay = 0.45f, .release = 0.04f};
const Instrument Pluck{.partials = {1, 0.1f, 0.25f, 0, 0.08f}, .decay = 0.11f, .release = 0.1f};
const Instrument Bell{.partials = {1, 0.18f, 0, 0.1f}, .decay = 0.5f, .release = 0.35f};
const Instrument Lead{.partials = {1, 0.4f, 0.28f, 0.12f, 0.09f, 0.04f}, .attack = 0.015f, .decay = 1.4f};
// With a sweep of 2.2 a strike starts at 3.2 times its pitch: at pitch 31, about 49 Hz, it drops
// from roughly 157 Hz.
const Instrument Kick{.partials = {1}, .attack = 0.001f, .decay = 0.09f, .release = 0.15f, .sweep = 2.2f};
const Instrument Snare{
    .partials = {1}, .attack = 0.001f, .decay = 0.055f, .release = 0.1f, .sweep = 0.4f, .noise = 0.7f};
// It has no partials and is all noise, so the pitch it is struck with has no effect on the sound.
const Instrument HiHat{.attack = 0.001f, .decay = 0.018f, .release = 0.02f, .noise = 1};

/// A bar in sixteenths: 'x' strikes. A digit plays that note of the chord, 0 being its root and 4 the root's octave.
struct Groove {
    std::string_view kick, snare, hiHat, bass, arpeggio;
};

// Each row has 16 symbols, since a step is timed as a sixteenth of a bar whatever the row's
// length. Cruise is what remains after the two tests.
Groove GrooveOf(Beat beat) {
    if (beat == Beat::Drive)
        return {"x...x...x...x...", "....x.......x...", "..x...x...x...xx", "0.0.4.0.0.0.4.0.", "0242124202421232"};
    if (beat == Beat::Night)
        return {"x.........x.....", "........x.......", "x...x...x...x.x.", "0.......0.2.....", "0.2.4.3...2.1..."};
    return {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "0..0..0.0..2..4.", "0.2.4.2.3.2.1.2."};
}

/// Counted from 0.
int DegreeOf(char symbol) {
    return symbol == 'A' ? 9 : symbol - '1';
}

/// Records one song, bar after bar.
class Band {
public:
    // A bar is four beats of 60 / beatsPerMinute seconds, so 120 beats a minute give 2 seconds.
    // Members are initialised in the order of their declaration, and barSeconds has to stay ahead
    // of sound, whose length is computed from it. The song is held by reference and must outlive
    // the Band.
    Band(const Song& song, int bars)
        : song(song), groove(GrooveOf(song.beat)), barSeconds(240.0 / song.beatsPerMinute), sound(bars * barSeconds) {}

    /// The instruments that echo go down first, so that the bass and the drums stay dry.
    std::string Record(int softBars, int fullBars) {
        // The sum should equal the bar count given to the constructor: bars beyond it would wrap
        // round and sound on top of the first ones.
        const int bars = softBars + fullBars;
        for (int bar = 0; bar < bars; ++bar) {
            PlayHarmony(bar);
            PlayMelody(bar, bar >= softBars);
        }
        // The delay is three sixteenths of a bar, 0.375 seconds at 120 beats a minute, so the
        // repeats fall between the beats.
        sound.Echo(barSeconds * 3 / 16, 0.38f);
        for (int bar = 0; bar < bars; ++bar) PlayRhythm(bar, bar >= softBars);
        return sound.ToWav(MusicPeak);
    }

private:
    // Takes a degree counted from 0 and not negative. Degree 9 in major is step 2 of the scale, 4
    // semitones, plus one octave: 16.
    int Semitones(int degree) const {
        constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
        constexpr std::array minor{0, 2, 3, 5, 7, 8, 10};
        const auto& scale = song.mode == Mode::Major ? major : minor;
        return scale[degree % DegreesInOctave] + Octave * (degree / DegreesInOctave);
    }

    /// A note of the bar's seventh chord, whose root lies in the octave from `lowest` up.
    float ChordPitch(int bar, int note, int lowest) const {
        const int root = DegreeOf(song.chords[bar % SongBars]);
        const int rootPitch = lowest + (song.keynote + Semitones(root) - lowest) % Octave;
        return static_cast<float>(rootPitch + Semitones(root + std::min(2 * note, DegreesInOctave)) - Semitones(root));
    }

    /// Calls `play` with the start and the symbol of each sixteenth of `pattern` that is no rest.
    template <class Play>
    void ForEachStep(int bar, std::string_view pattern, Play play) const {
        for (size_t step = 0; step < pattern.size(); ++step)
            if (pattern[step] != '.') play((bar + static_cast<double>(step) / 16) * barSeconds, pattern[step]);
    }

    void PlayHarmony(int bar) {
        // Two voices a little out of tune with each other make the chord wide.
        for (int note = 0; note < 3; ++note)
            for (const float side : {-0.7f, 0.7f})
                sound.Play(Pad,
                           {bar * barSeconds, barSeconds - 0.2, ChordPitch(bar, note, 50) + side / 12, 0.05f, side});

        // The pan follows the chord note, from -0.5 for the root to 0.5 for its octave, so the
        // figure moves across the stereo field.
        ForEachStep(bar, groove.arpeggio, [&](double start, char symbol) {
            const int note = symbol - '0';
            sound.Play(Pluck, {start, 0.12, ChordPitch(bar, note, 57), 0.08f, 0.25f * static_cast<float>(note - 2)});
        });
    }

    void PlayMelody(int bar, bool isFull) {
        // Each bar takes nine characters, eight eighths and a space, so bar 2 starts at character
        // 18.
        const auto notes = song.melody.substr(static_cast<size_t>(bar % SongBars) * (EighthsInBar + 1), EighthsInBar);
        const double eighth = barSeconds / EighthsInBar;
        for (size_t at = 0; at < notes.size(); ++at) {
            if (notes[at] == '-' || notes[at] == '.') continue;
            // A note lasts until the first symbol that is not '-'. In "6--8-6-5" the 6 ends at 3
            // and lasts three eighths. When holds run to the end of the bar the search finds
            // nothing and the size takes over, so a note cannot be held into the next bar.
            const size_t end = std::min(notes.find_first_not_of('-', at + 1), notes.size());
            const double start = bar * barSeconds + static_cast<double>(at) * eighth;
            // The 0.04 seconds taken off let a repeated note be heard as a new one.
            const double length = static_cast<double>(end - at) * eighth - 0.04;
            const auto pitch = static_cast<float>(song.keynote + Semitones(DegreeOf(notes[at])));

            if (isFull) {
                sound.Play(Lead, {start, length, pitch, 0.2f, -0.1f});
                sound.Play(Bell, {start, length, pitch + Octave, 0.07f, 0.3f});
            } else {
                sound.Play(Bell, {start, length, pitch, 0.24f});
            }
        }
    }

    void PlayRhythm(int bar, bool isFull) {
        const double bassLength = barSeconds / (song.beat == Beat::Night ? 4 : 10);
        ForEachStep(bar, groove.bass, [&](double start, char symbol) {
            sound.Play(Bass, {start, bassLength, ChordPitch(bar, symbol - '0', 34), 0.24f});
        });

        const auto strike = [&](std::string_view pattern, const Instrument& drum, float pitch, float level) {
            ForEachStep(bar, pattern, [&](double start, char) { sound.Play(drum, {start, 0.06, pitch, level}); });
        };
        strike(groove.kick, Kick, 31, isFull ? 0.45f : 0.3f);
        strike(groove.hiHat, HiHat, 60, isFull ? 0.08f : 0.05f);
        if (isFull) strike(groove.snare, Snare, 54, 0.22f);
        // The last of each eight bars gets a quiet fill, in the soft round too, leading into the
        // next round or the loop's start. Its steps miss those of the grooves' own snare rows. A
        // four-bar track never reaches it.
        if (bar % SongBars == SongBars - 1) strike("..........x..xxx", Snare, 54, 0.11f);
    }

    const Song& song;
    const Groove groove;
    const double barSeconds;
    Sound sound;
};

}  // namespace

std::string RenderTrack(const Song& song) {
    return Band(song, 2 * SongBars).Record(SongBars, SongBars);
}

std::string RenderShortTrack(const Song& song) {
    return Band(song, ShortBars).Record(0, ShortBars);
}

// The second note starts at 0.04 and ends, release included, at 0.21 seconds, so the 0.22 seconds
// hold it all and nothing wraps onto the start.
std::string RenderResultEffect() {
    const Instrument chime{.partials = {1, 0.2f, 0.06f}, .attack = 0.002f, .decay = 0.045f, .release = 0.1f};
    Sound sound(0.22);
    sound.Play(chime, {.start = 0, .length = 0.02, .pitch = 81, .level = 0.7f});
    sound.Play(chime, {.start = 0.04, .length = 0.07, .pitch = 88, .level = 1});
    return sound.ToWav(0.45f);
}

// Title and clip are inserted as they are, without JSON escaping, so neither may contain a quote
// or a backslash.
std::string TrackSetting(const Song& song, const std::string& clip) {
    return R"({"title":")" + std::string(song.title) + R"(","clip":")" + clip + R"(","loop":true,"volume":1})";
}

}  // namespace synth
