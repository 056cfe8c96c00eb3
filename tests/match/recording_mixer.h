#pragma once
// A recording fake of the mixer for the match music rules: it notes each
// call and plays a track only while trackPlays is set.

#include <string>
#include <vector>

#include "match/matchmusic.h"

namespace musictest {

class RecordingMixer : public MatchMusicDevice
{
  public:
    bool isOpen() override { return open; }
    bool musicPlaying() override { return playing; }
    void stopMusic() override
    {
        calls.push_back("stop");
        playing = false;
    }
    void loadNextTrack() override { calls.push_back("next"); }
    void loadRandomTrack() override { calls.push_back("random"); }
    void playTrack(bool once) override
    {
        calls.push_back(once ? "play once" : "play loop");
        playing = trackPlays;
    }
    void playResumeTrack() override { calls.push_back("resume track"); }
    bool soundPlaying(MusicSound s) override { return sounds[s]; }
    void playSound(MusicSound s) override
    {
        calls.push_back("sound on " + std::to_string(s));
        sounds[s] = true;
    }
    void stopSound(MusicSound s) override
    {
        calls.push_back("sound off " + std::to_string(s));
        sounds[s] = false;
    }

    bool open = true;
    bool playing = false;
    bool trackPlays = true; // false: every start fails
    bool sounds[NUM_MUSIC_SOUNDS] = {};
    std::vector<std::string> calls;
};

} // namespace musictest
