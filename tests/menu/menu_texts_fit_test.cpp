// Every title and every choice of every control of the 34 menu screens
// shows whole. The real program builds its menus on the generated data;
// then each control is drawn alone in every state it can show (every item
// of a field, every map, pack, announcer, music pack, filter, skin, key name
// and tour stop), the texts it cuts to a room are caught as it draws them,
// and each is drawn once more whole over the control's picture: a text
// that was cut, or that ran under something the control drew after it (the
// stored item slots), changes the picture.

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/maplist.h"
#include "content/musiclist.h"
#include "content/skinlist.h"
#include "engine/gfx.h"
#include "engine/gfx_font.h"
#include "engine/keynames.h"
#include "engine/sfont.h"
#include "menu/menu_rig.h"
#include "menu/tourfile.h"
#include "menu/tourstop.h"
#include "ui/mi_announcerfield.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_inputcontrolfield.h"
#include "ui/mi_mapbrowser.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_mapfilterscroll.h"
#include "ui/mi_playlistfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"
#include "ui/mi_tourstop.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// One text a control asked a font to draw cut to a room.
struct CutDraw {
    gfxFont *font;
    int x, y, width;
    bool centred;
    std::string text;
};

std::vector<CutDraw> *recording = nullptr;

void RecordCutDraw(gfxFont &font, int x, int y, int width, bool centred, const char *text)
{
    if (recording && text)
        recording->push_back({&font, x, y, width, centred, text});
}

// Restores a field of global state when the walk of one control is done.
template <typename T>
struct Keep {
    explicit Keep(T &value) : place(value), saved(value) {}
    ~Keep() { place = saved; }
    T &place;
    T saved;
};

class CutTextFinder
{
  public:
    CutTextFinder()
        : drawn(SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, screen->format->BitsPerPixel,
                                     screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0))
    {
    }
    ~CutTextFinder() { SDL_FreeSurface(drawn); }
    CutTextFinder(const CutTextFinder &) = delete;
    CutTextFinder &operator=(const CutTextFinder &) = delete;

    // Draws the control as it stands (shown, even when its screen hides it
    // for now) and checks every text it cut.
    void Look(UI_Control &control)
    {
        std::vector<CutDraw> draws;
        recording = &draws;
        SDL_FillRect(screen, nullptr, 0);
        const bool visible = control.isVisible;
        control.isVisible = true;
        control.Draw();
        control.isVisible = visible;
        recording = nullptr;
        SDL_BlitSurface(screen, nullptr, drawn, nullptr);

        for (const CutDraw &draw : draws) {
            // A room of nothing is no room: the volume sliders place their
            // value past the strip's end on purpose and show only the bar.
            if (draw.width <= 0)
                continue;
            const std::string key = screenName + "|" + std::to_string(draw.x) + "," + std::to_string(draw.y) + "|" +
                                    draw.text;
            if (!checked.insert(key).second)
                continue;
            texts.insert(screenName + ": " + draw.text);
            if (!ShowsWhole(draw))
                cut.push_back(screenName + ": \"" + draw.text + "\" (room " + std::to_string(draw.width) + ")");
        }
    }

    std::string screenName;
    std::set<std::string> checked; // every text, once per screen and place
    std::set<std::string> texts;   // the same as "screen: text"
    std::vector<std::string> cut;

  private:
    // The text drawn whole over the control's own picture changes nothing.
    bool ShowsWhole(const CutDraw &draw)
    {
        const SFontRecord *font = draw.font->getFont();
        const int top = std::max(0, draw.y);
        const int bottom = std::min(screen->h, draw.y + (font ? SFont_TextHeight(font) : 0));
        if (draw.centred)
            draw.font->drawCentered(draw.x, draw.y, draw.text.c_str());
        else
            draw.font->draw(draw.x, draw.y, draw.text);
        bool same = true;
        for (int row = top; row < bottom && same; row++)
            same = std::memcmp(static_cast<uint8_t *>(screen->pixels) + row * screen->pitch,
                               static_cast<uint8_t *>(drawn->pixels) + row * drawn->pitch,
                               static_cast<size_t>(screen->w) * screen->format->BytesPerPixel) == 0;
        SDL_BlitSurface(drawn, nullptr, screen, nullptr);
        return same;
    }

    SDL_Surface *drawn;
};

void WalkSelectField(CutTextFinder &finder, MI_SelectField &field)
{
    Keep<uint16_t> index(field.currentIndex);
    for (size_t i = 0; i < field.items.size(); i++) {
        field.currentIndex = static_cast<uint16_t>(i);
        finder.Look(field);
    }
}

void WalkMapField(CutTextFinder &finder, MI_MapField &field)
{
    Keep<MapList::Position> current(maplist.current);
    for (maplist.current = maplist.maps.begin(); maplist.current != maplist.maps.end(); ++maplist.current)
        finder.Look(field);
}

void WalkAnnouncerField(CutTextFinder &finder, MI_AnnouncerField &field)
{
    Keep<int32_t> index(field.list->currentIndex);
    for (size_t i = 0; i < field.list->items.size(); i++) {
        field.list->SetCurrent(static_cast<uint32_t>(i));
        field.UpdateName();
        finder.Look(field);
    }
    field.list->currentIndex = index.saved;
    field.UpdateName();
}

void WalkPlaylistField(CutTextFinder &finder, MI_PlaylistField &field)
{
    Keep<int32_t> pack(musiclist.currentPack);
    for (size_t i = 0; i < musiclist.packs.size(); i++) {
        musiclist.currentPack = static_cast<int32_t>(i);
        finder.Look(field);
    }
}

// Every name a key field can show, keyboard and joystick, and its prompt.
void WalkKeyField(CutTextFinder &finder, MI_InputControlField &field)
{
    int16_t key = 0;
    Keep<int16_t *> target(field.keyTarget);
    Keep<int16_t> device(field.device);
    field.keyTarget = &key;
    field.device = inputdevice_keyboard;
    for (key = 0; key < KEY_CODE_COUNT; key++)
        finder.Look(field);
    field.device = 0; // the first joystick
    for (key = 0; key < JOY_CODE_COUNT; key++)
        finder.Look(field);
    Keep<bool> modifying(field.isModifying);
    field.isModifying = true;
    finder.Look(field);
    field.keyTarget = nullptr; // "Unassigned"
    finder.Look(field);
}

void WalkInputControls(CutTextFinder &finder, MI_InputControlContainer &container)
{
    finder.Look(container);
    WalkSelectField(finder, *container.deviceField);
    for (MI_InputControlField *field : container.gameKeyFields)
        WalkKeyField(finder, *field);
    for (MI_InputControlField *field : container.menuKeyFields)
        WalkKeyField(finder, *field);
}

void WalkFilterList(CutTextFinder &finder, MI_MapFilterScroll &list)
{
    Keep<int16_t> first(list.firstShown);
    for (size_t top = 0; top < list.items.size(); top += static_cast<size_t>(list.linesShown)) {
        list.firstShown = static_cast<int16_t>(top);
        finder.Look(list);
    }
}

void WalkMapBrowser(CutTextFinder &finder, MI_MapBrowser &browser)
{
    browser.Reset(mapbrowser_edit_filter);
    for (int16_t page = 0; page * MAP_BROWSER_CELLS < browser.mapCount; page++) {
        browser.page = page;
        browser.LoadPage(page, false);
        finder.Look(browser);
    }
}

// The skin names under the players' panels, and "Random".
void WalkTeamSelect(CutTextFinder &finder, MI_TeamSelect &teams)
{
    Keep<int16_t> skin(game_values.playerSkin[0]);
    Keep<uint8_t> random(game_values.randomSkin[0]);
    game_values.randomSkin[0] = 0;
    for (size_t i = 0; i < skinlist.skins.size(); i++) {
        game_values.playerSkin[0] = static_cast<int16_t>(i);
        finder.Look(teams);
    }
    game_values.randomSkin[0] = 1;
    finder.Look(teams);
}

// Every stop of every tour, as the tour stop panel shows it.
void WalkTours(CutTextFinder &finder, MI_TourStop &panel)
{
    Keep<MapList::Position> current(maplist.current);
    Keep<std::vector<TourStop *>> stops(game_values.tourStops);
    for (const std::string &path : tourlist.items) {
        FILE *file = std::fopen(path.c_str(), "r");
        ASSERT_NE(file, nullptr) << path;
        std::vector<std::unique_ptr<TourStop>> read = ReadTourStops(file, maplist, GoalChoicesOfGameModes());
        std::fclose(file);
        EXPECT_FALSE(read.empty()) << path;
        game_values.tourStops.clear();
        for (std::unique_ptr<TourStop> &stop : read)
            game_values.tourStops.push_back(stop.get());
        for (size_t i = 0; i < read.size(); i++) {
            panel.Refresh(static_cast<int16_t>(i));
            finder.Look(panel);
        }
    }
}

void Walk(CutTextFinder &finder, UI_Control &control)
{
    if (auto *panel = dynamic_cast<MI_TourStop *>(&control))
        WalkTours(finder, *panel);
    else if (auto *inputs = dynamic_cast<MI_InputControlContainer *>(&control))
        WalkInputControls(finder, *inputs);
    else if (auto *field = dynamic_cast<MI_SelectField *>(&control))
        WalkSelectField(finder, *field);
    else if (auto *mapField = dynamic_cast<MI_MapField *>(&control))
        WalkMapField(finder, *mapField);
    else if (auto *announcer = dynamic_cast<MI_AnnouncerField *>(&control))
        WalkAnnouncerField(finder, *announcer);
    else if (auto *playlist = dynamic_cast<MI_PlaylistField *>(&control))
        WalkPlaylistField(finder, *playlist);
    else if (auto *filters = dynamic_cast<MI_MapFilterScroll *>(&control))
        WalkFilterList(finder, *filters);
    else if (auto *browser = dynamic_cast<MI_MapBrowser *>(&control))
        WalkMapBrowser(finder, *browser);
    else if (auto *teams = dynamic_cast<MI_TeamSelect *>(&control))
        WalkTeamSelect(finder, *teams);
    else
        finder.Look(control); // buttons, labels, the players field, the scoreboard, the wheel
}

TEST(MenuTextsInCopy, EveryTitleAndChoiceShowsWhole)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Script script;
    script.steps.push_back(Idle());
    script.steps.push_back(Do([] {
        const auto screens = EveryMenuScreen();
        ASSERT_EQ(screens.size(), 34u);
        CutTextFinder finder;
        g_fontCutHook = RecordCutDraw;
        for (const auto &screen : screens) {
            finder.screenName = screen.name;
            for (UI_Control *control : screen.menu->controls)
                Walk(finder, *control);
        }
        g_fontCutHook = nullptr;
        std::string list;
        for (const std::string &text : finder.cut)
            list += "\n  " + text;
        std::printf("%zu texts checked (%zu places), %zu cut\n", finder.texts.size(), finder.checked.size(),
                    finder.cut.size());
        // The walk reaches the longest choices, the tours' stops and the key names.
        for (const char *text : {"mode Domination: 2x Players + 2", "gameplay: 62 FPS (Normal)",
                                 "item settings: Reset Stored Items", "tour stop: Skyway", "input controls: Keyboard",
                                 "input controls: Right Shift", "input controls: (Press Button)"})
            EXPECT_EQ(finder.texts.count(text), 1u) << text;
        EXPECT_TRUE(finder.cut.empty()) << finder.cut.size() << " texts do not show whole:" << list;
    }));
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(MenuTexts, EveryTitleAndChoiceShowsWhole)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    testsupport::ProcessResult r = copy.Run("MenuTextsInCopy.EveryTitleAndChoiceShowsWhole");
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

} // namespace
