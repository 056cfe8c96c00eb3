// Starting a match and leaving the menu: skins, announcer sounds and the
// music pack's special tracks, the settings save, the fade-out.

#include "menu/menu.h"

#include <cstdio>
#include <cstdlib>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/sfx.h"
#include "menu/announcer.h"

namespace {

constexpr int16_t FADE_START = 8;
constexpr int16_t FADE_STEP = 8;
constexpr int MENU_MUSIC = 2;
constexpr int MATCH_START_ANNOUNCEMENT = 11;
// The pack's special tracks loaded for a match: results, between games, win.
constexpr int PACK_TRACK_SLOTS[][2] = {{1, 0}, {3, 2}, {4, 3}};

// A random skin for slot p: as many random draws as there are skins, then
// every skin in order; with none loadable the chosen index stays.
void LoadRandomSkin(int p)
{
    const int count = static_cast<int>(skinlist.skins.size());
    for (int draw = 0; draw < count; draw++) {
        const int16_t skin = static_cast<int16_t>(std::rand() % count);
        if (LoadFullSkin(spr_player[p], skin, game_values.playerColor[p])) {
            game_values.playerSkin[p] = skin;
            return;
        }
    }
    for (int16_t skin = 0; skin < count; skin++) {
        if (LoadFullSkin(spr_player[p], skin, game_values.playerColor[p])) {
            game_values.playerSkin[p] = skin;
            return;
        }
    }
    std::printf("No skin could be loaded for player %d\n", p + 1);
}

void LoadMatchSkins()
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        if (game_values.playerControl[p] <= 0)
            continue;
        if (game_values.randomSkin[p])
            LoadRandomSkin(p);
        else
            LoadFullSkin(spr_player[p], game_values.playerSkin[p], game_values.playerColor[p]);
    }
}

void LoadAnnouncer()
{
    if (game_values.loadedAnnouncer == announcerlist.currentIndex)
        return;
    game_values.loadedAnnouncer = static_cast<int16_t>(announcerlist.currentIndex);
    const char *file = announcerlist.currentName();
    if (file)
        LoadAnnouncerFile(file);
    else
        for (sfxSound &sound : sfx_announcer)
            sound.reset();
}

void LoadMusicPackTracks()
{
    if (game_values.loadedMusicPack == musiclist.currentPack)
        return;
    game_values.loadedMusicPack = static_cast<int16_t>(musiclist.currentPack);
    for (const auto &slot : PACK_TRACK_SLOTS)
        backgroundmusic[slot[0]].load(musiclist.GetMusic(slot[1]));
}

} // namespace

void Menu::StartGame()
{
    game_values.gameState = gamestate_match_starting;
    // Saved before the random skin draws: the file keeps the choice "random".
    WriteGameOptions();
    LoadMatchSkins();
    LoadAnnouncer();
    LoadMusicPackTracks();

    backgroundmusic[MENU_MUSIC].stop();
    if (sfx_announcer[MATCH_START_ANNOUNCEMENT].ready && game_values.soundOn)
        sfx_announcer[MATCH_START_ANNOUNCEMENT].play();

    game_values.fadeAlpha = FADE_START;
    game_values.fadeStep = FADE_STEP;
}

int Menu::Exit()
{
    game_values.gameState = gamestate_quit;
    return WriteGameOptions();
}

void Menu::ResetTournamentBackToMainMenu()
{
    currentMenu = &mainMenu;
    mainMenu.ResetMenu();
    if ((game_values.tournament || game_values.tour) && tournamentMusicPlaying) {
        backgroundmusic[MENU_MUSIC].stop();
        backgroundmusic[MENU_MUSIC].play(false, false);
        tournamentMusicPlaying = false;
    }
}
