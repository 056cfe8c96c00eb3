/*
 * Lists every image file the data tool produces under data/, each with its path, pixel size, file
 * format, whether magenta marks transparency, and what kind of picture it is. SheetTable builds
 * the list once, on its first call, inside a static initialised by a lambda, and afterwards hands
 * back the same vector. Entries keep the order in which they are added. Skin and background names
 * come from their own lists, the background list copied from the map code's conversion table, so
 * those rows follow any change there.
 */
#pragma once
// Every image the data tool writes below data/, with the size the game's
// loaders and drawing code expect. Both the generators (which size their
// pictures from this table) and the tests (which check every written file
// against it) read it, so it is the one place the geometry lives.

#include <string>
#include <vector>

#include "map/map.h"

// Every entry added through add is Png; the two palettes and the skins are the only Bmp rows.
enum class SheetFormat { Png, Bmp };

// Each kind is set in one place in the table: Palette for the two palette files, Skin for the
// player and mode skins, Font for the four font files, and Image for everything added through add.
enum class SheetKind {
    Image,   // a plain picture or sprite sheet
    Font,    // marker-row bitmap font: any width, fixed height
    Skin,    // 192 x 32 player or mode skin drawn in the palette's key colours
    Palette, // key colours and the team colour rows
};

// Plain aggregate; the table writes entries positionally as {path, width, height, format, keyed,
// kind}, so reordering the members would silently misread every brace initialiser.
struct SheetInfo {
    std::string path; // relative to the data folder
    int width;        // 0: any width (fonts)
    int height;
    SheetFormat format;
    bool keyed;       // magenta (255, 0, 255) marks transparent pixels
    SheetKind kind;
};

// Names of the player skin files in gfx/skins/ ("<creator>_<Name>.bmp").
inline const std::vector<std::string> &SkinFileNames()
{
    // Built once on first call; this order is the order in which the skin rows appear in the
    // table.
    static const std::vector<std::string> names = {
        "brawlbit_Bit.bmp",   "brawlbit_Knight.bmp", "brawlbit_Ninja.bmp",
        "brawlbit_Wizard.bmp", "brawlbit_Robot.bmp", "brawlbit_Frog.bmp",
    };
    return names;
}

// The 26 background pictures, named as maps refer to them: the map code's
// own table, so a renamed background cannot go out of step.
inline const std::vector<std::string> &BackgroundNames()
{
    // Copies the map code's array by pointer range, so its length is whatever
    // NUM_BACKGROUND_CONVERSIONS says; each name is used unchanged after the backgrounds/ folder.
    static const std::vector<std::string> names(g_szBackgroundConversion,
                                                g_szBackgroundConversion + NUM_BACKGROUND_CONVERSIONS);
    return names;
}

// Width of a palette image: one column per key colour, the same count as KEY_COUNT in team_keys.h.
constexpr int PALETTE_KEY_COLOURS = 6;
constexpr int PALETTE_ROWS = 37;
// Font heights are fixed, while their rows leave the width open as 0.
constexpr int SMALL_FONT_HEIGHT = 16;
constexpr int LARGE_FONT_HEIGHT = 26;

inline const std::vector<SheetInfo> &SheetTable()
{
    // C++ runs this initialisation exactly once, on the first call, even if several threads reach
    // it together; later calls skip the lambda.
    static const std::vector<SheetInfo> table = [] {
        // One-letter aliases keep the rows short.
        const SheetFormat P = SheetFormat::Png, B = SheetFormat::Bmp;
        const SheetKind I = SheetKind::Image;
        std::vector<SheetInfo> t;
        // Most sheets live under the Classic pack folder; only the skins in gfx/skins/ and the
        // second palette lie outside it.
        const std::string pack = "gfx/packs/Classic/";
        // Shorthand for the common case: a PNG image under the pack, keyed unless the fourth
        // argument says otherwise.
        auto add = [&](const std::string &rel, int w, int h, bool keyed = true) {
            t.push_back(SheetInfo{pack + rel, w, h, P, keyed, I});
        };

        // Team colours and skins.
        t.push_back(SheetInfo{pack + "palette.bmp", PALETTE_KEY_COLOURS, PALETTE_ROWS, B, false, SheetKind::Palette});
        // The same palette geometry appears twice, once inside the pack and once directly in
        // gfx/packs/.
        t.push_back(SheetInfo{"gfx/packs/palette.bmp", PALETTE_KEY_COLOURS, PALETTE_ROWS, B, false, SheetKind::Palette});
        // Player skins sit outside the pack, one 192 x 32 keyed BMP per name, while the two mode
        // skins below are inside it.
        for (const std::string &name : SkinFileNames())
            t.push_back(SheetInfo{"gfx/skins/" + name, 192, 32, B, true, SheetKind::Skin});
        t.push_back(SheetInfo{pack + "modeskins/chicken.bmp", 192, 32, B, true, SheetKind::Skin});
        t.push_back(SheetInfo{pack + "modeskins/fusekin.bmp", 192, 32, B, true, SheetKind::Skin});

        // Fonts.
        for (const char *f : {"menu/menu_font_small.png", "fonts/font_small.png"})
            t.push_back(SheetInfo{pack + f, 0, SMALL_FONT_HEIGHT, P, true, SheetKind::Font});
        // Width 0 lets each font be as wide as its glyph row needs, while the height is fixed per
        // size.
        for (const char *f : {"menu/menu_font_large.png", "fonts/font_large.png"})
            t.push_back(SheetInfo{pack + f, 0, LARGE_FONT_HEIGHT, P, true, SheetKind::Font});

        // Start and menu pictures.
        add("menu/menu_background.png", 640, 480, false);
        add("menu/menu_shade.png", 640, 480, false);
        add("menu/menu_brx.png", 372, 140);
        add("menu/menu_version.png", 58, 32);
        add("menu/splash_kitehaus.png", 250, 108, false);
        add("menu/splash_credits.png", 186, 200);
        add("menu/scoreboard.png", 386, 59);
        add("menu/menu_slider_bar.png", 176, 32);
        add("menu/menu_plain_field.png", 512, 192);
        add("menu/menu_player_select.png", 512, 256);
        add("menu/menu_dialog.png", 512, 480);
        add("menu/menu_map_filter.png", 96, 64);
        add("menu/menu_mode_small.png", 272, 16);
        add("menu/menu_mode_large.png", 608, 32);
        add("menu/dialog.png", 192, 128);
        add("menu/dialog_button.png", 80, 68);
        add("menu/tournament_background.png", 580, 160);
        add("menu/tournament_powerup_splash.png", 352, 424);
        add("menu/player_select_background.png", 458, 256);
        add("menu/player_select_ready.png", 162, 96);
        add("menu/menu_ipfield.png", 278, 163);
        add("menu/menu_selectfield.png", 512, 192);
        add("menu/menu_selectfield_disabled.png", 512, 192);
        add("menu/menu_map_flags.png", 160, 128);
        add("menu/tour_markers.png", 128, 128);
        add("menu/menu_boxed_numbers.png", 64, 64);
        add("menu/menu_platform_arrows.png", 48, 8);
        add("menu/menu_warp_preview.png", 160, 64);
        add("menu/menu_warp_thumbnail.png", 80, 32);

        // Tile set at three scales.
        add("tileset.png", 1024, 1024);
        add("tileset_medium.png", 512, 512);
        add("tileset_small.png", 256, 256);

        // One 640 x 480 unkeyed PNG row per background name, in the map table's order.
        for (const std::string &name : BackgroundNames())
            add("backgrounds/" + name, 640, 480, false);

        // Game sprites.
        add("modeobjects/menu_survival.png", 96, 32);
        add("modeobjects/menu_stomp.png", 96, 32);
        add("eyecandy/cloud1.png", 96, 48);
        add("eyecandy/cloud2.png", 64, 32);
        add("eyecandy/ghost1.png", 65, 64);
        add("eyecandy/ghost2.png", 65, 64);
        add("eyecandy/ghost3.png", 65, 64);
        add("blocks/noteblock.png", 128, 32);
        add("blocks/breakableblock.png", 128, 32);
        add("blocks/powerupblock.png", 128, 64);
        add("blocks/donutblock.png", 32, 32);
        add("blocks/flipblock.png", 128, 32);
        add("blocks/bounceblock.png", 32, 32);
        add("blocks/throwblock.png", 128, 64);
        add("blocks/switchblock.png", 128, 128);
        add("blocks/viewblock.png", 32, 64);
        add("powerups/spring.png", 128, 32);
        add("powerups/spike.png", 128, 32);
        add("map/lava.png", 96, 64);
        add("map/water.png", 128, 32);
        add("map/waterfall.png", 128, 64);
        add("map/lamp.png", 128, 32);
        add("eyecandy/brokenyellowblock.png", 64, 16);
        add("eyecandy/brokenflipblock.png", 64, 16);
        add("eyecandy/brokenblueblock.png", 96, 32);
        add("powerups/rakkun.png", 32, 32);
        add("projectiles/statue.png", 32, 58);
        add("powerups/starpowerup.png", 128, 32);
        // Thirteen power-up pictures share the 32 x 32 size, so they are added from one list.
        for (const char *f : {"1uppowerup", "2uppowerup", "3uppowerup", "5uppowerup", "fireflower", "hammerpowerup",
                              "sledgehammerpowerup", "fizzletpowerup", "poisonpowerup", "mysterymushroom",
                              "boomerangpowerup", "clockpowerup", "fusekinpowerup"})
            add(std::string("powerups/") + f + ".png", 32, 32);
        add("powerups/powpowerup.png", 256, 32);
        add("powerups/modpowerup.png", 256, 32);
        add("powerups/blastboltpowerup.png", 32, 32);
        add("powerups/featherpowerup.png", 64, 32);
        add("powerups/bombpowerup.png", 32, 32);
        add("eyecandy/shade1.png", 90, 45);
        add("eyecandy/shade2.png", 124, 45);
        add("eyecandy/shade3.png", 158, 45);
        add("eyecandy/timershade.png", 58, 32);
        add("eyecandy/spawneggs.png", 320, 128);
        add("fonts/score.png", 160, 32);
        add("fonts/race.png", 160, 16);
        add("eyecandy/crown.png", 16, 12);
        add("eyecandy/cape.png", 256, 128);
        add("eyecandy/warplock.png", 32, 32);
        add("eyecandy/coinsparks.png", 224, 32);
        add("eyecandy/shinesparks.png", 480, 64);
        add("eyecandy/shellbounce.png", 168, 40);
        add("modeobjects/egg.png", 96, 32);
        add("modeobjects/star.png", 256, 64);
        add("modeobjects/flags.png", 128, 256);
        add("modeobjects/frenzycards.png", 384, 384);
        add("modeobjects/raptle.png", 128, 64);
        add("modeobjects/coin.png", 128, 32);
        add("modeobjects/crushlock.png", 48, 48);
        add("modeobjects/fizzlet.png", 128, 320);
        add("modeobjects/drakhornfire.png", 162, 320);
        add("modeobjects/areas.png", 160, 32);
        add("modeobjects/kingofthehill.png", 480, 96);
        add("modeobjects/jail.png", 44, 44);
        add("modeobjects/plodkin.png", 64, 32);
        add("eyecandy/plodkindead.png", 32, 32);
        add("eyecandy/plodkindeadflying.png", 32, 32);
        add("modeobjects/carapon.png", 64, 108);
        add("modeobjects/thudmaws.png", 384, 192);
        add("eyecandy/thudmawsdead.png", 48, 192);
        add("modeobjects/redcarapon.png", 64, 108);
        add("modeobjects/finflap.png", 64, 192);
        add("eyecandy/finflapdead.png", 32, 192);
        add("projectiles/blastbolt.png", 96, 256);
        add("eyecandy/blastboltdead.png", 64, 128);
        add("modeobjects/chicken.png", 64, 64);
        add("modeobjects/racegoal.png", 136, 108);
        add("projectiles/fireball.png", 72, 144);
        add("projectiles/superfire.png", 128, 320);
        add("projectiles/hammer.png", 168, 112);
        add("projectiles/sledgehammer.png", 256, 160);
        add("projectiles/boomerang.png", 128, 256);
        add("projectiles/shell.png", 128, 128);
        add("eyecandy/shelldead.png", 128, 32);
        add("projectiles/throwblock.png", 128, 64);
        add("projectiles/bomb.png", 140, 190);
        add("eyecandy/fireballexplosion.png", 96, 32);
        add("eyecandy/frictionsmoke.png", 64, 16);
        add("eyecandy/fusekinsmoke.png", 64, 16);
        add("eyecandy/explosion.png", 384, 128);
        add("eyecandy/burnup.png", 160, 32);
        // Numbered series are generated for 1 to 4, giving spawnsmoke1.png to spawnsmoke4.png and,
        // in the next loop, spawndoor1.png to spawndoor4.png.
        for (int i = 1; i <= 4; i++)
            add("eyecandy/spawnsmoke" + std::to_string(i) + ".png", 128, 32);
        for (int i = 1; i <= 4; i++)
            add("eyecandy/spawndoor" + std::to_string(i) + ".png", 320, 32);
        add("eyecandy/bonus.png", 64, 64);
        add("eyecandy/extralife.png", 152, 64);
        add("awards/killsinrow.png", 240, 16);
        add("awards/souls.png", 192, 16);
        add("awards/soulspawn.png", 224, 32);
        // Same pattern: killsinrownumbers1.png to killsinrownumbers4.png, each 160 x 16.
        for (int i = 1; i <= 4; i++)
            add("awards/killsinrownumbers" + std::to_string(i) + ".png", 160, 16);
        add("modeobjects/flagbases.png", 192, 48);
        add("modeobjects/ownedtags.png", 192, 48);
        add("powerups/small.png", 384, 16);
        add("powerups/large.png", 768, 32);
        add("awards/award.png", 128, 64);
        add("eyecandy/abovearrows.png", 128, 26);
        return t;
    }();
    // Callers all share this one vector, which is const and never changes after it is built.
    return table;
}
