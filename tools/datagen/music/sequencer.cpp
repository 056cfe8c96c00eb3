/*
 * Turns a Mood into a rendered, looping song. A seeded xorshift generator drives ComposePhrase,
 * which walks a melody through the progression one eighth at a time, and Vary, which rebuilds the
 * tail of a phrase; ComposeSong builds phrases a, a' and b, plays them in the cycle a, a', b, a',
 * and has a Renderer add lead, bass, arpeggio and drum tones to one synth::Buffer. All randomness
 * comes from one Random consumed in a fixed call order, so the same mood yields the same samples.
 * After an optional echo, samples past the loop end are summed back onto its start and cut off.
 */
#include "music/sequencer.h"

#include <algorithm>
#include <cmath>

using synth::Tone;
using synth::Wave;

namespace {

// Every timing in this file counts in sixteenth steps: an eighth is two steps and a 4/4 bar is 16.
constexpr int STEPS_PER_BEAT = 4; // sixteenths
// Melody degrees are kept in this range, degree 0 being the tonic.
constexpr int LOWEST_DEGREE = -3;
constexpr int HIGHEST_DEGREE = 10;

class Random {
public:
    // The seed is scrambled by a multiply and add, so neighbouring seeds such as 1 and 2 start
    // from very different states.
    explicit Random(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    // 32-bit xorshift with shifts 13, 17 and 5; each call advances the state, so the order of
    // calls in this file fixes the song.
    uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Returns a value from 0 to 0.9999 in steps of 1/10000.
    double unit() { return double(next() % 10000) / 10000.0; }
    // Inclusive at both ends: range(1, 3) takes next() % 3 and adds 1.
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

private:
    uint32_t state_;
};

struct MelodyNote {
    int step;   // sixteenth from the phrase start
    int length; // in sixteenths
    int degree; // scale degree, may leave the octave
};

int DegreeToMidi(const Mood &mood, int degree)
{
    const int size = int(mood.scale.size());
    // Floor division sends negative degrees to lower octaves: with a seven-note scale, degree -3
    // gives octave -1 and index 4, so scale[4] minus 12 semitones; degree 9 gives octave 1 and
    // index 2.
    const int octave = int(std::floor(double(degree) / size));
    const int index = degree - octave * size;
    return mood.root + 12 * octave + mood.scale[size_t(index)];
}

// One phrase over the whole progression: chord tones on the strong beats,
// steps and small leaps between them.
std::vector<MelodyNote> ComposePhrase(const Mood &mood, Random &rng)
{
    const int stepsPerBar = mood.beatsPerBar * STEPS_PER_BEAT;
    std::vector<MelodyNote> notes;
    // Starting on the first chord's degree keeps the first chord-tone search near the opening
    // chord.
    int degree = mood.progression.front();
    for (size_t bar = 0; bar < mood.progression.size(); bar++) {
        const int chord = mood.progression[bar];
        const bool lastBar = bar + 1 == mood.progression.size();
        // Eighth 0 is the downbeat; every even eighth is strong and snaps to a chord tone, while
        // odd eighths move by a small step from the current degree.
        for (int eighth = 0; eighth < stepsPerBar / 2; eighth++) {
            const int step = int(bar) * stepsPerBar + eighth * 2;
            const bool downbeat = eighth == 0;
            const bool strong = eighth % 2 == 0;
            // Only the downbeat of the last bar is kept, and it lasts the whole bar.
            if (lastBar && eighth > 0)
                break; // the phrase ends on a long note
            // Other eighths are kept with probability density, so every bar still has its downbeat
            // note.
            if (!downbeat && rng.unit() > mood.density)
                continue;
            if (strong) {
                // nearest chord tone to where the line is
                int best = degree;
                int bestDistance = 1000;
                for (int octave = -1; octave <= 1; octave++) {
                    for (int third = 0; third < 3; third++) {
                        // Root, third and fifth of the chord (chord, chord + 2, chord + 4) in the
                        // octave below, at and above; with chord 3 and seven degrees that is -4,
                        // -2, 0, 3, 5, 7, 10, 12, 14, of which -4, 12 and 14 fall outside the
                        // range.
                        const int candidate = chord + 2 * third + octave * int(mood.scale.size());
                        // The random 0 or 1 breaks ties between equally near tones, and one number
                        // is drawn for every candidate, whether it is in range or not.
                        const int distance = std::abs(candidate - degree) + int(rng.next() % 2);
                        if (candidate >= LOWEST_DEGREE && candidate <= HIGHEST_DEGREE && distance < bestDistance) {
                            best = candidate;
                            bestDistance = distance;
                        }
                    }
                }
                degree = best;
            } else {
                // Single steps appear twice each, so they are the likeliest moves; the result is
                // clamped to the degree range.
                const int moves[] = {-2, -1, -1, 1, 1, 2, 3, -3};
                degree = std::clamp(degree + moves[rng.next() % 8], LOWEST_DEGREE, HIGHEST_DEGREE);
            }
            // Length 2 is provisional; the pass below stretches each note to the next onset.
            notes.push_back(MelodyNote{step, lastBar ? stepsPerBar : 2, degree});
        }
    }
    // Hold each note until the next one, sometimes leaving a short breath.
    for (size_t i = 0; i + 1 < notes.size(); i++) {
        const int gap = notes[i + 1].step - notes[i].step;
        // When the gap exceeds one eighth there is a 30% chance the note stops a sixteenth early,
        // so a gap of 6 gives length 5; the last note keeps its bar length.
        notes[i].length = gap > 2 && rng.unit() < 0.3 ? gap - 1 : gap;
    }
    return notes;
}

// A variation: the phrase with its last bar answered differently.
std::vector<MelodyNote> Vary(const Mood &mood, const std::vector<MelodyNote> &phrase, Random &rng)
{
    const int stepsPerBar = mood.beatsPerBar * STEPS_PER_BEAT;
    // Notes before lastBarStart - stepsPerBar come from the phrase and the rest from a fresh
    // phrase, so the last two bars change: with four bars of 16 steps, lastBarStart is 48 and the
    // cut falls at step 32.
    const int lastBarStart = stepsPerBar * int(mood.progression.size() - 1);
    std::vector<MelodyNote> varied;
    for (const MelodyNote &note : phrase)
        if (note.step < lastBarStart - stepsPerBar)
            varied.push_back(note);
    // A whole fresh phrase is composed even though only its tail is used.
    std::vector<MelodyNote> fresh = ComposePhrase(mood, rng);
    for (const MelodyNote &note : fresh)
        if (note.step >= lastBarStart - stepsPerBar)
            varied.push_back(note);
    // Land the variation on the tonic.
    if (!varied.empty())
        varied.back().degree = 0;
    return varied;
}

struct Renderer {
    const Mood &mood;
    synth::Buffer &out;
    // Length of one sixteenth in seconds; every onset and length below is a step count times this.
    double stepSeconds;

    // All notes of the phrase share one timbre; only start, length and pitch change per note,
    // offset from the phrase start.
    void lead(const std::vector<MelodyNote> &phrase, double start)
    {
        Tone t;
        t.wave = mood.lead;
        t.duty = mood.leadDuty;
        t.volume = 0.30;
        t.attack = 0.005;
        t.release = 0.04;
        t.vibratoHz = 5.5;
        t.vibratoSemitones = mood.leadVibrato;
        for (const MelodyNote &note : phrase) {
            t.start = start + note.step * stepSeconds;
            t.length = note.length * stepSeconds;
            t.freqFrom = t.freqTo = synth::MidiToHz(DegreeToMidi(mood, note.degree));
            out.add(t);
        }
    }

    void bass(int chord, double barStart)
    {
        Tone t;
        t.wave = mood.bass;
        t.duty = 0.5;
        // A triangle bass gets about twice the volume of other waves.
        t.volume = mood.bass == Wave::Triangle ? 0.45 : 0.22;
        t.release = 0.03;
        // Bass sits two octaves below the lead's register; the fifth is four scale degrees above
        // the chord root.
        const int root = DegreeToMidi(mood, chord) - 24;
        const int fifth = DegreeToMidi(mood, chord + 4) - 24;
        const int beats = mood.beatsPerBar;
        std::vector<int> notes;
        // Default slot of one eighth, used by Pulse, which repeats the root on every eighth of the
        // bar.
        double noteSteps = 2;
        switch (mood.bassStyle) {
        case BassStyle::Pulse:
            notes.assign(size_t(beats * 2), root);
            break;
        case BassStyle::RootFifth:
            for (int i = 0; i < beats; i++)
                notes.push_back(i % 2 ? fifth : root);
            noteSteps = STEPS_PER_BEAT;
            break;
        case BassStyle::Long:
            notes = {root};
            // Long plays a single root for the whole bar.
            noteSteps = beats * STEPS_PER_BEAT;
            break;
        case BassStyle::Walk:
            for (int i = 0; i < beats; i++)
                notes.push_back(DegreeToMidi(mood, chord + i) - 24);
            noteSteps = STEPS_PER_BEAT;
            break;
        }
        for (size_t i = 0; i < notes.size(); i++) {
            t.start = barStart + double(i) * noteSteps * stepSeconds;
            // Each note sounds for 90% of its slot, leaving a short gap before the next.
            t.length = noteSteps * stepSeconds * 0.9;
            t.freqFrom = t.freqTo = synth::MidiToHz(notes[i]);
            out.add(t);
        }
    }

    void arpeggio(int chord, double barStart)
    {
        Tone t;
        t.wave = Wave::Triangle;
        t.volume = 0.12;
        t.decay = 10;
        const int steps = mood.beatsPerBar * STEPS_PER_BEAT;
        // Scale-degree offsets cycled every six sixteenths, so the figure runs across beat
        // boundaries; each note is one octave above the lead's register.
        const int pattern[] = {0, 2, 4, 7, 4, 2};
        for (int i = 0; i < steps; i++) {
            t.start = barStart + i * stepSeconds;
            t.length = stepSeconds;
            t.freqFrom = t.freqTo = synth::MidiToHz(DegreeToMidi(mood, chord + pattern[i % 6]) + 12);
            out.add(t);
        }
    }

    void drums(double barStart)
    {
        const int steps = mood.beatsPerBar * STEPS_PER_BEAT;
        for (int i = 0; i < steps; i++) {
            const double at = barStart + i * stepSeconds;
            // Patterns shorter than the bar repeat, so "x..." hits on every beat; any character
            // other than 'x' is a rest.
            if (!mood.kick.empty() && mood.kick[size_t(i) % mood.kick.size()] == 'x') {
                Tone k;
                k.wave = Wave::Sine;
                k.start = at;
                k.length = 0.13;
                // The kick is a sine swept from 160 Hz down to 45 Hz.
                k.freqFrom = 160;
                k.freqTo = 45;
                k.volume = 0.55;
                k.decay = 12;
                out.add(k);
            }
            if (!mood.snare.empty() && mood.snare[size_t(i) % mood.snare.size()] == 'x') {
                Tone s;
                s.wave = Wave::Noise;
                s.start = at;
                s.length = 0.14;
                s.freqFrom = s.freqTo = 5000;
                s.volume = 0.3;
                s.decay = 22;
                // Seeds differ by step index, and hats use a separate range of seeds from snares.
                s.seed = uint32_t(i + 3);
                out.add(s);
            }
            if (!mood.hat.empty() && mood.hat[size_t(i) % mood.hat.size()] == 'x') {
                Tone h;
                h.wave = Wave::Noise;
                h.start = at;
                h.length = 0.03;
                h.freqFrom = h.freqTo = 14000;
                h.volume = 0.1;
                h.seed = uint32_t(i + 40);
                out.add(h);
            }
        }
    }
};

} // namespace

synth::Buffer ComposeSong(const Mood &mood, double targetSeconds)
{
    synth::Buffer out;
    // Each of these would make the degree or timing maths below undefined, so an empty buffer is
    // returned.
    if (mood.scale.empty() || mood.progression.empty() || mood.bpm <= 0 || mood.beatsPerBar <= 0)
        return out;
    Random rng(mood.seed);
    // At 120 bpm a step is 60 / 120 / 4 = 0.125 s, a 4/4 bar 2 s, and a four-chord phrase 8 s.
    const double stepSeconds = 60.0 / mood.bpm / STEPS_PER_BEAT;
    const double barSeconds = stepSeconds * STEPS_PER_BEAT * mood.beatsPerBar;
    const double phraseSeconds = barSeconds * double(mood.progression.size());
    // Rounds up to whole phrases, with at least one; the 0.01 slack keeps a target just over a
    // multiple from adding a phrase: 16.05 s over 8 s phrases gives ceil(1.996) = 2, not 3.
    const int phrases = std::max(1, int(std::ceil(targetSeconds / phraseSeconds - 0.01)));

    // The draw order a, then a', then b fixes the whole melody for a given seed.
    const std::vector<MelodyNote> a = ComposePhrase(mood, rng);
    const std::vector<MelodyNote> aVaried = Vary(mood, a, rng);
    const std::vector<MelodyNote> b = ComposePhrase(mood, rng);
    // Phrases cycle a, a', b, a'; a fifth phrase starts again at a.
    const std::vector<const std::vector<MelodyNote> *> form = {&a, &aVaried, &b, &aVaried};

    // Room for the loop and its ringing tail, so adding notes never regrows it.
    out.reserve(phrases * phraseSeconds + barSeconds);
    // The renderer holds references to mood and out, both of which outlive it here.
    Renderer render{mood, out, stepSeconds};
    for (int p = 0; p < phrases; p++) {
        const double phraseStart = p * phraseSeconds;
        // The lead is placed once per phrase, while bass, arpeggio and drums are placed per bar
        // from the progression.
        render.lead(*form[size_t(p) % form.size()], phraseStart);
        for (size_t bar = 0; bar < mood.progression.size(); bar++) {
            const double barStart = phraseStart + double(bar) * barSeconds;
            render.bass(mood.progression[bar], barStart);
            if (mood.arpeggio)
                render.arpeggio(mood.progression[bar], barStart);
            render.drums(barStart);
        }
    }
    if (mood.echoFeedback > 0.0)
        out.echo(stepSeconds * 3, mood.echoFeedback, 3);

    // Fold the ringing tail back onto the start so the loop is seamless.
    std::vector<float> &samples = out.samples();
    // Loop length in samples; notes, release tails and echoes past it are wrapped onto the start
    // before the resize drops them.
    const size_t loopLength = size_t(phrases * phraseSeconds * synth::SAMPLE_RATE);
    for (size_t i = loopLength; i < samples.size(); i++)
        samples[(i - loopLength) % loopLength] += samples[i];
    // Either cuts off the folded tail or, if rendering ended early, pads the loop with silence.
    samples.resize(loopLength, 0.0f);
    return out;
}
