// Starting a match and leaving the menu: skins, announcer sounds and the
// music pack's special tracks, the settings save, the fade-out.

#include "menu/menu.h"

#include "content/contentlists.h"
#include "engine/sfx.h"
#include "match/matchstart.h"
#include "menu/announcer.h"

namespace {

constexpr int16_t FADE_START = 8;
constexpr int16_t FADE_STEP = 8;
constexpr int MENU_MUSIC = 2;
constexpr int MATCH_START_ANNOUNCEMENT = 11;
// The pack's special tracks loaded for a match: results, between games, win.
constexpr int PACK_TRACK_SLOTS[][2] = {{1, 0}, {3, 2}, {4, 3}};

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
