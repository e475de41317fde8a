// Passing idle frames without stepping the scene: a wait ends on the very
// frame it ends on when every frame is stepped, and nothing is passed over
// while anything asks for the next frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Scene.h"
#include "platform/routine/RoutineWaits.h"

using namespace pawpath::platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Host : Component {};

// Records the frame on which each of its waits ended.
Routine Waits(Scene& scene, std::vector<std::uint64_t>& ends) {
    co_await WaitForSeconds{0.25};
    ends.push_back(scene.time.frameCount);
    co_await WaitForRealSeconds{1.0};
    ends.push_back(scene.time.frameCount);
    scene.time.timeScale = 0.5f;
    co_await WaitForSeconds{2.0};
    ends.push_back(scene.time.frameCount);
    scene.time.timeScale = 1.0f;
    co_await WaitForSeconds{5.0 / 3.0};
    ends.push_back(scene.time.frameCount);
}

std::vector<std::uint64_t> WaitEnds(bool skipping, int* skipped) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    scene.Step(kFrame);
    std::vector<std::uint64_t> ends;
    host.StartCoroutine(Waits(scene, ends));
    for (int frame = 0; frame < 2000 && ends.size() < 4; ++frame) {
        if (skipping) *skipped += scene.SkipIdleFrames(10000, kFrame);
        scene.Step(kFrame);
    }
    return ends;
}

}  // namespace

TEST(IdleSkip, ARoutinesWaitEndsOnTheSameFrameWhenIdleFramesArePassed) {
    int skipped = 0;
    const std::vector<std::uint64_t> stepped = WaitEnds(false, &skipped);
    ASSERT_EQ(skipped, 0);
    ASSERT_EQ(stepped.size(), 4u);
    EXPECT_EQ(WaitEnds(true, &skipped), stepped);
    EXPECT_GT(skipped, 400);  // of some 540 frames in all, nearly every one was passed over
}

TEST(IdleSkip, NothingIsPassedWhileTheNextFrameIsWanted) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    // A component waiting to start.
    EXPECT_EQ(scene.SkipIdleFrames(100, kFrame), 0);
    scene.Step(kFrame);
    EXPECT_TRUE(scene.IsIdle());
    EXPECT_EQ(scene.SecondsUntilDue(), std::numeric_limits<double>::infinity());
    // Input waiting for the frame.
    scene.GetInput().QueueKey('x');
    EXPECT_EQ(scene.SkipIdleFrames(100, kFrame), 0);
    scene.Step(kFrame);
    // A routine waiting a frame.
    RoutineHandle oneFrame = host.StartCoroutine([]() -> Routine { co_await NextFrame{}; }());
    EXPECT_EQ(scene.SkipIdleFrames(100, kFrame), 0);
    scene.Step(kFrame);
    EXPECT_FALSE(oneFrame.IsRunning());
    // A component that keeps the clock itself asks for each frame, or for a moment.
    scene.KeepAwake();
    EXPECT_EQ(scene.SkipIdleFrames(100, kFrame), 0);
    scene.Step(kFrame);
    const double now = scene.time.unscaledTime;
    scene.WakeAt(now + 0.5);
    EXPECT_NEAR(scene.SecondsUntilDue(), 0.5, 1e-9);
    const int passed = scene.SkipIdleFrames(100, kFrame);
    EXPECT_EQ(passed, 29);  // the 30th frame reaches the moment and is stepped
    EXPECT_LT(scene.time.unscaledTime, now + 0.5);
    // The request lasted one frame: once stepped, only input can wake the scene.
    scene.Step(kFrame);
    EXPECT_EQ(scene.SkipIdleFrames(100, kFrame), 100);
}
