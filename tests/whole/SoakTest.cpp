// The first fourteen levels (every movement type twice) and the last eleven
// played to their wins in one start, the board invariant after every frame:
// what the scene holds once a level is won must not grow from level to level.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/TempFolder.h"
#include "support/LevelSoak.h"

using namespace pawpath;

namespace {

void ExpectNoGrowth(const LevelSoak& soak) {
    ASSERT_GE(soak.records.size(), 2u);
    const LevelSoak::LevelRecord& first = soak.records.front();
    for (const LevelSoak::LevelRecord& r : soak.records) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_EQ(r.counts.objects, first.counts.objects);
        EXPECT_EQ(r.counts.routines, first.counts.routines);
        EXPECT_EQ(r.counts.bursts, first.counts.bursts);
        EXPECT_EQ(r.counts.adObjects, first.counts.adObjects);
        // The last level has no next one to open.
        EXPECT_EQ(r.preferenceWrites, first.preferenceWrites - (r.level == 150 ? 1 : 0));
    }
}

}  // namespace

TEST(Soak, TheFirstAndTheLastLevelsLeaveTheSceneAsTheyFoundIt) {
    platform::TempFolder folder("pawpath-soak");
    LevelSoak soak(folder.Path(), 1);
    ASSERT_TRUE(soak.Play(1, 14)) << soak.game.GetFault();
    ASSERT_TRUE(soak.Play(140, 150)) << soak.game.GetFault();
    ASSERT_EQ(soak.records.size(), 25u);
    ExpectNoGrowth(soak);
    // Every frame but the start-up's, which shows the level select screen.
    EXPECT_EQ(soak.game.checksMade, soak.game.framesStepped - 1);
    EXPECT_EQ(soak.game.h->application.GetQuitRequests(), 0);
}
