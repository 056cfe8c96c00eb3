// Pictures of the carried objects, drawn by the objects themselves from the
// generated sprites and saved beside the data folder to be looked at:
// game/contact/carried.bmp (shells of every kind rising, resting, sliding
// and broken; throw blocks blue and red with their pieces; springs and
// spikes appearing and compressing; bombs lit in every colour; boomerangs
// of every colour; each held beside a carrier's box facing both ways; the
// map's throw-block cells, on/off switches and switch blocks) and
// one picture per boomerang style tracing its flight over the arena
// (game/contact/boomerang-flat.bmp, -arc.bmp, -returning.bmp). The tests
// also check the frame sizes cut from the real sheets, and that an object
// carried into a warp vanishes with its carrier.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/carried/bomb.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/carried/spring.h"
#include "objects/carried/throwblock.h"
#include "objects/projectiles/boomerang.h"
#include "objects/sheet_testkit.h"

namespace {

using objtest::Players;

constexpr int16_t CARRIER_W = 22, CARRIER_H = 25;  // the player's box
constexpr int16_t CELL = 36;

Uint32 Colour(int r, int g, int b)
{
    return SDL_MapRGB(screen->format, Uint8(r), Uint8(g), Uint8(b));
}

void FillBox(int x, int y, int w, int h, Uint32 colour)
{
    SDL_Rect r = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(screen, &r, colour);
}

// Counts the pixels of a screen rectangle that differ from `background`.
int PaintedPixels(int x, int y, int w, int h, Uint32 background)
{
    int painted = 0;
    SDL_LockSurface(screen);
    for (int j = y; j < y + h; j++) {
        for (int i = x; i < x + w; i++) {
            Uint32 pixel = 0;
            const auto *row = static_cast<const Uint8 *>(screen->pixels) + j * screen->pitch;
            std::memcpy(&pixel, row + i * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
            if (pixel != background)
                painted++;
        }
    }
    SDL_UnlockSurface(screen);
    return painted;
}

class CarriedSheetTest : public objtest::SheetTest
{
  protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        game_values.boomerangLimit = 0;
        game_values.boomerangLifetime = 200;
        background = Colour(40, 40, 64);
        SDL_FillRect(screen, nullptr, background);
    }
    void TearDown() override
    {
        for (int i = 0; i < list_players_cnt; i++)
            list_players[i]->carriedItem = nullptr;
        keep.clear();
        SheetTest::TearDown();
    }

    void show(CObject *o)
    {
        keep.emplace_back(o);
        o->draw();
    }
    // Draws the newest front effect (a broken object's pieces, a few frames on).
    static void showEffect(int frames)
    {
        ASSERT_GT(eyecandyfront.effectCount, 0);
        CEyecandy *e = eyecandyfront.effects[eyecandyfront.effectCount - 1];
        for (int f = 0; f < frames; f++)
            e->update();
        e->draw();
    }
    // The carrier's box at (x, y), facing right or left, holding `object`.
    void showHeld(CPlayer &carrier, MO_CarriedObject *object, int16_t x, int16_t y, bool right)
    {
        carrier.posX = x;
        carrier.posY = y;
        objtest::Face(carrier, right);
        FillBox(x, y, CARRIER_W, CARRIER_H, Colour(150, 150, 160));
        FillBox(right ? x + CARRIER_W - 4 : x, y + 4, 4, 4, Colour(240, 240, 240));  // the face
        carrier.carriedItem = object;
        object->owner = &carrier;
        object->MoveToOwner();
        show(object);
        object->owner = nullptr;
        carrier.carriedItem = nullptr;
    }

    Uint32 background = 0;
    std::vector<std::unique_ptr<CObject>> keep;
    objtest::ModeScope scope;
};

TEST_F(CarriedSheetTest, EveryCarriedObjectLooseAndHeldBothWays)
{
    Players players(1);
    CPlayer &carrier = players[0];

    // Rows 1-4: a shell of each kind rising half out of its block, resting,
    // its four sliding frames, broken, then held facing right and left.
    for (int16_t kind = 0; kind < 4; kind++) {
        const int16_t y = int16_t(8 + kind * 40);
        // Made where its block stands, it comes to rest with its image at y.
        CO_Shell *rising = CO_Shell::OfKind(kind, 8, int16_t(y + 31));
        EXPECT_EQ(rising->frameWidth, 32);
        EXPECT_EQ(rising->frameHeight, 32);
        for (int f = 0; f < 8; f++)
            rising->update();  // half risen
        show(rising);

        CO_Shell *resting = CO_Shell::OfKind(kind, 8 + CELL, y);
        resting->state = shell_resting;
        resting->posY = int16_t(y + resting->boxOffsetY);
        show(resting);
        for (int16_t f = 0; f < 4; f++) {
            CO_Shell *sliding = CO_Shell::OfKind(kind, int16_t(8 + (2 + f) * CELL + 1), y);
            sliding->state = shell_moving;
            sliding->posY = int16_t(y + sliding->boxOffsetY);
            sliding->frameSourceX = int16_t(f * sliding->frameWidth);
            show(sliding);
        }
        CO_Shell broken(kind, int16_t(8 + 6 * CELL), y, false, false, false, false);
        broken.posY = y;
        broken.Die();
        showEffect(0);

        CO_Shell *held = CO_Shell::OfKind(kind, 0, 0);
        held->state = shell_held;
        showHeld(carrier, held, int16_t(8 + 8 * CELL), int16_t(y + 7), true);
        CO_Shell *heldLeft = CO_Shell::OfKind(kind, 0, 0);
        heldLeft->state = shell_held;
        showHeld(carrier, heldLeft, int16_t(8 + 10 * CELL + 16), int16_t(y + 7), false);
    }

    // Row 5: throw blocks, blue then red, four frames each, their pieces a
    // few frames after shattering, and a blue one held both ways.
    const int16_t rowBlocks = 176;
    for (int red = 0; red < 2; red++) {
        for (int16_t f = 0; f < 4; f++) {
            auto *b = new CO_ThrowBlock(&spr_blueblock, int16_t(8 + (red * 4 + f) * CELL + 1), int16_t(rowBlocks + 1),
                                        red == 1);
            EXPECT_EQ(b->frameWidth, 32);
            EXPECT_EQ(b->frameHeight, 32);
            b->state = throwblock_thrown;
            b->frameSourceX = int16_t(f * b->frameWidth);
            show(b);
        }
        CO_ThrowBlock pieces(&spr_blueblock, int16_t(8 + (8 + red) * CELL), int16_t(rowBlocks + 8), red == 1);
        pieces.Die();
        for (int k = 0; k < 4; k++) {
            CEyecandy *e = eyecandyfront.effects[eyecandyfront.effectCount - 1 - k];
            e->update();
            e->draw();
        }
    }
    auto *heldBlock = new CO_ThrowBlock(&spr_blueblock, 0, 0, false);
    showHeld(carrier, heldBlock, int16_t(8 + 11 * CELL), int16_t(rowBlocks + 10), true);
    auto *heldRed = new CO_ThrowBlock(&spr_blueblock, 0, 0, true);
    showHeld(carrier, heldRed, int16_t(8 + 13 * CELL + 16), int16_t(rowBlocks + 10), false);

    // Row 6: the spring and the spike, each appearing (ring), its four
    // frames, then held both ways.
    const int16_t rowSprings = 224;
    for (int spike = 0; spike < 2; spike++) {
        const int16_t x0 = int16_t(8 + spike * 8 * CELL);
        CO_Spring *ring = spike ? new CO_Spike(&spr_spike) : new CO_Spring(&spr_spring);
        ring->spawnRadius = 12.0f;
        ring->posX = int16_t(x0 + 1);
        ring->posY = int16_t(rowSprings + 1);
        show(ring);
        for (int16_t f = 0; f < 4; f++) {
            CO_Spring *s = spike ? new CO_Spike(&spr_spike) : new CO_Spring(&spr_spring);
            EXPECT_EQ(s->frameWidth, 32);
            EXPECT_EQ(s->frameHeight, 32);
            s->state = spring_ready;
            s->posX = int16_t(x0 + (1 + f) * CELL + 1);
            s->posY = int16_t(rowSprings + 1);
            s->frameSourceX = int16_t(f * s->frameWidth);
            show(s);
        }
        CO_Spring *held = spike ? new CO_Spike(&spr_spike) : new CO_Spring(&spr_spring);
        held->state = spring_ready;
        showHeld(carrier, held, int16_t(x0 + 5 * CELL), int16_t(rowSprings + 10), true);
        CO_Spring *heldLeft = spike ? new CO_Spike(&spr_spike) : new CO_Spring(&spr_spring);
        heldLeft->state = spring_ready;
        showHeld(carrier, heldLeft, int16_t(x0 + 7 * CELL + 8), int16_t(rowSprings + 10), false);
    }

    // Rows 7-8: lit bombs without a colour and in each player colour, their
    // five fuse frames; then a bomb held both ways.
    for (int16_t colour = -1; colour < 4; colour++) {
        const int16_t row = int16_t(colour < 2 ? 272 : 320);
        const int16_t first = int16_t(colour < 2 ? colour + 1 : colour - 2);
        for (int16_t f = 0; f < 5; f++) {
            auto *bomb = new CO_Bomb(&spr_bomb, int16_t(8 + (first * 5 + f) * 30 + 4), int16_t(row + 14), 0.0f,
                                     0.0f, 4, colour, colour, colour, 300);
            EXPECT_EQ(bomb->frameWidth, 28);
            EXPECT_EQ(bomb->frameHeight, 38);
            bomb->frameSourceX = int16_t(f * bomb->frameWidth);
            show(bomb);
        }
    }
    auto *heldBomb = new CO_Bomb(&spr_bomb, 0, 0, 0.0f, 0.0f, 4, 0, 0, 0, 300);
    showHeld(carrier, heldBomb, int16_t(8 + 11 * CELL), int16_t(320 + 16), true);
    auto *heldBombLeft = new CO_Bomb(&spr_bomb, 0, 0, 0.0f, 0.0f, 4, 1, 1, 1, 300);
    showHeld(carrier, heldBombLeft, int16_t(8 + 13 * CELL + 16), int16_t(320 + 16), false);

    // Row 9: the boomerang of each colour flying right and left, then the
    // four frames of the first.
    const int16_t rowBoomerangs = 376;
    game_values.boomerangStyle = boomerangstyle_flat;
    for (int16_t colour = 0; colour < 4; colour++) {
        for (int left = 0; left < 2; left++) {
            auto *b = new MO_Boomerang(&spr_boomerang, int16_t(8 + (colour * 2 + left) * CELL), rowBoomerangs, 4,
                                       left == 0, 5, -1, -1, colour, false);
            EXPECT_EQ(b->frameWidth, 32);
            EXPECT_EQ(b->frameHeight, 32);
            show(b);
        }
    }
    for (int16_t f = 0; f < 4; f++) {
        auto *b = new MO_Boomerang(&spr_boomerang, int16_t(8 + (9 + f) * CELL), rowBoomerangs, 4, true, 5, -1, -1, 0,
                                   false);
        b->frameSourceX = int16_t(f * b->frameWidth);
        show(b);
    }

    // Row 10: the map's throw-block cell, blue (four frames) and red, and
    // the on/off switch of each colour off and on; row 11: the switch block
    // of each colour solid and open.
    const int16_t rowSwitches = 412, rowSwitchBlocks = 446;
    for (int16_t f = 0; f < 5; f++) {
        auto *cell = new B_ThrowBlock(&spr_throwblock, int16_t(8 + f * CELL), rowSwitches, 4, 10);
        EXPECT_EQ(cell->frameWidth, 32);
        EXPECT_EQ(cell->frameHeight, 32);
        cell->SetType(f == 4);
        cell->frameSourceX = int16_t((f % 4) * cell->frameWidth);
        show(cell);
    }
    for (int16_t colour = 0; colour < 4; colour++) {
        for (int16_t on = 0; on < 2; on++) {
            const int16_t x = int16_t(8 + (5 + colour * 2 + on) * CELL + 4);
            auto *sw = new B_OnOffSwitchBlock(&spr_switchblocks, x, rowSwitches, colour, on);
            EXPECT_EQ(sw->frameWidth, 32);
            EXPECT_EQ(sw->frameHeight, 32);
            show(sw);
            show(new B_SwitchBlock(&spr_switchblocks, x, rowSwitchBlocks, colour, on));
        }
    }

    EXPECT_EQ(SDL_SaveBMP(screen, ContactPath("carried.bmp").c_str()), 0) << SDL_GetError();
}

// Entering a warp downwards, the part of the carried object below the warp
// plane is hidden; wholly below it, nothing of the object is drawn.
TEST_F(CarriedSheetTest, AnObjectCarriedIntoAWarpVanishesWithItsCarrier)
{
    Players players(1);
    CPlayer &carrier = players[0];
    carrier.posX = 200;
    carrier.posY = 200;
    objtest::Face(carrier, true);

    std::vector<MO_CarriedObject *> objects;
    CO_Shell *shell = CO_Shell::OfKind(1, 0, 0);
    shell->state = shell_held;
    objects.push_back(shell);
    objects.push_back(new CO_ThrowBlock(&spr_blueblock, 0, 0, false));
    objects.push_back(new CO_Bomb(&spr_bomb, 0, 0, 0.0f, 0.0f, 4, 0, 0, 0, 300));
    auto *spring = new CO_Spring(&spr_spring);
    spring->state = spring_ready;
    objects.push_back(spring);

    for (MO_CarriedObject *o : objects) {
        keep.emplace_back(o);
        carrier.carriedItem = o;
        o->owner = &carrier;
        o->MoveToOwner();
        const int x = o->posX - o->boxOffsetX, y = o->posY - o->boxOffsetY;
        const int w = o->frameWidth, h = o->frameHeight;
        const int16_t kind = o->movingObjectType;

        SDL_FillRect(screen, nullptr, background);
        carrier.state = player_ready;
        o->draw();
        const int whole = PaintedPixels(x, y, w, h, background);
        EXPECT_GT(whole, 0) << kind << ": drawn outside a warp";

        SDL_FillRect(screen, nullptr, background);
        carrier.state = player_enterwarpdown;
        carrier.warpPlane = int16_t(y + h / 2);
        o->draw();
        EXPECT_EQ(PaintedPixels(x, y + h / 2, w, h - h / 2, background), 0) << kind << ": below the plane";
        EXPECT_LT(PaintedPixels(x, y, w, h, background), whole) << kind;

        SDL_FillRect(screen, nullptr, background);
        carrier.warpPlane = int16_t(y);
        o->draw();
        EXPECT_EQ(PaintedPixels(0, 0, screen->w, screen->h, background), 0) << kind << ": gone into the warp";

        o->owner = nullptr;
        carrier.carriedItem = nullptr;
        carrier.state = player_ready;
    }
}

// One picture per style: the boomerang drawn every sixth frame from the
// throw to the end of its flight, over the arena's frame, with its path
// (white out, cyan back) and the thrower's box.
TEST_F(CarriedSheetTest, TheBoomerangsFlightPerStyle)
{
    struct Style {
        int16_t style;
        const char *file;
        int16_t throwX, throwY, throwerX;
    } styles[] = {{boomerangstyle_flat, "boomerang-flat.bmp", 120, 200, 120},
                  {boomerangstyle_arc, "boomerang-arc.bmp", 120, 300, 120},
                  {boomerangstyle_returning, "boomerang-returning.bmp", 120, 240, 120}};
    for (const Style &s : styles) {
        objtest::ClearContainers();
        Players players(1);
        CPlayer &thrower = players[0];
        thrower.posX = s.throwerX;
        thrower.posY = s.throwY;
        SDL_FillRect(screen, nullptr, background);
        const Uint32 frame = Colour(90, 90, 120);
        FillBox(0, 0, 640, 2, frame);
        FillBox(0, 478, 640, 2, frame);
        FillBox(0, 0, 2, 480, frame);
        FillBox(638, 0, 2, 480, frame);

        game_values.boomerangStyle = s.style;
        auto *b = new MO_Boomerang(&spr_boomerang, s.throwX, int16_t(s.throwY - 4), 4, true, 5, 0, 0, 0, false);
        ASSERT_TRUE(objectsfront.add(b));
        projectiles[0] = 1;
        int frames = 0;
        int lowestY = b->posY, highestY = b->posY;
        std::vector<SDL_Rect> trace;  // the centre every frame, out and back
        std::vector<bool> back;
        while (!b->dead && frames < 1000) {
            if (frames % 6 == 0)
                b->draw();
            trace.push_back({Sint16(b->posX + b->frameWidth / 2 - 1), Sint16(b->posY + b->frameHeight / 2 - 1), 2, 2});
            back.push_back(b->returning);
            b->update();
            frames++;
            lowestY = std::max<int>(lowestY, b->posY);
            highestY = std::min<int>(highestY, b->posY);
        }
        // The way out in white, the way back in cyan, the thrower on top.
        for (size_t i = 0; i < trace.size(); i++)
            SDL_FillRect(screen, &trace[i], back[i] ? Colour(80, 230, 230) : Colour(250, 250, 250));
        FillBox(thrower.posX, thrower.posY, CARRIER_W, CARRIER_H, Colour(150, 150, 160));
        EXPECT_TRUE(b->dead) << s.file << ": the flight ends";
        EXPECT_EQ(projectiles[0], 0) << s.file;
        if (s.style == boomerangstyle_flat)
            EXPECT_EQ(highestY, lowestY) << "flat stays level";
        if (s.style == boomerangstyle_arc) {
            EXPECT_NEAR(s.throwY - 4 - highestY, 64, 1) << "the arc climbs 64 pixels (20 steps of 3.2)";
            EXPECT_EQ(lowestY, s.throwY - 4) << "and comes back at the throw's height";
        }
        printf("%s: %d frames\n", s.file, frames);
        EXPECT_EQ(SDL_SaveBMP(screen, ContactPath(s.file).c_str()), 0) << SDL_GetError();
    }
}

}  // namespace
