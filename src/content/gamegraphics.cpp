/*
 * Loads the in-game graphics of the current graphics pack in a fixed order: the font pair, then
 * the chicken and fusekin skins of each colour scheme that has a frame set, then every
 * GAME_SPRITES row, then the tile types and tileset images. Font and row failures end the call
 * with false through LoadFontPair and LoadListEntry, and later entries stay unloaded. Wrap flags
 * are set group by group, once the group's last row has loaded. Skin and tileset failures never
 * make the call fail.
 */
#include <cstddef>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"
#include "map/map.h"

namespace {

// One row of the table: which global sprite is filled, from which file, and how it is keyed and
// wrapped.
struct GameSpriteRow {
    // Address of the global sprite; the row loads into that object in place.
    gfxSprite *sprite;
    const char *file;    // below "gfx/packs/"
    // Non-zero selects __load_gfxa with this value next to the colour key, as with the ghosts'
    // 128; zero selects __load_gfxck.
    uint8_t alpha;       // 0: colour key only
    // Only rows with this set get SetWrap(true); a false row is never touched, so it keeps
    // whatever wrap state its sprite already has.
    bool wrap;           // repeated across the arena's sides
    // A group runs from the row after the previous group's end through this row; the last table
    // row ends one, so after a full load no wrap flag is left unapplied.
    bool endsWrapGroup;  // wrap flags of the group are set after this row
};

// In load order. The wrap flags are set group by group, so a failing row
// leaves its own group's flags as an earlier load left them.
const GameSpriteRow GAME_SPRITES[] = {
    {&menu_survival, "modeobjects/menu_survival.png", 0, false, false},
    {&menu_stomp, "modeobjects/menu_stomp.png", 0, false, false},
    {&spr_clouds[0], "eyecandy/cloud1.png", 255, true, false},
    {&spr_clouds[1], "eyecandy/cloud2.png", 255, true, true},
    {&spr_ghosts[0], "eyecandy/ghost1.png", 128, true, false},
    {&spr_ghosts[1], "eyecandy/ghost2.png", 128, true, false},
    {&spr_ghosts[2], "eyecandy/ghost3.png", 128, true, true},
    {&spr_noteblock, "blocks/noteblock.png", 0, false, false},
    {&spr_breakableblock, "blocks/breakableblock.png", 0, false, false},
    {&spr_powerupblock, "blocks/powerupblock.png", 0, false, false},
    {&spr_donutblock, "blocks/donutblock.png", 0, false, false},
    {&spr_flipblock, "blocks/flipblock.png", 0, false, false},
    {&spr_bounceblock, "blocks/bounceblock.png", 0, false, false},
    {&spr_throwblock, "blocks/throwblock.png", 0, false, false},
    {&spr_switchblocks, "blocks/switchblock.png", 0, false, false},
    {&spr_viewblock, "blocks/viewblock.png", 0, false, false},
    {&spr_spring, "powerups/spring.png", 0, true, false},
    {&spr_spike, "powerups/spike.png", 0, true, true},
    {&spr_maplava, "map/lava.png", 0, false, false},
    {&spr_mapwater, "map/water.png", 0, false, false},
    {&spr_mapwaterfall, "map/waterfall.png", 0, false, false},
    {&spr_maplamp, "map/lamp.png", 0, false, false},
    {&spr_brokenyellowblock, "eyecandy/brokenyellowblock.png", 0, true, false},
    {&spr_brokenflipblock, "eyecandy/brokenflipblock.png", 0, true, false},
    {&spr_brokenblueblock, "eyecandy/brokenblueblock.png", 0, true, true},
    {&spr_rakkun, "powerups/rakkun.png", 0, true, false},
    {&spr_statue, "projectiles/statue.png", 0, true, false},
    {&spr_starpowerup, "powerups/starpowerup.png", 0, true, false},
    {&spr_1uppowerup, "powerups/1uppowerup.png", 0, true, false},
    {&spr_2uppowerup, "powerups/2uppowerup.png", 0, true, false},
    {&spr_3uppowerup, "powerups/3uppowerup.png", 0, true, false},
    {&spr_5uppowerup, "powerups/5uppowerup.png", 0, true, false},
    {&spr_firepowerup, "powerups/fireflower.png", 0, true, false},
    {&spr_hammerpowerup, "powerups/hammerpowerup.png", 0, true, false},
    {&spr_sledgehammerpowerup, "powerups/sledgehammerpowerup.png", 0, true, false},
    {&spr_fizzletpowerup, "powerups/fizzletpowerup.png", 0, true, false},
    {&spr_poisonpowerup, "powerups/poisonpowerup.png", 0, true, false},
    {&spr_mysterymushroompowerup, "powerups/mysterymushroom.png", 0, true, false},
    {&spr_boomerangpowerup, "powerups/boomerangpowerup.png", 0, true, false},
    {&spr_clockpowerup, "powerups/clockpowerup.png", 0, true, false},
    {&spr_fusekinpowerup, "powerups/fusekinpowerup.png", 0, true, false},
    {&spr_powpowerup, "powerups/powpowerup.png", 0, true, false},
    {&spr_modpowerup, "powerups/modpowerup.png", 0, true, false},
    {&spr_blastboltpowerup, "powerups/blastboltpowerup.png", 0, true, false},
    {&spr_featherpowerup, "powerups/featherpowerup.png", 0, true, false},
    {&spr_bombpowerup, "powerups/bombpowerup.png", 0, false, true},
    {&spr_shade[0], "eyecandy/shade1.png", 64, false, false},
    {&spr_shade[1], "eyecandy/shade2.png", 64, false, false},
    {&spr_shade[2], "eyecandy/shade3.png", 64, false, false},
    {&spr_timershade, "eyecandy/timershade.png", 64, false, false},
    {&spr_spawneggs, "eyecandy/spawneggs.png", 0, false, false},
    {&spr_scoretext, "fonts/score.png", 0, false, false},
    {&spr_racetext, "fonts/race.png", 0, false, false},
    {&spr_crown, "eyecandy/crown.png", 0, true, false},
    {&spr_cape, "eyecandy/cape.png", 0, false, false},
    {&spr_warplock, "eyecandy/warplock.png", 0, false, false},
    {&spr_coinsparkle, "eyecandy/coinsparks.png", 0, false, false},
    {&spr_shinesparkle, "eyecandy/shinesparks.png", 0, false, false},
    {&spr_shellbounce, "eyecandy/shellbounce.png", 0, true, true},
    {&spr_egg, "modeobjects/egg.png", 0, true, false},
    {&spr_star, "modeobjects/star.png", 0, true, false},
    {&spr_flags, "modeobjects/flags.png", 0, true, false},
    {&spr_frenzycards, "modeobjects/frenzycards.png", 0, true, true},
    {&spr_raptle, "modeobjects/raptle.png", 0, true, false},
    {&spr_coin, "modeobjects/coin.png", 0, true, false},
    {&spr_crushlock, "modeobjects/crushlock.png", 0, true, false},
    {&spr_fizzlet, "modeobjects/fizzlet.png", 0, false, false},
    {&spr_drakhornfire, "modeobjects/drakhornfire.png", 0, false, false},
    {&spr_areas, "modeobjects/areas.png", 0, false, false},
    {&spr_kingofthehillarea, "modeobjects/kingofthehill.png", 128, false, false},
    {&spr_jail, "modeobjects/jail.png", 160, true, false},
    {&spr_plodkin, "modeobjects/plodkin.png", 0, true, false},
    {&spr_plodkindead, "eyecandy/plodkindead.png", 0, true, false},
    {&spr_plodkindeadflying, "eyecandy/plodkindeadflying.png", 0, true, false},
    {&spr_carapon, "modeobjects/carapon.png", 0, true, false},
    {&spr_thudmaws, "modeobjects/thudmaws.png", 0, true, false},
    {&spr_thudmawsdead, "eyecandy/thudmawsdead.png", 0, true, false},
    {&spr_redcarapon, "modeobjects/redcarapon.png", 0, false, false},
    {&spr_finflap, "modeobjects/finflap.png", 0, true, false},
    {&spr_finflapdead, "eyecandy/finflapdead.png", 0, true, false},
    {&spr_blastbolt, "projectiles/blastbolt.png", 0, false, false},
    {&spr_blastboltdead, "eyecandy/blastboltdead.png", 0, false, false},
    {&spr_chicken, "modeobjects/chicken.png", 160, true, false},
    {&spr_racegoal, "modeobjects/racegoal.png", 0, false, true},
    {&spr_fireball, "projectiles/fireball.png", 0, true, false},
    {&spr_superfireball, "projectiles/superfire.png", 0, true, false},
    {&spr_hammer, "projectiles/hammer.png", 0, true, false},
    {&spr_sledgehammer, "projectiles/sledgehammer.png", 0, true, false},
    {&spr_boomerang, "projectiles/boomerang.png", 0, true, false},
    {&spr_shell, "projectiles/shell.png", 0, true, false},
    {&spr_shelldead, "eyecandy/shelldead.png", 0, true, false},
    {&spr_blueblock, "projectiles/throwblock.png", 0, true, false},
    {&spr_bomb, "projectiles/bomb.png", 0, true, true},
    {&spr_fireballexplosion, "eyecandy/fireballexplosion.png", 160, true, false},
    {&spr_frictionsmoke, "eyecandy/frictionsmoke.png", 160, true, false},
    {&spr_fusekinsmoke, "eyecandy/fusekinsmoke.png", 160, true, false},
    {&spr_explosion, "eyecandy/explosion.png", 0, true, false},
    {&spr_burnup, "eyecandy/burnup.png", 192, true, true},
    {&spr_spawnsmoke[0], "eyecandy/spawnsmoke1.png", 128, true, false},
    {&spr_spawnsmoke[1], "eyecandy/spawnsmoke2.png", 128, true, false},
    {&spr_spawnsmoke[2], "eyecandy/spawnsmoke3.png", 128, true, false},
    {&spr_spawnsmoke[3], "eyecandy/spawnsmoke4.png", 128, true, true},
    {&spr_spawndoor[0], "eyecandy/spawndoor1.png", 0, true, false},
    {&spr_spawndoor[1], "eyecandy/spawndoor2.png", 0, true, false},
    {&spr_spawndoor[2], "eyecandy/spawndoor3.png", 0, true, false},
    {&spr_spawndoor[3], "eyecandy/spawndoor4.png", 0, true, true},
    {&spr_bonus, "eyecandy/bonus.png", 0, true, false},
    {&spr_extralife, "eyecandy/extralife.png", 0, true, true},
    {&spr_award, "awards/killsinrow.png", 128, true, false},
    {&spr_awardsolid, "awards/killsinrow.png", 0, true, false},
    {&spr_awardsouls, "awards/souls.png", 0, true, false},
    {&spr_awardsoulspawn, "awards/soulspawn.png", 0, true, true},
    {&spr_awardkillsinrow[0], "awards/killsinrownumbers1.png", 0, true, false},
    {&spr_awardkillsinrow[1], "awards/killsinrownumbers2.png", 0, true, false},
    {&spr_awardkillsinrow[2], "awards/killsinrownumbers3.png", 0, true, false},
    {&spr_awardkillsinrow[3], "awards/killsinrownumbers4.png", 0, true, true},
    {&spr_flagbases, "modeobjects/flagbases.png", 160, true, false},
    {&spr_ownedtags, "modeobjects/ownedtags.png", 160, true, true},
    {&spr_storedpowerupsmall, "powerups/small.png", 0, true, false},
    {&spr_storedpoweruplarge, "powerups/large.png", 0, false, false},
    {&spr_powerupselector, "awards/award.png", 0, false, true},
    {&spr_abovearrows, "eyecandy/abovearrows.png", 0, true, true},
};

// Prepended to each row's file, unlike the skin and tileset paths below, which are given whole.
const char *const PACK_PREFIX = "gfx/packs/";
// Handed to loadPackFile as a full path for every colour scheme's chicken skin; the fusekin skin
// below is used the same way.
const char *const CHICKEN_SKIN = "gfx/packs/modeskins/chicken.bmp";
const char *const FUSEKIN_SKIN = "gfx/packs/modeskins/fusekin.bmp";
// Indexed by scale and tried from index 0 upward.
const char *const TILESET_IMAGES[NUM_TILESET_SCALES] = {
    "gfx/packs/tileset.png", "gfx/packs/tileset_medium.png", "gfx/packs/tileset_small.png"};
// Resolved with convertPath alone, so the tile types come from one place whatever pack is current.
const char *const TILESET_FILE = "maps/tileset.tls";

} // namespace

// Row count worked out at compile time from the array size; LoadGameGraphics walks exactly this
// many rows.
size_t GameSpriteCount()
{
    return sizeof(GAME_SPRITES) / sizeof(GAME_SPRITES[0]);
}

bool LoadGameGraphics()
{
    // Every file below is looked up in this pack folder, which is empty when the list has no
    // current entry.
    const std::string pack = CurrentPackFolder(gamegraphicspacklist);

    // Fonts come first; if either is left without an image the call returns before any skin or
    // sprite is touched.
    if (!LoadFontPair(game_font_small, "gfx/packs/fonts/font_small.png", game_font_large,
                      "gfx/packs/fonts/font_large.png", pack))
        return false;

    // The mode skins may be missing everywhere: their failure only shows,
    // without a wait.
    for (int16_t scheme = 0; scheme < NUM_COLOR_SCHEMES; scheme++) {
        // Only schemes whose frame set exists are loaded. loadPackFile gets no wait callback here
        // and its result is dropped, so a missing skin stops neither the loop nor the call. The
        // lambda copies scheme, which also serves as the colour passed to the skin loader.
        if (spr_kwekbird[scheme])
            loadPackFile(CHICKEN_SKIN, pack, [scheme](const std::string &path) {
                return __load_gfxfullskin(spr_kwekbird[scheme], path, scheme);
            });
        if (spr_fusekin[scheme])
            loadPackFile(FUSEKIN_SKIN, pack, [scheme](const std::string &path) {
                return __load_gfxfullskin(spr_fusekin[scheme], path, scheme);
            });
    }

    // Index of the first row of the wrap group that is still open.
    size_t groupStart = 0;
    for (size_t i = 0; i < GameSpriteCount(); i++) {
        const GameSpriteRow &row = GAME_SPRITES[i];
        // Chooses the alpha loader when the row has a non-zero alpha, and the colour-keyed one
        // otherwise.
        auto load = [&row](const std::string &path) {
            return row.alpha ? __load_gfxa(*row.sprite, path, row.alpha) : __load_gfxck(*row.sprite, path);
        };
        // A row with no loadable copy ends the load: later rows stay as they were, and the open
        // group's wrap flags are not set.
        if (!LoadListEntry(std::string(PACK_PREFIX) + row.file, pack, load))
            return false;
        if (row.endsWrapGroup) {
            // Example: table rows 2 and 3 (the clouds) close the group that began at row 0, so k
            // runs 0..3; both menu rows have wrap false, so only the clouds get SetWrap(true), and
            // groupStart becomes 4.
            for (size_t k = groupStart; k <= i; k++)
                if (GAME_SPRITES[k].wrap)
                    GAME_SPRITES[k].sprite->SetWrap(true);
            // The next group starts after this row, so each row belongs to exactly one group.
            groupStart = i + 1;
        }
    }

    // The tile pictures show no line and never wait; the scales after one
    // that does not load are left out.
    if (g_map.loadTileTypes(convertPath(TILESET_FILE))) {
        // Each lambda passes its own scale index to loadTileSetImage, so image k fills scale k.
        for (int scale = 0; scale < NUM_TILESET_SCALES; scale++) {
            auto load = [scale](const std::string &path) { return g_map.loadTileSetImage(scale, path); };
            if (!loadPackFile(TILESET_IMAGES[scale], pack, load))
                break;
        }
    }
    // True even when the tile types or a tileset scale failed: only font and row failures report
    // false.
    return true;
}
