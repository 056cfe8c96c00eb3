#pragma once
// Sounds for the tests of the match-wide effects and the swap: a long quiet
// tone on the dummy audio device, so a test can see a sound start and stop.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/sfx.h"
#include "engine/sfx_test_wav.h"

namespace effectstest {

// A clock that moves on a second at every look: the repeat guard never
// holds a sound back.
inline uint32_t AdvancingClock()
{
    static uint32_t now = 0;
    return now += 1000;
}

inline void LoadTone(std::initializer_list<sfxSound *> sounds)
{
    sfx_init();
    sfx_setclock(AdvancingClock);
    const std::string dir = testsupport::MakeTempDir();
    const std::string wav = dir + "/tone.wav";
    ASSERT_TRUE(sfxtest::WriteWav(wav, 20000));
    testing::internal::CaptureStdout();
    for (sfxSound *s : sounds)
        s->init(wav);
    testing::internal::GetCapturedStdout();
    testsupport::RemoveTree(dir);
}

} // namespace effectstest
