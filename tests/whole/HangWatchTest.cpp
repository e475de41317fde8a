// Every whole-game test runs under a hang watch whose limit the test runner
// sets, and a hang inside a frame is named by its test, level and frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/headless/TempFolder.h"
#include "support/HangWatch.h"
#include "support/WholeGame.h"

using namespace pawpath;

namespace {

class WatchEveryTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { watch = std::make_unique<HangWatch>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { watch.reset(); }

private:
    std::unique_ptr<HangWatch> watch;
};

[[maybe_unused]] const bool kEveryTestWatched = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
    return true;
}();

// A frame that never ends, as a reshuffle that never finds a move would.
class NeverEnds : public platform::Component {
public:
    void Update() override {
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

}  // namespace

TEST(HangWatch, AFrameThatNeverEndsIsNamedByItsLevelAndFrame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HangWatch watch(1.0);
            platform::TempFolder folder("pawpath-hang");
            WholeGame g(folder.Path(), 5, true);
            g.game.StartLevel(4);
            g.Frames(30);
            HangWatch::Doing("a test's hang");
            g.h->scene.CreateObject("hang").AddComponent<NeverEnds>();
            g.Frame();
        },
        ::testing::ExitedWithCode(1),
        "HANG: HangWatch.AFrameThatNeverEndsIsNamedByItsLevelAndFrame still running after 1 s, stopped at level 4, "
        "in frame 3[0-9] \\(frame 3[0-9] was the last to end\\), while: a test's hang");
}
