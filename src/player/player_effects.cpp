#include "player/player_effects.h"

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/sfx.h"

namespace {
constexpr int16_t PUFF_FRAMES = 3;
constexpr int16_t PUFF_FRAME_DELAY = 8;
} // namespace

void ifSoundOnPlay(sfxSound &sound)
{
    if (game_values.soundOn)
        sound.play();
}

void AddPlayerPuff(int16_t x, int16_t y)
{
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, x, y, PUFF_FRAMES, PUFF_FRAME_DELAY));
}
