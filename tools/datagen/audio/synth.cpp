/*
 * Renders each tone sample by sample (oscillator, pitch sweep, vibrato, envelope, decay, tremolo)
 * and mixes it into a float buffer by adding onto what is already there, so tones may overlap
 * freely. echo, append and padTo only lengthen or rework that buffer. normalised and toPcm16 scale
 * the whole buffer so its loudest sample reaches the given peak, so they belong after all tones
 * are added.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double TWO_PI = 6.283185307179586;

// Small fixed generator so that noise is the same on every machine.
struct NoiseSource {
    uint32_t state;
    float next()
    {
        // Linear congruential step; bits 8..23 give 0..65535, which dividing by 32767.5 and
        // subtracting 1 maps onto about -1..1.
        state = state * 1664525u + 1013904223u;
        return float((state >> 8) & 0xFFFF) / 32767.5f - 1.0f;
    }
};

// Rounds off a jump of the waveform over the samples next to it (a
// polynomial band-limited step), so high notes do not fold back as
// whistling alias tones at our modest sample rate.
double PolyBlep(double t, double dt)
{
    // Just after the jump, t is rescaled to 0..1 and the correction runs from -1 at t = 0 up to 0
    // at t = 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        // Just before the jump, t lies in -1..0 and (t + 1)² rises from 0 to 1, meeting the other
        // side smoothly.
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// phase in [0, 1); dt = phase advance per sample.
double Oscillator(Wave wave, double phase, double duty, double dt)
{
    switch (wave) {
    case Wave::Square: {
        // Shifts the phase so the falling edge at phase == duty sits at 0 for PolyBlep; e.g. duty
        // 0.25 and phase 0.25 give 1.0, wrapped to 0.
        double falling = phase + 1.0 - duty;
        if (falling >= 1.0)
            falling -= 1.0;
        return (phase < duty ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(falling, dt);
    }
    case Wave::Triangle:
        // Has no jumps, so it needs no PolyBlep: -1 at phase 0, +1 at 0.5, back to -1 at 1.
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Sine:
        return std::sin(TWO_PI * phase);
    case Wave::Noise:
        break;
    }
    return 0.0;
}

} // namespace

double MidiToHz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void Buffer::add(const Tone &tone)
{
    if (tone.length <= 0.0 || tone.volume == 0.0)
        return;
    // A negative start is clamped to sample 0; the buffer only ever grows, so earlier tones stay
    // intact.
    const size_t first = size_t(std::max(0.0, tone.start) * SAMPLE_RATE);
    const size_t count = size_t(tone.length * SAMPLE_RATE);
    if (samples_.size() < first + count)
        samples_.resize(first + count, 0.0f);

    // Exponential sweep as a constant per-sample ratio of the frequency.
    const double sweepRatio = std::pow(tone.freqTo / tone.freqFrom, 1.0 / std::max<size_t>(count, 1));
    const double attackSamples = std::max(1.0, tone.attack * SAMPLE_RATE);
    const double releaseSamples = std::max(1.0, tone.release * SAMPLE_RATE);
    // Decay is an exponential rate per second: decay 6 leaves a gain of e^-6 after one second.
    const double decayPerSample = std::exp(-tone.decay / SAMPLE_RATE);
    const double vibratoStep = TWO_PI * tone.vibratoHz / SAMPLE_RATE;
    const double tremoloStep = TWO_PI * tone.tremoloHz / SAMPLE_RATE;

    // Each seed gives its own fixed noise sequence, so repeated builds produce identical files.
    NoiseSource noise{tone.seed * 2654435761u + 12345u};
    float noiseLevel = noise.next();
    double freq = tone.freqFrom;
    double phase = 0.0;
    double decayGain = 1.0;
    float *out = samples_.data() + first;
    for (size_t i = 0; i < count; i++) {
        double f = freq;
        if (tone.vibratoSemitones != 0.0)
            f *= std::pow(2.0, tone.vibratoSemitones * std::sin(vibratoStep * double(i)) / 12.0);
        // Capping the advance at half a cycle keeps the phase step at or below the Nyquist limit.
        const double dt = std::min(f / SAMPLE_RATE, 0.5);
        phase += dt;
        bool wrapped = false;
        while (phase >= 1.0) {
            phase -= 1.0;
            wrapped = true;
        }
        double value;
        // Noise holds one random level per cycle, so the frequency sets how often the level
        // changes; 9000 Hz means a new level every ninth of a millisecond.
        if (tone.wave == Wave::Noise) {
            if (wrapped)
                noiseLevel = noise.next();
            value = noiseLevel;
        } else {
            value = Oscillator(tone.wave, phase, tone.duty, dt);
        }

        double env = 1.0;
        // Linear fade-in; with attack 0 the first sample is still silent, since 0 / 1 gives 0.
        if (double(i) < attackSamples)
            env = double(i) / attackSamples;
        const double left = double(count - i);
        // left runs from count down to 1, so the last sample gets 1 / releaseSamples of the level.
        if (left < releaseSamples)
            env = std::min(env, left / releaseSamples);
        env *= decayGain;
        if (tone.tremoloHz != 0.0)
            env *= 0.5 + 0.5 * std::cos(tremoloStep * double(i));
        out[i] += float(value * env * tone.volume);

        freq *= sweepRatio;
        decayGain *= decayPerSample;
    }
}

void Buffer::addNotes(const Tone &shape, double start, double noteLength, const std::vector<int> &notes)
{
    Tone tone = shape;
    tone.length = noteLength;
    for (size_t i = 0; i < notes.size(); i++) {
        // A negative note is a rest: it plays nothing but still takes its time slot.
        if (notes[i] >= 0) {
            tone.start = start + noteLength * double(i);
            tone.freqFrom = tone.freqTo = MidiToHz(notes[i]);
            add(tone);
        }
    }
}

void Buffer::echo(double delaySeconds, double feedback, int repeats)
{
    const size_t delay = size_t(delaySeconds * SAMPLE_RATE);
    if (delay == 0 || repeats <= 0)
        return;
    const size_t original = samples_.size();
    // Makes room for every repeat; walking forward re-echoes echoes, so repeat k sounds at
    // feedback to the power k.
    samples_.resize(original + delay * size_t(repeats), 0.0f);
    // Walking forward makes each echo feed the next one.
    for (size_t i = 0; i + delay < samples_.size(); i++)
        samples_[i + delay] += float(samples_[i] * feedback);
}

void Buffer::append(const Buffer &other, double gapSeconds)
{
    // The gap is added even when this buffer is still empty.
    samples_.resize(samples_.size() + size_t(gapSeconds * SAMPLE_RATE), 0.0f);
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
}

void Buffer::padTo(double seconds)
{
    const size_t wanted = size_t(seconds * SAMPLE_RATE);
    if (samples_.size() < wanted)
        samples_.resize(wanted, 0.0f);
}

namespace {

double GainFor(const std::vector<float> &samples, double peak)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer gets gain 0, which avoids a division by zero.
    return loudest > 0.0f ? peak / loudest : 0.0;
}

} // namespace

std::vector<float> Buffer::normalised(double peak) const
{
    const float gain = float(GainFor(samples_, peak));
    std::vector<float> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); i++)
        out[i] = samples_[i] * gain;
    return out;
}

std::vector<int16_t> Buffer::toPcm16(double peak) const
{
    const double gain = GainFor(samples_, peak);
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); i++) {
        const double v = std::clamp(samples_[i] * gain, -1.0, 1.0);
        pcm[i] = int16_t(std::lround(v * 32767.0));
    }
    return pcm;
}

} // namespace synth
