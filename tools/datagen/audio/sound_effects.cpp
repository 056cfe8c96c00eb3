#include "audio/sound_effects.h"

using synth::Buffer;
using synth::MidiToHz;
using synth::Tone;
using synth::Wave;

namespace {

Tone Make(Wave wave, double start, double length, double freqFrom, double freqTo, double volume)
{
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freqFrom = freqFrom;
    t.freqTo = freqTo;
    t.volume = volume;
    return t;
}

Tone Note(Wave wave, double start, double length, int midi, double volume)
{
    return Make(wave, start, length, MidiToHz(midi), MidiToHz(midi), volume);
}

Tone Shape(Wave wave, double volume, double duty = 0.5)
{
    Tone t;
    t.wave = wave;
    t.volume = volume;
    t.duty = duty;
    return t;
}

// Menu cursor: one tiny high blip.
Buffer Mip()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.05, 1568, 1568, 0.5);
    t.duty = 0.25;
    b.add(t);
    return b;
}

// A falling, sad phrase with a pitch dive at the end.
Buffer Death()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.4, 0.25);
    s.release = 0.03;
    b.addNotes(s, 0.0, 0.11, {76, 75, 74, -1, 71, 67, 64});
    Tone dive = Make(Wave::Triangle, 0.8, 0.5, MidiToHz(64), MidiToHz(40), 0.5);
    dive.release = 0.2;
    b.add(dive);
    return b;
}

// Quick rising sweep: the classic platform jump.
Buffer Jump()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.16, 260, 780, 0.5);
    t.duty = 0.25;
    t.release = 0.05;
    b.add(t);
    return b;
}

// Shoe rubbing on the floor: a scratchy high hiss that fades.
Buffer Skid()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.22, 9000, 5000, 0.5);
    n.tremoloHz = 35;
    n.decay = 6;
    b.add(n);
    return b;
}

// Cape flap: a soft whoosh under a rising chirp.
Buffer CapeJump()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.3, 2500, 7000, 0.35);
    n.attack = 0.08;
    n.release = 0.15;
    b.add(n);
    Tone t = Make(Wave::Triangle, 0.02, 0.25, 400, 1200, 0.4);
    t.release = 0.1;
    b.add(t);
    return b;
}

// Star power: a fast, bright loop with bass and hi-hat, about nine seconds.
Buffer Invincible()
{
    Buffer b;
    const double step = 0.125; // sixteenth notes at 120 bpm
    const std::vector<int> riff = {72, -1, 72, 76, -1, 79, 76, 72, 74, -1, 74, 77, -1, 81, 77, 74};
    const std::vector<int> bass = {48, 55, 48, 55, 48, 55, 48, 55, 50, 57, 50, 57, 50, 57, 50, 57};
    Tone lead = Shape(Wave::Square, 0.32, 0.5);
    lead.release = 0.03;
    Tone low = Shape(Wave::Triangle, 0.5);
    Tone hat = Make(Wave::Noise, 0, 0.03, 12000, 12000, 0.15);
    for (int bar = 0; bar < 4; bar++) {
        const double t0 = bar * 16 * step;
        std::vector<int> line = riff;
        if (bar % 2 == 1)
            for (int &n : line)
                if (n >= 0)
                    n += 2;
        b.addNotes(lead, t0, step, line);
        b.addNotes(low, t0, step, bass);
        for (int i = 0; i < 16; i += 2) {
            hat.start = t0 + i * step;
            b.add(hat);
        }
    }
    b.padTo(9.0);
    return b;
}

// Extra life: a bright climb that hops back and lands an octave up.
Buffer OneUp()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.4, 0.5);
    b.addNotes(s, 0, 0.08, {69, 73, 76, 81, 76, 81, 85, 93});
    b.echo(0.06, 0.3, 2);
    return b;
}

// Item rising out of a block: a wobbly upward sweep.
Buffer Sprout()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.5, 200, 800, 0.4);
    t.duty = 0.25;
    t.vibratoHz = 18;
    t.vibratoSemitones = 1.5;
    t.release = 0.08;
    b.add(t);
    return b;
}

// Power-up collected: fast rising arpeggio with a sparkle.
Buffer CollectPowerup()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.35, 0.5);
    b.addNotes(s, 0, 0.05, {60, 64, 67, 72, 64, 67, 72, 76, 67, 72, 76, 84});
    return b;
}

// Feather: a floaty up-and-down glide.
Buffer Feather()
{
    Buffer b;
    Tone up = Make(Wave::Triangle, 0, 0.22, 500, 1400, 0.5);
    up.vibratoHz = 12;
    up.vibratoSemitones = 0.8;
    b.add(up);
    Tone down = Make(Wave::Triangle, 0.22, 0.3, 1400, 700, 0.45);
    down.vibratoHz = 12;
    down.vibratoSemitones = 0.8;
    down.release = 0.15;
    b.add(down);
    return b;
}

// Item put into the reserve box: two soft chimes.
Buffer StoreItem()
{
    Buffer b;
    Tone s = Shape(Wave::Triangle, 0.5);
    s.decay = 8;
    b.addNotes(s, 0, 0.12, {84, 91});
    return b;
}

// Block shattering: a crunchy noise burst and falling chips.
Buffer BreakBlock()
{
    Buffer b;
    Tone crash = Make(Wave::Noise, 0, 0.35, 3000, 800, 0.6);
    crash.decay = 9;
    b.add(crash);
    for (int i = 0; i < 4; i++) {
        Tone chip = Make(Wave::Noise, 0.08 + 0.06 * i, 0.04, 6000, 6000, 0.25);
        chip.seed = uint32_t(7 + i);
        b.add(chip);
    }
    return b;
}

// Head against a solid block: a short low thud.
Buffer Bump()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.1, 180, 80, 0.55);
    t.release = 0.04;
    b.add(t);
    Tone n = Make(Wave::Noise, 0, 0.05, 1500, 600, 0.3);
    b.add(n);
    return b;
}

// Coin: a short bright ding that leaps up a fifth and rings.
Buffer Coin()
{
    Buffer b;
    Tone first = Note(Wave::Square, 0, 0.05, 86, 0.4);
    first.duty = 0.25;
    b.add(first);
    Tone second = Note(Wave::Square, 0.05, 0.35, 93, 0.4);
    second.duty = 0.25;
    second.decay = 7;
    b.add(second);
    return b;
}

// Fireball thrown: a spitting downward zip.
Buffer Fireball()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.1, 1200, 300, 0.4);
    t.duty = 0.125;
    b.add(t);
    Tone n = Make(Wave::Noise, 0, 0.08, 8000, 2000, 0.25);
    b.add(n);
    return b;
}

// Spring: a boing that wobbles upwards.
Buffer SpringJump()
{
    Buffer b;
    Tone t = Make(Wave::Triangle, 0, 0.4, 150, 600, 0.6);
    t.vibratoHz = 22;
    t.vibratoSemitones = 2.0;
    t.release = 0.12;
    b.add(t);
    return b;
}

// Hurry up: an alarm figure rising twice, a few seconds long.
Buffer TimeWarning()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.35, 0.5);
    s.release = 0.02;
    const std::vector<int> figure = {72, 79, 72, 79, 74, 81, 74, 81};
    b.addNotes(s, 0.0, 0.12, figure);
    std::vector<int> higher = figure;
    for (int &n : higher)
        n += 5;
    b.addNotes(s, 1.1, 0.12, higher);
    Tone last = Note(Wave::Square, 2.2, 0.5, 89, 0.35);
    last.vibratoHz = 8;
    last.vibratoSemitones = 0.4;
    last.release = 0.2;
    b.add(last);
    return b;
}

// A stomp or a shot landing: a punchy thump.
Buffer Hit()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.12, 500, 120, 0.5);
    t.duty = 0.25;
    b.add(t);
    Tone n = Make(Wave::Noise, 0, 0.06, 4000, 1000, 0.35);
    b.add(n);
    return b;
}

// Chicken: three clucks with a quick pitch bend each.
Buffer Chicken()
{
    Buffer b;
    const double starts[] = {0.0, 0.13, 0.3};
    for (double start : starts) {
        Tone t = Make(Wave::Square, start, 0.09, 900, 1300, 0.35);
        t.duty = 0.3;
        t.vibratoHz = 60;
        t.vibratoSemitones = 1.5;
        b.add(t);
    }
    return b;
}

// Shape change: a shimmering up-down arpeggio.
Buffer Transform()
{
    Buffer b;
    Tone s = Shape(Wave::Triangle, 0.45);
    b.addNotes(s, 0, 0.04, {60, 67, 72, 79, 84, 91, 84, 79, 72, 79, 84, 91, 96, 91, 84, 79, 72});
    Tone n = Make(Wave::Noise, 0, 0.68, 10000, 10000, 0.08);
    n.tremoloHz = 25;
    b.add(n);
    return b;
}

// A rattling creature: clicks in quick succession.
Buffer Raptle()
{
    Buffer b;
    for (int i = 0; i < 10; i++) {
        Tone click = Make(Wave::Noise, i * 0.035, 0.02, 5000, 5000, 0.5 - i * 0.03);
        click.seed = uint32_t(31 + i);
        b.add(click);
        Tone knock = Make(Wave::Square, i * 0.035, 0.015, 700, 500, 0.2);
        b.add(knock);
    }
    return b;
}

// Pause: a soft chime that falls and rises again.
Buffer Pause()
{
    Buffer b;
    Tone s = Shape(Wave::Triangle, 0.5);
    s.decay = 6;
    b.addNotes(s, 0, 0.09, {91, 86, 91});
    return b;
}

// A lit fuse: a fizzing hiss.
Buffer Fusekin()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.6, 11000, 8000, 0.45);
    n.tremoloHz = 14;
    n.release = 0.1;
    b.add(n);
    return b;
}

// Tagging an area / a special coin: three sparkling notes.
Buffer DCoin()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.35, 0.25);
    s.decay = 5;
    b.addNotes(s, 0, 0.06, {88, 91, 96});
    b.echo(0.07, 0.35, 2);
    return b;
}

// Cannon: a deep boom with a rumbling tail.
Buffer Cannon()
{
    Buffer b;
    Tone boom = Make(Wave::Sine, 0, 0.45, 140, 40, 0.8);
    boom.decay = 5;
    b.add(boom);
    Tone n = Make(Wave::Noise, 0, 0.5, 1200, 200, 0.5);
    n.decay = 6;
    b.add(n);
    return b;
}

// Burning up in lava: a sizzle that drops away.
Buffer BurnUp()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.55, 9000, 1500, 0.5);
    n.tremoloHz = 20;
    n.release = 0.2;
    b.add(n);
    Tone t = Make(Wave::Square, 0, 0.4, 600, 150, 0.2);
    t.duty = 0.125;
    b.add(t);
    return b;
}

// Warp pipe: three falling steps, like sliding down a tube.
Buffer Warp()
{
    Buffer b;
    for (int i = 0; i < 3; i++) {
        Tone t = Make(Wave::Square, i * 0.16, 0.14, 700, 250, 0.4);
        t.duty = 0.5;
        b.add(t);
    }
    return b;
}

// Thunder: a crack and a long low rumble.
Buffer Thunder()
{
    Buffer b;
    Tone crack = Make(Wave::Noise, 0, 0.25, 7000, 2000, 0.7);
    crack.decay = 10;
    b.add(crack);
    Tone rumble = Make(Wave::Noise, 0.05, 1.6, 400, 90, 0.6);
    rumble.attack = 0.1;
    rumble.release = 0.8;
    rumble.tremoloHz = 3;
    rumble.seed = 9;
    b.add(rumble);
    return b;
}

// Slowed time: a ticking clock under a lazy, slightly eerie tune (9 s).
Buffer Clock()
{
    Buffer b;
    const double beat = 0.5;
    for (int i = 0; i < 18; i++) {
        Tone tick = Make(Wave::Square, i * beat, 0.03, i % 2 ? 1800 : 1400, i % 2 ? 1800 : 1400, 0.25);
        tick.duty = 0.125;
        b.add(tick);
    }
    Tone melody = Shape(Wave::Triangle, 0.4);
    melody.vibratoHz = 4;
    melody.vibratoSemitones = 0.3;
    melody.release = 0.15;
    b.addNotes(melody, 0, 0.5, {69, -1, 72, 71, 69, -1, 64, -1, 65, -1, 69, 67, 64, -1, 62, -1, 64, -1});
    Tone bass = Shape(Wave::Triangle, 0.35);
    b.addNotes(bass, 0, 1.0, {45, 45, 41, 41, 45, 45, 41, 40, 45});
    b.padTo(9.0);
    return b;
}

// Reserve item dropping in: a descending chime.
Buffer StoredPowerup()
{
    Buffer b;
    Tone s = Shape(Wave::Triangle, 0.5);
    s.decay = 6;
    b.addNotes(s, 0, 0.08, {91, 86, 84, 79});
    return b;
}

// Kicking a shell: a sharp short knock.
Buffer Kick()
{
    Buffer b;
    Tone t = Make(Wave::Square, 0, 0.07, 900, 350, 0.5);
    t.duty = 0.25;
    b.add(t);
    Tone n = Make(Wave::Noise, 0, 0.04, 6000, 3000, 0.3);
    b.add(n);
    return b;
}

// Race checkpoint: a go-go-go rising triple.
Buffer Race()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.4, 0.5);
    s.release = 0.02;
    b.addNotes(s, 0, 0.1, {79, -1, 79, -1, 91});
    return b;
}

// Blast bolt: a laser zap falling fast.
Buffer BlastBolt()
{
    Buffer b;
    Tone t = Make(Wave::Saw, 0, 0.25, 2200, 180, 0.45);
    b.add(t);
    Tone t2 = Make(Wave::Square, 0, 0.2, 1500, 120, 0.25);
    t2.duty = 0.125;
    b.add(t2);
    return b;
}

// Boomerang: a whirring whoosh that pulses as it spins.
Buffer Boomerang()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.45, 3000, 5000, 0.4);
    n.tremoloHz = 16;
    n.release = 0.1;
    b.add(n);
    Tone t = Make(Wave::Triangle, 0, 0.45, 300, 500, 0.3);
    t.tremoloHz = 16;
    b.add(t);
    return b;
}

// Spitting: a ptoo with a little pop.
Buffer Spit()
{
    Buffer b;
    Tone n = Make(Wave::Noise, 0, 0.06, 7000, 4000, 0.45);
    b.add(n);
    Tone t = Make(Wave::Square, 0.03, 0.1, 600, 250, 0.35);
    t.duty = 0.25;
    b.add(t);
    return b;
}

// Star about to run out: a fast falling run played twice.
Buffer StarWarning()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.35, 0.25);
    const std::vector<int> run = {96, 91, 88, 84, 79, 76};
    b.addNotes(s, 0, 0.05, run);
    b.addNotes(s, 0.4, 0.05, run);
    return b;
}

// Shrinking: stepped notes going down.
Buffer PowerDown()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.4, 0.5);
    s.vibratoHz = 30;
    s.vibratoSemitones = 0.5;
    b.addNotes(s, 0, 0.08, {79, 74, 79, 74, 72, 67, 72, 67});
    return b;
}

// On/off switch: a click and a low clunk.
Buffer SwitchPress()
{
    Buffer b;
    Tone click = Make(Wave::Noise, 0, 0.02, 9000, 9000, 0.4);
    b.add(click);
    Tone clunk = Make(Wave::Square, 0.015, 0.15, 220, 160, 0.45);
    clunk.release = 0.08;
    b.add(clunk);
    return b;
}

// Super spring: a big, long boing that climbs high.
Buffer SuperSpring()
{
    Buffer b;
    Tone t = Make(Wave::Triangle, 0, 0.8, 100, 1000, 0.6);
    t.vibratoHz = 16;
    t.vibratoSemitones = 3.0;
    t.release = 0.3;
    b.add(t);
    Tone s = Make(Wave::Square, 0, 0.5, 200, 1600, 0.15);
    s.duty = 0.125;
    b.add(s);
    return b;
}

// Secret found: a mysterious rising chord with echo.
Buffer Secret()
{
    Buffer b;
    Tone s = Shape(Wave::Triangle, 0.45);
    s.decay = 3;
    b.addNotes(s, 0, 0.1, {67, 73, 79, 85, 91});
    Tone hold = Note(Wave::Square, 0.5, 0.5, 91, 0.2);
    hold.duty = 0.125;
    hold.release = 0.3;
    b.add(hold);
    b.echo(0.12, 0.4, 3);
    return b;
}

// The boss's laugh: low "ha ha ha" bursts sliding down.
Buffer DrakhornLaugh()
{
    Buffer b;
    for (int i = 0; i < 5; i++) {
        const double pitch = 190 - i * 18;
        Tone ha = Make(Wave::Saw, i * 0.2, 0.15, pitch * 1.15, pitch, 0.5);
        ha.vibratoHz = 40;
        ha.vibratoSemitones = 1.0;
        ha.release = 0.06;
        b.add(ha);
        Tone breath = Make(Wave::Noise, i * 0.2, 0.06, 3000, 3000, 0.15);
        breath.seed = uint32_t(50 + i);
        b.add(breath);
    }
    return b;
}

// Game over: a slow, sad tune sinking through D minor.
Buffer GameOver()
{
    Buffer b;
    Tone s = Shape(Wave::Square, 0.35, 0.5);
    s.release = 0.08;
    b.addNotes(s, 0, 0.25, {74, 72, 69, -1, 70, 69, 65, -1, 64, 65, 62, -1});
    Tone bass = Shape(Wave::Triangle, 0.4);
    b.addNotes(bass, 0, 0.75, {50, 46, 45, 38});
    b.echo(0.18, 0.25, 2);
    return b;
}

// Dizzy: a warbling wobble going round.
Buffer Stun()
{
    Buffer b;
    Tone t = Make(Wave::Triangle, 0, 0.6, 900, 700, 0.5);
    t.vibratoHz = 9;
    t.vibratoSemitones = 4.0;
    t.tremoloHz = 9;
    t.release = 0.15;
    b.add(t);
    return b;
}

} // namespace

const std::vector<SoundEffectRecipe> &SoundEffectRecipes()
{
    static const std::vector<SoundEffectRecipe> recipes = {
        {"mip.wav", Mip},
        {"death.wav", Death},
        {"jump.wav", Jump},
        {"skid.wav", Skid},
        {"capejump.wav", CapeJump},
        {"invincible.wav", Invincible},
        {"1up.wav", OneUp},
        {"sprout.wav", Sprout},
        {"collectpowerup.wav", CollectPowerup},
        {"feather.wav", Feather},
        {"storeitem.wav", StoreItem},
        {"breakblock.wav", BreakBlock},
        {"bump.wav", Bump},
        {"coin.wav", Coin},
        {"fireball.wav", Fireball},
        {"springjump.wav", SpringJump},
        {"timewarning.wav", TimeWarning},
        {"hit.wav", Hit},
        {"chicken.wav", Chicken},
        {"transform.wav", Transform},
        {"raptle.wav", Raptle},
        {"pause.wav", Pause},
        {"fusekin.wav", Fusekin},
        {"dcoin.wav", DCoin},
        {"cannon.wav", Cannon},
        {"burnup.wav", BurnUp},
        {"warp.wav", Warp},
        {"thunder.wav", Thunder},
        {"clock.wav", Clock},
        {"storedpowerup.wav", StoredPowerup},
        {"kick.wav", Kick},
        {"race.wav", Race},
        {"blastbolt.wav", BlastBolt},
        {"boomerang.wav", Boomerang},
        {"spit.wav", Spit},
        {"starwarning.wav", StarWarning},
        {"powerdown.wav", PowerDown},
        {"switchpress.wav", SwitchPress},
        {"superspring.wav", SuperSpring},
        {"secret.wav", Secret},
        {"drakhornlaugh.wav", DrakhornLaugh},
        {"gameover.wav", GameOver},
        {"stun.wav", Stun},
    };
    return recipes;
}
