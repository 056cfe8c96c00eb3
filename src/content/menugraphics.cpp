/*
 * Loads the menu pictures from the current menu graphics pack. LoadStartGraphics gets the two menu
 * fonts and the three title images that the splash screen needs; LoadMenuGraphics later gets the
 * shade and then each row of MENU_IMAGES in table order. Every picture goes through LoadListEntry
 * with a loader lambda that picks the plain, colour-keyed or alpha loader. The first failing load
 * makes the function return false, and the pictures after it are not attempted.
 */
#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"

namespace {

const char *const PACK_PREFIX = "gfx/packs/";
constexpr uint8_t PLATFORM_ARROWS_ALPHA = 128;

// One table row: the sprite to fill, its file and how it is loaded; a non-zero alpha selects the
// alpha loader with that value, and zero selects the colour-key loader.
struct MenuImageRow {
    gfxSprite *sprite;
    const char *file; // below "gfx/packs/"
    uint8_t alpha;    // 0: colour key only
};

// Loaded after the shade, in this order.
const MenuImageRow MENU_IMAGES[] = {
    {&spr_scoreboard, "menu/scoreboard.png", 0},
    {&menu_slider_bar, "menu/menu_slider_bar.png", 0},
    {&menu_plain_field, "menu/menu_plain_field.png", 0},
    {&menu_player_select, "menu/menu_player_select.png", 0},
    {&menu_dialog, "menu/menu_dialog.png", 0},
    {&menu_map_filter, "menu/menu_map_filter.png", 0},
    {&menu_mode_small, "menu/menu_mode_small.png", 0},
    {&menu_mode_large, "menu/menu_mode_large.png", 0},
    {&spr_dialog, "menu/dialog.png", 0},
    {&spr_dialogbutton, "menu/dialog_button.png", 0},
    {&spr_tournament_background, "menu/tournament_background.png", 0},
    {&spr_tournament_powerup_splash, "menu/tournament_powerup_splash.png", 0},
    {&spr_player_select_background, "menu/player_select_background.png", 0},
    {&spr_player_select_ready, "menu/player_select_ready.png", 0},
    {&spr_ipfield, "menu/menu_ipfield.png", 0},
    {&spr_selectfield, "menu/menu_selectfield.png", 0},
    {&spr_selectfielddisabled, "menu/menu_selectfield_disabled.png", 0},
    {&spr_map_filter_icons, "menu/menu_map_flags.png", 0},
    {&spr_tour_markers, "menu/tour_markers.png", 0},
    {&spr_menu_boxed_numbers, "menu/menu_boxed_numbers.png", 0},
    {&spr_thumbnail_platformarrows, "menu/menu_platform_arrows.png", PLATFORM_ARROWS_ALPHA},
    {&spr_thumbnail_warps[0], "menu/menu_warp_preview.png", 0},
    {&spr_thumbnail_warps[1], "menu/menu_warp_thumbnail.png", 0},
};

// A picture of the list, file below "gfx/packs/".
bool LoadMenuPicture(const char *file, const std::string &pack, const PackFileLoader &load)
{
    // The table and callers give paths below "gfx/packs/"; the prefix builds the full path that
    // LoadListEntry takes together with the pack folder.
    return LoadListEntry(std::string(PACK_PREFIX) + file, pack, load);
}

} // namespace

bool LoadStartGraphics()
{
    const std::string pack = CurrentPackFolder(menugraphicspacklist);

    if (!LoadFontPair(menu_font_small, "gfx/packs/menu/menu_font_small.png", menu_font_large,
                      "gfx/packs/menu/menu_font_large.png", pack))
        return false;

    // The && chain stops at the first picture that fails, so the title images after it are not
    // loaded.
    return LoadMenuPicture("menu/menu_background.png", pack,
                           [](const std::string &path) { return __load_gfx(menu_backdrop, path); }) &&
           LoadMenuPicture("menu/menu_brx.png", pack,
                           [](const std::string &path) { return __load_gfxck(menu_brx, path); }) &&
           LoadMenuPicture("menu/menu_version.png", pack,
                           [](const std::string &path) { return __load_gfxck(menu_version, path); });
}

bool LoadMenuGraphics()
{
    const std::string pack = CurrentPackFolder(menugraphicspacklist);

    if (!LoadMenuPicture("menu/menu_shade.png", pack,
                         [](const std::string &path) { return __load_gfx(menu_shade, path); }))
        return false;
    // The shade's alpha is set from the screen background fade setting each time the menu graphics
    // load.
    menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));

    for (const MenuImageRow &row : MENU_IMAGES) {
        auto load = [&row](const std::string &path) {
            // row refers to an element of the static table, so capturing it by reference is valid
            // for the whole synchronous load call.
            return row.alpha ? __load_gfxa(*row.sprite, path, row.alpha) : __load_gfxck(*row.sprite, path);
        };
        if (!LoadMenuPicture(row.file, pack, load))
            return false;
    }
    return true;
}
