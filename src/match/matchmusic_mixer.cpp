// The match music rules on the real mixer: backgroundmusic[0] holds the
// match track, chosen by the music catalogue for the loaded map.

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "match/matchmusic.h"

namespace {

sfxSound *const g_musicSounds[NUM_MUSIC_SOUNDS] = {&sfx_invinciblemusic, &sfx_secret, &sfx_drakhornlaugh,
                                                   &sfx_timewarning};

// The current map's catalogue key, or "" when the catalogue has none.
const char *CurrentMapKey()
{
    if (maplist.maps.empty() || maplist.current == maplist.maps.end())
        return "";
    return maplist.current->first.c_str();
}

void LoadMatchTrack()
{
    backgroundmusic[0].load(musiclist.GetCurrentMusic());
}

class MixerMusicDevice : public MatchMusicDevice
{
  public:
    bool isOpen() override { return sfx_isopen(); }
    bool musicPlaying() override { return backgroundmusic[0].isplaying(); }
    void stopMusic() override
    {
        backgroundmusic[0].stop();
        sfx_discardmusicfinished();
    }
    void loadNextTrack() override
    {
        musiclist.SetNextMusic(g_map.musicCategory, CurrentMapKey(), g_map.backgroundFile);
        LoadMatchTrack();
    }
    void loadRandomTrack() override
    {
        musiclist.SetRandomMusic(g_map.musicCategory, "", "");
        LoadMatchTrack();
    }
    void playTrack(bool once) override { backgroundmusic[0].play(once, false); }
    void playResumeTrack() override { backgroundmusic[3].play(false, false); }
    bool soundPlaying(MusicSound sound) override { return g_musicSounds[sound]->isplaying(); }
    void playSound(MusicSound sound) override { g_musicSounds[sound]->play(); }
    void stopSound(MusicSound sound) override { g_musicSounds[sound]->stop(); }
};

MixerMusicDevice g_mixerDevice;

} // namespace

void UseMixerMusicDevice()
{
    SetMatchMusicDevice(&g_mixerDevice);
}
