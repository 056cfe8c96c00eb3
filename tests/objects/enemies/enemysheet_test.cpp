// A contact sheet of the enemies and hazards, drawn by the objects
// themselves from the generated sprites: the appearing rings, walk frames
// both ways, both turtle rows, fish rows, missiles, lava balls rising and
// falling, fire, and the boss cells of each type facing both ways (its rows
// are the stun colours) with its dying cell. Saved beside the data folder
// (game/contact/enemies.bmp) to be looked at; the test checks the frame
// sizes the objects cut from the real sheets.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/sheet_testkit.h"

namespace {

using EnemySheetTest = objtest::SheetTest;

// Puts a walking enemy's frame corner at (x, y).
template <typename T>
T *Placed(T *enemy, int16_t x, int16_t y)
{
    enemy->posX = int16_t(x + enemy->boxOffsetX);
    enemy->posY = int16_t(y + enemy->boxOffsetY);
    return enemy;
}

TEST_F(EnemySheetTest, EveryEnemyHazardAndBossCell)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 40, 64));
    std::vector<std::unique_ptr<CObject>> keep;
    auto show = [&](CObject *o) {
        keep.emplace_back(o);
        o->draw();
    };

    // Row 1: the appearing rings of the mushroom and both turtles.
    for (int i = 0; i < 3; i++) {
        MO_Plodkin *e = i == 0 ? new MO_Plodkin(&spr_plodkin, 2, 8, true, 30, 20, 1, 11)
                               : new MO_Carapon(i == 1 ? &spr_carapon : &spr_redcarapon, 2, 8, true, 30, 28, 1, 25,
                                                i == 2);
        e->posX = int16_t(40 + 100 * i);
        e->posY = 30;
        e->spawnRadius = 30.0f;
        show(e);
    }

    // Row 2: mushroom frames, then each turtle's two frames facing right and left.
    const int16_t rowWalk = 88;
    for (int16_t f = 0; f < 2; f++) {
        auto *e = Placed(new MO_Plodkin(&spr_plodkin, 2, 8, true, 30, 20, 1, 11), int16_t(8 + 36 * f), rowWalk);
        e->state = enemy_active;
        e->frameSourceX = int16_t(f * e->frameWidth);
        EXPECT_EQ(e->frameWidth, 32);
        EXPECT_EQ(e->frameHeight, 32);
        show(e);
    }
    for (int red = 0; red < 2; red++) {
        for (int16_t row = 0; row < 2; row++) {
            for (int16_t f = 0; f < 2; f++) {
                const int16_t x = int16_t(96 + red * 160 + row * 80 + f * 36);
                auto *e = Placed(new MO_Carapon(red ? &spr_redcarapon : &spr_carapon, 2, 8, row == 0, 30, 28, 1, 25,
                                                red == 1),
                                 x, rowWalk);
                e->state = enemy_active;
                e->update();  // picks the row facing its walk
                e->frameSourceX = int16_t(f * e->frameWidth);
                e->posX = int16_t(x + e->boxOffsetX);
                e->posY = int16_t(rowWalk + e->boxOffsetY);
                EXPECT_EQ(e->frameWidth, 32);
                EXPECT_EQ(e->frameHeight, 54);
                show(e);
            }
        }
    }

    // Row 3: the fish's six rows, then the missile in each colour both ways.
    const int16_t rowFish = 160;
    for (int16_t r = 0; r < 6; r++) {
        auto *fish = new OMO_Finflap(&spr_finflap);
        fish->frameRowY = int16_t(r * 32);
        fish->posX = int16_t(8 + 36 * r + 1);
        fish->posY = int16_t(rowFish + 3);
        EXPECT_EQ(fish->frameWidth, 32);
        show(fish);
    }
    for (int16_t c = 0; c < 4; c++) {
        game_values.playerColor[c] = c;
        for (int dir = 0; dir < 2; dir++) {
            auto *m = new OMO_Blastbolt(&spr_blastbolt, rowFish, dir ? 2.0f : -2.0f, -1, false);
            m->ownerColorID = c;
            m->colorRowY = int16_t(c * 64);
            m->posX = int16_t(240 + (c * 2 + dir) * 36);
            EXPECT_EQ(m->frameWidth, 32);
            EXPECT_EQ(m->frameHeight, 32);
            show(m);
        }
    }

    // Row 4: lava balls of each colour rising and falling, then fire both ways.
    const int16_t rowLava = 204;
    for (int16_t c = -1; c < 4; c++) {
        for (int falling = 0; falling < 2; falling++) {
            auto *ball = new OMO_Fizzlet(&spr_fizzlet, int16_t(4 + ((c + 1) * 2 + falling) * 32), falling ? 2.0f : -2.0f,
                                         -1, -1, c);
            ball->posY = rowLava;
            EXPECT_EQ(ball->frameWidth, 32);
            show(ball);
        }
    }
    for (int16_t c = -1; c < 4; c++) {
        for (int right = 0; right < 2; right++) {
            auto *f = new OMO_DrakhornFire(&spr_drakhornfire, int16_t(324 + ((c + 1) * 2 + right) * 31), rowLava,
                                           right ? 2.0f : -2.0f, 0.0f, -1, -1, c);
            EXPECT_EQ(f->frameHeight, 32);
            show(f);
        }
    }

    // Rows 5-7: each boss type: four columns facing right, four facing left,
    // its dying cell. The three rows are also the colours a stun flashes.
    const int16_t frameXs[4][2] = {{0, 0}, {48, 0}, {0, 96}, {48, 96}};
    for (int16_t type = 0; type < 3; type++) {
        const int16_t y = int16_t(248 + type * 72);
        for (int facing = 0; facing < 2; facing++) {
            for (int col = 0; col < 4; col++) {
                auto *b = new MO_Thudmaw(&spr_thudmaws, 256, type);
                EXPECT_EQ(b->frameWidth, 48);
                EXPECT_EQ(b->frameHeight, 64);
                b->facingRight = facing == 0;
                b->walkFrameX = frameXs[col][0];
                b->throwFrameX = frameXs[col][1];
                b->posX = int16_t(8 + (facing * 4 + col) * 56);
                b->posY = int16_t(y + 8);
                show(b);
            }
        }
        MO_Thudmaw dying(&spr_thudmaws, 256, type);
        dying.posX = int16_t(8 + 8 * 56);
        dying.posY = y;
        dying.Die();
        ASSERT_GT(eyecandyfront.effectCount, 0);
        eyecandyfront.effects[eyecandyfront.effectCount - 1]->draw();
    }

    const std::string path = ContactPath("enemies.bmp");
    EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << SDL_GetError();
}

}  // namespace
