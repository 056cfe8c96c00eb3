// A contact sheet of every block item, boss reward, block state and shot,
// drawn by the objects themselves from the generated sprites. The sheet is
// saved beside the data folder (game/contact/objects.bmp) to be looked at; the
// test checks that the frame sizes the objects take from the real sheets
// are the ones the blocks, items and shots are drawn with.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "objects/blocks/itemblocks.h"
#include "objects/blocks/mapblocks.h"
#include "objects/items/powerups.h"
#include "objects/projectiles/projectiles.h"
#include "objects/sheet_testkit.h"

namespace {

using ContactSheetTest = objtest::SheetTest;

TEST_F(ContactSheetTest, EveryItemBlockStateAndShot)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 40, 64));
    std::vector<std::unique_ptr<CObject>> keep;
    auto show = [&](CObject *o) {
        keep.emplace_back(o);
        o->draw();
    };

    // Row 1: the block items, fully risen (state 1), then the boss rewards.
    const int16_t rowItems = 8;
    for (int16_t kind = 0; kind < NUM_POWERUPS; kind++) {
        if (kind >= powerup_shell0 && kind <= powerup_shell3)
            continue;
        objtest::ClearContainers();
        ASSERT_TRUE(SproutPowerup(kind, 1 + kind * 32, rowItems, true)) << kind;
        CObject *item = objectcollisionitems.objects[0];
        objectcollisionitems.objects[0] = nullptr;
        objectcollisionitems.objectCount = 0;
        item->state = 1;
        EXPECT_EQ(item->frameHeight, 32) << kind;
        show(item);
    }
    show(new PU_SledgeHammerPowerup(&spr_sledgehammerpowerup, 8, 56, 1, 32000, 30, 30, 1, 1));
    show(new PU_FizzletPowerup(&spr_fizzletpowerup, 48, 56, 1, 32000, 30, 30, 1, 1));
    show(new PU_BombPowerup(&spr_bombpowerup, 88, 56, 1, 32000, 30, 30, 1, 1));
    auto *suit = new PU_Rakkun(128, 56);
    suit->state = 1;
    show(suit);
    // An item half risen out of its block.
    auto *rising = new PU_FirePowerup(&spr_firepowerup, 168, 72, 1, true, 32000, 30, 30, 1, 1);
    for (int i = 0; i < 7; i++)
        rising->update();
    show(rising);

    // Row 2: item blocks ready and used, the view block, and the map blocks.
    const int16_t rowBlocks = 128;
    auto *ready = new B_PowerupBlock(&spr_powerupblock, 0, rowBlocks, 4, 10);
    EXPECT_EQ(ready->frameWidth, 32);
    EXPECT_EQ(ready->frameHeight, 32);
    show(ready);
    auto *used = new B_PowerupBlock(&spr_powerupblock, 40, rowBlocks, 4, 10);
    used->state = 3;
    show(used);
    show(new B_ViewBlock(&spr_viewblock, 80, rowBlocks));
    show(new B_BreakableBlock(&spr_breakableblock, 120, rowBlocks, 4, 10));
    auto *note = new B_NoteBlock(&spr_noteblock, 160, rowBlocks, 4, 10);
    EXPECT_EQ(note->frameWidth, 32);
    show(note);
    show(new B_DonutBlock(&spr_donutblock, 200, rowBlocks));
    for (int16_t frame = 0; frame < 4; frame++) {
        auto *flip = new B_FlipBlock(&spr_flipblock, 240 + frame * 40, rowBlocks);
        EXPECT_EQ(flip->frameWidth, 32);
        flip->frameSourceX = frame * flip->frameWidth;
        show(flip);
    }
    show(new B_BounceBlock(&spr_bounceblock, 400, rowBlocks));

    // Rows 3 and 4: each shot in every colour and direction.
    const int16_t rowShots = 208;
    for (int16_t color = 0; color < 4; color++) {
        const int16_t x = color * 160;
        show(new MO_Fireball(&spr_fireball, x, rowShots, 4, true, 5, color, color, color));
        show(new MO_Fireball(&spr_fireball, x + 20, rowShots, 4, false, 5, color, color, color));
        show(new MO_SuperFireball(&spr_superfireball, x + 40, rowShots, 4, 6.0f, 0, 4, color, color, color));
        show(new MO_Hammer(&spr_hammer, x + 80, rowShots, 6, 2.0f, -8.5f, 5, color, color, color, false));
        show(new MO_SledgeHammer(&spr_sledgehammer, x + 112, rowShots, 8, 2.0f, -8.5f, 5, color, color, color, false));
    }
    show(new MO_SuperFireball(&spr_superfireball, 0, 272, 4, -6.0f, 0, 4, -1, -1, -1));
    show(new MO_SledgeHammer(&spr_sledgehammer, 40, 272, 8, 2.0f, -8.5f, 5, -1, -1, -1, false));

    // The explosion.
    show(new OMO_Explosion(&spr_explosion, 200, 300, 2, 4, 0, 0));

    const std::string path = ContactPath("objects.bmp");
    EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << SDL_GetError();
}

}  // namespace
