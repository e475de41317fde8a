// A window that sleeps while nothing is due passes those frames on the clock
// without stepping the scene. Played that way, levels end exactly as they do
// frame by frame: the same summary lines, frames and game seconds included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/Settings.h"
#include "rules/AutoSelect.h"
#include "rules/AutoSelectRun.h"
#include "rules/TypeAction.h"
#include "support/GameTestScene.h"

using namespace pawpath;

namespace {

struct PlayedRun {
    std::vector<std::string> lines;
    int stepped = 0;
    int skipped = 0;
};

// Levels 1 to 3 auto-played at the program's own speed, with the wave; with
// `sleeping`, every run of frames in which nothing is due is passed over.
PlayedRun PlayLevels(bool sleeping) {
    GameTuning tuning;
    tuning.autoPlay.present = true;
    GameTestScene s(5, tuning);
    s.UnattendedAds();
    AutoSelectRun& run = s.h.scene.CreateObject("run").AddComponent<AutoSelectRun>();
    run.firstLevel = 1;
    run.lastLevel = 3;
    run.autoSelect = s.game.autoSelect;
    run.gp = s.game.typeAction;
    run.flow = s.game.playFlow;
    PlayedRun played;
    run.output = [&played](const std::string& line) { played.lines.push_back(line); };
    s.StartLevel(1);
    while (played.stepped + played.skipped < 3 * 20000 && !run.IsDone()) {
        if (sleeping) played.skipped += s.h.SkipIdleFrames(1 << 20);
        s.h.StepFrame();
        ++played.stepped;
    }
    EXPECT_TRUE(run.IsDone());
    return played;
}

}  // namespace

TEST(SleepingPlay, LevelsPlayedWithAndWithoutSleepingGiveTheSameSummaryLines) {
    const PlayedRun awake = PlayLevels(false);
    const PlayedRun sleeping = PlayLevels(true);
    ASSERT_EQ(awake.lines.size(), 4u);
    EXPECT_EQ(awake.lines[3].rfind("total levels 1-3  won 3", 0), 0u) << awake.lines[3];
    EXPECT_EQ(awake.lines, sleeping.lines);
    EXPECT_EQ(awake.skipped, 0);
    // The auto-play waits between its moves: those frames were slept through.
    EXPECT_GT(sleeping.skipped, 20);
    EXPECT_EQ(sleeping.stepped + sleeping.skipped, awake.stepped);
}
