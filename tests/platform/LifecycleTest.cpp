/*
 * Checks the order of lifecycle callbacks as objects are created, hidden and shown. A logging
 * component appends a line for each callback to the test's log, and an endless routine adds ticks
 * to the same log. The tests change active flags, step the scene and compare the whole log, so a
 * missing, extra or misplaced callback fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routine/RoutineWaits.h"
#include "platform/Scene.h"

using namespace pawpath::platform;

namespace {

using Log = std::vector<std::string>;

struct Logger : Component {
    explicit Logger(Log& log) : log(log) {}
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void OnDisable() override { Write("OnDisable"); }
    // The object's name goes in front because several loggers share one log, which then shows the
    // order between objects too.
    void Write(const std::string& what) { log.push_back(GetGameObject().name + " " + what); }
    Log& log;
};

// Never returns, so it ends only by being stopped; each resume writes one more tick.
Routine Ticker(Log& log) {
    for (;;) {
        log.push_back("tick");
        co_await NextFrame{};
    }
}

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(Lifecycle, AwakeThenOnEnableAtCreationThenStartBeforeFirstUpdate) {
    Scene scene;
    Log log;
    scene.CreateObject("a").AddComponent<Logger>(log);
    EXPECT_EQ(log, (Log{"a Awake", "a OnEnable"}));
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"a Awake", "a OnEnable", "a Start", "a Update", "a Update"}));
}

TEST(Lifecycle, ComponentOnHiddenObjectWakesOnlyWhenShown) {
    Scene scene;
    Log log;
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    scene.CreateObject("child", &parent).AddComponent<Logger>(log);
    scene.Step(kFrame);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"child Awake", "child OnEnable", "child Start", "child Update"}));
}

TEST(Lifecycle, HidingParentDisablesChildrenAndStopsTheirRoutines) {
    Scene scene;
    Log log;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    GameObject& grandchild = scene.CreateObject("grandchild", &child);
    Logger& childLogger = child.AddComponent<Logger>(log);
    grandchild.AddComponent<Logger>(log);
    scene.Step(kFrame);
    RoutineHandle ticking = childLogger.StartCoroutine(Ticker(log));
    // Drops the first frame's callbacks and any tick already written, so the next check sees only
    // what hiding causes.
    log.clear();

    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"child OnDisable", "grandchild OnDisable"}));
    EXPECT_FALSE(grandchild.IsActiveInHierarchy());
    // Hiding an ancestor leaves the object's own flag alone, which is how it can come back with
    // the parent.
    EXPECT_TRUE(grandchild.IsActiveSelf());
    EXPECT_FALSE(ticking.IsRunning());

    log.clear();
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_TRUE(log.empty()) << "no Update and no routine step while hidden";

    parent.SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"child OnEnable", "grandchild OnEnable", "child Update", "grandchild Update"}))
        << "showing again enables without a second Awake or Start, and the stopped routine stays stopped";
}

TEST(Lifecycle, ChildHiddenByItselfStaysHiddenWhenParentReturns) {
    Scene scene;
    Log log;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Logger>(log);
    child.SetActive(false);
    parent.SetActive(false);
    // The child's own flag is still off, so this adds no OnEnable. The single OnDisable also shows
    // that hiding the parent of a hidden child does not disable it again.
    parent.SetActive(true);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(log, (Log{"child Awake", "child OnEnable", "child OnDisable"}));
}
