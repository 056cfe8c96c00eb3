/*
 * Plays sounds only when game_values.soundOn is set, adds the 3-frame puff to the front eyecandy
 * layer, and lets AnnounceRole combine in one call a rising text from the bottom of the player's
 * box, a puff at his frame corner and the transform sound.
 */
#include "player/player_effects.h"

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "player/player.h"

namespace {
constexpr int16_t PUFF_FRAMES = 3;
constexpr int16_t PUFF_FRAME_DELAY = 8;
constexpr float ROLE_TEXT_VELOCITY = -13.5f;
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

void AnnounceRole(CPlayer &p, const char *text)
{
    eyecandyfront.add(new EC_GravText(&game_font_large, int16_t(p.posX + PLAYER_BOX_WIDTH / 2),
                                      int16_t(p.posY + PLAYER_BOX_HEIGHT), text, ROLE_TEXT_VELOCITY));
    AddPlayerPuff(int16_t(p.posX - PLAYER_FRAME_OFFSET_X), int16_t(p.posY - PLAYER_FRAME_OFFSET_Y));
    ifSoundOnPlay(sfx_transform);
}
