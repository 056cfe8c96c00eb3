#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"

namespace {

const char *const PACK_PREFIX = "gfx/packs/";
constexpr uint8_t PLATFORM_ARROWS_ALPHA = 128;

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

std::string PackFile(const char *file, const std::string &pack)
{
    return convertPath(std::string(PACK_PREFIX) + file, pack);
}

} // namespace

bool LoadStartGraphics()
{
    const std::string pack = CurrentPackFolder(menugraphicspacklist);

    bool smallOk = menu_font_small.init(PackFile("menu/menu_font_small.png", pack));
    bool largeOk = menu_font_large.init(PackFile("menu/menu_font_large.png", pack));
    if (!smallOk || !largeOk) {
        _load_drawmsg("ERROR: error loading the fonts!\n");
        _load_waitforkey();
        return false;
    }

    if (!__load_gfx(menu_backdrop, PackFile("menu/menu_background.png", pack)) ||
        !__load_gfxck(menu_brx, PackFile("menu/menu_brx.png", pack)) ||
        !__load_gfxck(menu_version, PackFile("menu/menu_version.png", pack))) {
        _load_waitforkey();
        return false;
    }
    return true;
}

bool LoadMenuGraphics()
{
    const std::string pack = CurrentPackFolder(menugraphicspacklist);

    if (!__load_gfx(menu_shade, PackFile("menu/menu_shade.png", pack))) {
        _load_waitforkey();
        return false;
    }
    menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));

    for (const MenuImageRow &row : MENU_IMAGES) {
        std::string path = PackFile(row.file, pack);
        bool ok = row.alpha ? __load_gfxa(*row.sprite, path, row.alpha) : __load_gfxck(*row.sprite, path);
        if (!ok) {
            _load_waitforkey();
            return false;
        }
    }
    return true;
}
