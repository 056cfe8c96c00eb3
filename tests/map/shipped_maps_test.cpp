// Every map the data tool ships loads whole, as a preview and as a header,
// and gives players somewhere to appear.

#include <dirent.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/map.h"

namespace {

// Collects the names in dir that end in ".map", skipping the bare name ".map". Names are appended
// to dir, so dir needs its trailing slash. A directory that cannot be opened gives an empty list.
std::vector<std::string> MapFiles(const std::string &dir)
{
    std::vector<std::string> files;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".map") == 0)
                files.push_back(dir + name);
        }
        closedir(d);
    }
    return files;
}

TEST(ShippedMaps, EveryMapLoadsWithSpawnAreas)
{
    std::vector<std::string> files = MapFiles("data/maps/");
    std::vector<std::string> special = MapFiles("data/maps/special/");
    files.insert(files.end(), special.begin(), special.end());
    // Fails at once when nothing was found, rather than passing with no maps checked.
    ASSERT_FALSE(files.empty()) << "no maps in data/maps/";

    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        std::unique_ptr<CMap> m(new CMap);
        // Holds back the loader's printing and shows it only with a failed load.
        testing::internal::CaptureStdout();
        // The same map loads in header, preview and full mode in turn, so the spawn and warp
        // checks see the full load.
        bool header = m->loadMap(file, read_header);
        bool preview = m->loadMap(file, read_preview);
        bool full = m->loadMap(file, read_full);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(header && preview && full) << out;
        EXPECT_GT(m->spawnAreaTotalSize[spawnarea_player], 0);
        EXPECT_GT(m->spawnAreaTotalSize[spawnarea_object], 0);
        // Each warp exit must be found again through its own connection and exit id.
        for (int i = 0; i < m->warpExitCount; i++)
            EXPECT_NE(m->getRandomWarpExit(m->warpExits[i].connection, m->warpExits[i].exitId), nullptr);
        m->clearPlatforms();
    }
}

} // namespace
