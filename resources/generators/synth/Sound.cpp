/*
 * Synthesises notes into a circular buffer of stereo frames and encodes it as a WAV file. Play and
 * Echo add to what the buffer already holds and wrap at its end, which is what makes the loop
 * seamless. Their order matters: Echo repeats only what was played before it. Levels may grow
 * freely while mixing, because ToWav measures the loudest sample and scales everything to fit.
 */
#include "synth/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr int WaveSize = 1024;
constexpr float SweepSeconds = 0.025f;
constexpr int EchoRepeats = 3;

using Wave = std::array<float, WaveSize + 1>;

size_t FrameCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

/// What a value is multiplied by each frame to fall to 1/e in that time.
float FallPerFrame(float seconds) {
    return std::exp(-1 / (seconds * SampleRate));
}

/// One period, without the overtones that the sample rate cannot carry.
Wave MakeWave(const std::vector<float>& partials, float frequency) {
    // The sine is computed once and shared by all later waves. Overtone n reads it in steps of n,
    // wrapping at the period.
    static const Wave sine = [] {
        Wave wave{};
        for (int i = 0; i <= WaveSize; ++i) wave[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / WaveSize));
        return wave;
    }();

    // Half the sample rate is the limit: at 5000 Hz, 12000 / 5000 leaves two partials. The extra
    // last entry of the wave repeats the first, so interpolation after index 1023 needs no wrap.
    const size_t count = std::min(partials.size(), static_cast<size_t>(SampleRate / 2.0f / frequency));
    Wave wave{};
    for (size_t partial = 0; partial < count; ++partial)
        for (size_t i = 0; i <= WaveSize; ++i) wave[i] += partials[partial] * sine[i * (partial + 1) % WaveSize];
    return wave;
}

// Writes the lowest byte first, as WAV requires: 24000 in four bytes becomes C0 5D 00 00. Bits
// above the width are dropped.
void AppendNumber(std::string& bytes, size_t number, int width) {
    for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

}  // namespace

// The length must round to at least one frame, because Play and Echo take remainders by the frame
// count.
Sound::Sound(double seconds) : frames(FrameCount(seconds)) {}

void Sound::Play(const Instrument& instrument, const Note& note) {
    const float frequency = 440 * std::exp2((note.pitch - 69) / 12);
    const Wave wave = MakeWave(instrument.partials, frequency);
    const float step = frequency * WaveSize / SampleRate;
    // The squares of both sides add up to 1, so loudness holds while a note moves: the middle
    // gives about 0.71 to each. Pan must stay within -1 to 1, or a root becomes NaN.
    const float left = std::sqrt((1 - note.pan) / 2);
    const float right = std::sqrt((1 + note.pan) / 2);
    // The attack must be above zero: an infinite slope times frame 0 would be NaN.
    const float attackSlope = 1 / (instrument.attack * SampleRate);
    const float releaseSlope = 1 / (instrument.release * SampleRate);
    const float decay = FallPerFrame(instrument.decay);
    const float sweepDecay = FallPerFrame(SweepSeconds);
    // The release comes on top of the note's length.
    const int count = static_cast<int>(FrameCount(note.length + instrument.release));

    size_t at = FrameCount(note.start) % frames.size();
    // Seeding from the start frame keeps the output repeatable, while strikes at different frames
    // get different hiss.
    std::minstd_rand random(at + 1);
    float level = note.level;
    float sweep = instrument.sweep;
    float phase = 0;
    float lastNoise = 0;
    for (int i = 0; i < count; ++i) {
        const int whole = static_cast<int>(phase);
        float sample = wave[whole] + (wave[whole + 1] - wave[whole]) * (phase - static_cast<float>(whole));
        if (instrument.noise > 0) {
            // The difference of two draws keeps the hiss and loses the rumble.
            const float noise = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
            // Blends tone and hiss: a share of 0.7 leaves 0.3 of the tone, and 1 replaces it.
            sample += instrument.noise * (noise - lastNoise - sample);
            lastNoise = noise;
        }
        // The lower of the rising and the falling ramp wins, so a note shorter than its attack
        // fades out without reaching full level.
        const float edges = std::min(static_cast<float>(i) * attackSlope, static_cast<float>(count - i) * releaseSlope);
        sample *= level * std::min(edges, 1.0f);
        frames[at].left += sample * left;
        frames[at].right += sample * right;

        level *= decay;
        sweep *= sweepDecay;
        phase += step * (1 + sweep);
        // One subtraction is enough as long as the swept frequency stays below the sample rate;
        // otherwise the index would leave the wave.
        if (phase >= WaveSize) phase -= WaveSize;
        if (++at == frames.size()) at = 0;
    }
}

void Sound::Echo(double delay, float level) {
    // Repeats are made from this copy, so they don't echo one another. At level 0.38 the gains are
    // 0.38, 0.144 and 0.055, on the left, right and left.
    const std::vector<Frame> dry = frames;
    float gain = level;
    for (int repeat = 1; repeat <= EchoRepeats; ++repeat, gain *= level) {
        const auto side = repeat % 2 ? &Frame::left : &Frame::right;
        size_t at = FrameCount(delay * repeat) % frames.size();
        for (const Frame& frame : dry) {
            frames[at].*side += gain * (frame.left + frame.right) / 2;
            if (++at == frames.size()) at = 0;
        }
    }
}

std::string Sound::ToWav(float peak) const {
    constexpr size_t Channels = 2;
    constexpr size_t FrameBytes = Channels * sizeof(std::int16_t);
    const size_t dataSize = frames.size() * FrameBytes;

    std::string wav = "RIFF";
    // The size counts what follows this field: 36 more header bytes and the samples.
    AppendNumber(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    AppendNumber(wav, 16, 4);  // the size of this chunk
    AppendNumber(wav, 1, 2);   // plain PCM
    AppendNumber(wav, Channels, 2);
    AppendNumber(wav, SampleRate, 4);
    AppendNumber(wav, SampleRate * FrameBytes, 4);
    AppendNumber(wav, FrameBytes, 2);
    AppendNumber(wav, 16, 2);  // bits to a sample
    wav += "data";
    AppendNumber(wav, dataSize, 4);

    // The tiny starting value keeps a silent recording from dividing by zero.
    float loudest = 1e-6f;
    for (const Frame& frame : frames) loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
    // With `peak` at most 1 the products fit 16 bits; 0.6 puts the loudest sample near 19660.
    const float scale = peak * INT16_MAX / loudest;
    for (const Frame& frame : frames)
        for (const float sample : {frame.left, frame.right})
            AppendNumber(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * scale)), 2);
    return wav;
}

}  // namespace synth
