#pragma once

#include <string>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 24'000;

/// A timbre and its envelope. Times are in seconds.
struct Instrument {
    /// The levels of the fundamental and its overtones.
    std::vector<float> partials;
    float attack = 0.004f;
    /// The time in which a held note falls to about a third.
    float decay = 1;
    float release = 0.08f;
    /// The note starts this many times its frequency higher and falls to pitch at once, as a drum does.
    float sweep = 0;
    /// The share of hiss in the sound.
    float noise = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    /// In semitones; 69 is concert A.
    float pitch = 0;
    float level = 0;
    /// From -1 (left) to 1 (right).
    float pan = 0;
};

/// A stereo recording whose end joins its start: what rings past the end sounds at the beginning, so it loops without
/// a seam.
class Sound {
public:
    explicit Sound(double seconds);

    void Play(const Instrument& instrument, const Note& note);
    /// Adds repeats that fade away and change sides.
    void Echo(double delay, float level);

    /// 16-bit, scaled so that the loudest sample is at `peak`.
    std::string ToWav(float peak) const;

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    std::vector<Frame> frames;
};

}  // namespace synth
