/*
 * Drives routines by hand, stepping the scene a sixtieth of a second at a time, and reads from a
 * log how far each has got. For the waiting routine one entry means it is still waiting and two
 * mean it has gone on. The tests cover starting, waiting, time scale, stopping and nesting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routine/RoutineWaits.h"
#include "platform/Scene.h"

using namespace pawpath::platform;

namespace {

struct Host : Component {};

constexpr double kFrame = 1.0 / 60.0;

// The log is held by reference across the wait, so it must still exist whenever the routine is
// resumed.
Routine WaitThenWrite(std::vector<std::string>& log, double seconds, bool real) {
    log.push_back("first");
    if (real) co_await WaitForRealSeconds{seconds};
    else co_await WaitForSeconds{seconds};
    log.push_back("after");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-1");
    co_await NextFrame{};
    log.push_back("child-2");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-1");
    co_await Child(log);
    log.push_back("parent-2");
    co_await NextFrame{};
    log.push_back("parent-3");
}

}  // namespace

TEST(Routine, FirstStepRunsBeforeStartReturns) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartCoroutine(WaitThenWrite(log, 0.25, false));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(Routine, QuarterSecondEndsInFirstFrameThatReachesIt) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartCoroutine(WaitThenWrite(log, 0.25, false));
    int frames = 0;
    // The bound of 100 frames turns a wait that does not end into a failed check instead of a
    // hang. At 60 frames a second, 0.25 seconds is 15 steps.
    while (log.size() < 2 && frames < 100) {
        scene.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
}

TEST(Routine, TimeScaleZeroFreezesScaledButNotRealWaits) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    scene.time.timeScale = 0.0f;
    std::vector<std::string> scaled, real;
    host.StartCoroutine(WaitThenWrite(scaled, 0.25, false));
    host.StartCoroutine(WaitThenWrite(real, 0.25, true));
    for (int i = 0; i < 120; ++i) scene.Step(kFrame);
    EXPECT_EQ(scaled.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
}

TEST(Routine, StoppedOrDisabledRoutinesWriteNothingMore) {
    for (const bool viaDisable : {false, true}) {
        Scene scene;
        GameObject& parent = scene.CreateObject("parent");
        Host& host = scene.CreateObject("host", &parent).AddComponent<Host>();
        std::vector<std::string> log;
        RoutineHandle handle = host.StartCoroutine(WaitThenWrite(log, 0.1, false));
        EXPECT_TRUE(handle.IsRunning());
        // Both ways must end the routine at once, before any step; hiding the parent reaches it
        // down through the hierarchy. The 30 steps then cover 0.5 seconds, well past the 0.1 wait.
        if (viaDisable) parent.SetActive(false);
        else handle.Stop();
        EXPECT_FALSE(handle.IsRunning());
        for (int i = 0; i < 30; ++i) scene.Step(kFrame);
        EXPECT_EQ(log, std::vector<std::string>{"first"}) << (viaDisable ? "disable" : "stop");
        EXPECT_EQ(scene.GetRoutines().RunningCount(), 0u);
    }
}

TEST(Routine, ParentResumesRightAfterChildEnds) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-1", "child-1"}));
    scene.Step(kFrame);
    // In this one step the child ends and the parent runs on to its own wait, with no frame lost
    // between them.
    EXPECT_EQ(log, (std::vector<std::string>{"parent-1", "child-1", "child-2", "parent-2"}));
    scene.Step(kFrame);
    EXPECT_EQ(log.back(), "parent-3");
}
