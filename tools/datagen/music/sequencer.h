#pragma once
// A small sequencer that composes a looping song from a mood: a chord
// progression in a scale, a generated lead melody in phrases (A A' B A''),
// a bass line, an optional arpeggio and a drum pattern, rendered with the
// synthesiser. The same mood always gives the same song.

#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth.h"

enum class BassStyle { Pulse, RootFifth, Long, Walk };

struct Mood {
    double bpm = 120;
    int beatsPerBar = 4;
    int root = 60;                     // midi note of the tonic in the lead's octave
    std::vector<int> scale;            // semitones above the tonic, one octave
    std::vector<int> progression;      // scale degree (0-based) of each bar's chord
    synth::Wave lead = synth::Wave::Square;
    double leadDuty = 0.5;
    double leadVibrato = 0.0;          // semitones
    synth::Wave bass = synth::Wave::Triangle;
    BassStyle bassStyle = BassStyle::Pulse;
    bool arpeggio = false;             // quiet chord arpeggio in sixteenths
    // Drum steps in sixteenths, one character per step ('x' = hit), repeated
    // over each bar; empty = no such drum.
    std::string kick, snare, hat;
    double density = 0.6;              // chance of a melody note on an eighth
    double echoFeedback = 0.0;
    uint32_t seed = 1;
};

// Composes and renders the fewest whole progressions that last at least
// `targetSeconds`; the tail that rings past the end is folded back onto the
// start so the song loops without a click.
synth::Buffer ComposeSong(const Mood &mood, double targetSeconds);
