#pragma once
// The set-up of the contact-sheet tests: the video surface and the game's
// real sprites, so that objects draw themselves as in a match; the sheets
// are saved beside the data folder (game/contact/<name>).

#include <string>

#include <gtest/gtest.h>

#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/gfx_test_util.h"
#include "objects/objects_testkit.h"

namespace objtest {

class SheetTest : public ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        gfxtest::EnsureVideo();
        CreatePlayerFrameSets();
        testing::internal::CaptureStdout();
        const bool loaded = LoadGameGraphics();
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded) << out;
    }
    void TearDown() override
    {
        FreePlayerFrameSets();
        ObjectsTest::TearDown();
    }

    static std::string ContactPath(const std::string &name)
    {
        return std::string(BRAWLBIT_GAME_DIR) + "/contact/" + name;
    }
};

}  // namespace objtest
