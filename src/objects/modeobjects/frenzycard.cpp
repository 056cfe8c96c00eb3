// Frenzy's cards: the power-up printed on the card for whoever takes it.

#include "engine/global.h"
#include "match/gamemode.h"
#include "objects/carried/shell.h"
#include "objects/modeobjects/collectables.h"
#include "player/player.h"

namespace {
constexpr int16_t CARD_SIZE = 32;
}  // namespace

MO_FrenzyCard::MO_FrenzyCard(gfxSprite *sprite, int16_t frameCount, int16_t animationSpeed, int16_t kind)
    : IO_MovingObject(sprite, 0, 0, frameCount, animationSpeed, CARD_SIZE, CARD_SIZE, 0, 0, 0,
                      static_cast<int16_t>(kind * CARD_SIZE), CARD_SIZE, CARD_SIZE),
      cardKind(kind)
{
    state = 1;
    objectType = object_frenzycard;
    movingObjectType = movingobject_none;
    placeFrenzyCard();
}

void MO_FrenzyCard::placeFrenzyCard()
{
    PlaceCollectable(*this, relocateTimer);
}

void MO_FrenzyCard::update()
{
    if (UpdateCollectable(*this, sparkleTimer, sparkleFrameX, relocateTimer))
        placeFrenzyCard();
}

void MO_FrenzyCard::draw()
{
    DrawCollectable(*this, sparkleFrameX);
}

bool MO_FrenzyCard::collide(CPlayer *player)
{
    dead = true;

    if (cardKind < 0 || cardKind >= NUM_FRENZY_CARD_KINDS)
        return false;  // not a kind the game knows: nothing to give

    const bool shellCard = cardKind >= frenzycard_shell0 && cardKind <= frenzycard_shell3;
    if (shellCard && !game_values.modeOptions.frenzy.storedShells) {
        // The shell is handed over at once; the card holder stays as it was.
        GiveNewShell(player, static_cast<int16_t>(cardKind - frenzycard_shell0));
        return false;
    }

    if (cardKind >= frenzycard_pow)
        cardKind = static_cast<int16_t>(cardKind + FRENZY_STORED_ITEM_SHIFT);
    player->SetPowerup(cardKind);

    if (game_values.gameMode)
        game_values.gameMode->frenzyCardHolder = player;
    return false;
}
