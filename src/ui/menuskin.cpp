/*
 * Each search counts the skin list once and tries at most that many indices through TryLoad, which
 * records the skin only after LoadMenuSkin succeeds in the player's colour. When every try fails,
 * GiveUp prints one line and the call returns false with the old index kept.
 */
#include "ui/menuskin.h"

#include <cstdio>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "content/skinlist.h"
#include "engine/global.h"

namespace {

int32_t SkinCount()
{
    return static_cast<int32_t>(skinlist.skins.size());
}

// Into 0 .. count - 1, wrapping both ways.
int16_t WrapSkin(int32_t skin, int32_t count)
{
    // The extra + count makes negative values wrap: skin -1 of 5 gives (-1 + 5) % 5 = 4.
    return static_cast<int16_t>(((skin % count) + count) % count);
}

bool TryLoad(int16_t player, int16_t skin)
{
    if (!LoadMenuSkin(player, skin, game_values.playerColor[player]))
        return false;
    game_values.playerSkin[player] = skin;
    return true;
}

bool GiveUp(int16_t player)
{
    printf("No skin of the skins folder could be loaded for player %d\n", player + 1);
    return false;
}

} // namespace

bool LoadMenuSkinFromCurrent(int16_t player)
{
    const int32_t count = SkinCount();
    if (count == 0)
        return false;
    int32_t skin = game_values.playerSkin[player];
    if (skin < 0 || skin >= count)
        skin = 0;
    for (int32_t tries = 0; tries < count; tries++)
        if (TryLoad(player, WrapSkin(skin + tries, count)))
            return true;
    return GiveUp(player);
}

bool StepMenuSkin(int16_t player, int16_t direction)
{
    const int32_t count = SkinCount();
    if (count == 0)
        return false;
    const int32_t skin = game_values.playerSkin[player];
    // Steps 1 to count end back on the current skin, so it is tried last: from skin 2 of 3 going
    // +1 the tries are 0, 1 and then 2.
    for (int32_t step = 1; step <= count; step++)
        if (TryLoad(player, WrapSkin(skin + direction * step, count)))
            return true;
    return GiveUp(player);
}

bool RandomMenuSkin(int16_t player)
{
    const int32_t count = SkinCount();
    if (count == 0)
        return false;
    // A negative index means that no skin loaded.
    if (skinlist.GetRandomLoadableIndex([player](int16_t skin) { return TryLoad(player, skin); }) < 0)
        return GiveUp(player);
    return true;
}
