#pragma once
// A tiny chip-style synthesiser: square, triangle, saw, sine and noise voices
// with exponential pitch sweeps, attack/release envelopes, decay, vibrato and
// echo, mixed into a mono float buffer. Every sound effect and every song of
// the game is rendered with it, so it has to be deterministic and quick.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 22050;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One voice event. Frequencies are in Hz; for noise the frequency is the rate
// at which a new random level is drawn (low = rumble, high = hiss).
struct Tone {
    Wave wave = Wave::Square;
    double start = 0.0;  // seconds from the start of the buffer
    double length = 0.1; // seconds, release included
    double freqFrom = 440.0;
    double freqTo = 440.0; // swept exponentially from freqFrom over the length
    double volume = 0.5;
    double attack = 0.003;  // seconds
    double release = 0.02;  // seconds, at the end of the length
    double decay = 0.0;     // exponential fall-off per second (0 = sustain)
    double duty = 0.5;      // square only
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double tremoloHz = 0.0; // amplitude wobble, full depth
    uint32_t seed = 1;      // noise only
};

double MidiToHz(double midiNote);

class Buffer {
public:
    // Adds a tone, growing the buffer as needed.
    void add(const Tone &tone);
    // Adds a run of equal-length notes (midi numbers; negative = rest) played
    // one after another from `start`, sharing the look of `shape`.
    void addNotes(const Tone &shape, double start, double noteLength, const std::vector<int> &notes);
    // Feeds delayed copies back in: each repeat `feedback` times quieter.
    void echo(double delaySeconds, double feedback, int repeats);
    // Appends another buffer after `gapSeconds` of silence.
    void append(const Buffer &other, double gapSeconds);
    void padTo(double seconds);

    double seconds() const { return double(samples_.size()) / SAMPLE_RATE; }
    const std::vector<float> &samples() const { return samples_; }
    std::vector<float> &samples() { return samples_; }

    // Scales to the given peak (0..1) and converts to 16-bit PCM.
    std::vector<int16_t> toPcm16(double peak) const;
    // Scales to the given peak (0..1), as floats for an encoder.
    std::vector<float> normalised(double peak) const;
    void reserve(double seconds) { samples_.reserve(std::size_t(seconds * SAMPLE_RATE)); }

private:
    std::vector<float> samples_;
};

} // namespace synth
