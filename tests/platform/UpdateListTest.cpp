// The scene's update list: a frame updates the enabled components with an
// Update, in creation order, and changes made during a frame take effect as
// the rules of a frame say.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace pawpath::platform;

namespace {

using Log = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60.0;

// Writes its name on each Update and then runs what the test asks of it.
struct Worker : Component {
    explicit Worker(Log& log) : log(log) {}
    void Start() override { log.push_back(GetGameObject().name + " Start"); }
    void Update() override {
        log.push_back(GetGameObject().name);
        if (onUpdate) onUpdate();
    }
    Log& log;
    std::function<void()> onUpdate;
};

struct Idle : Component {};

struct ThreeWorkers : ::testing::Test {
    void SetUp() override {
        a = &scene.CreateObject("a").AddComponent<Worker>(log);
        b = &scene.CreateObject("b").AddComponent<Worker>(log);
        c = &scene.CreateObject("c").AddComponent<Worker>(log);
        scene.Step(kFrame);
        log.clear();
    }
    Log Frame() {
        log.clear();
        scene.Step(kFrame);
        return log;
    }
    Scene scene;
    Log log;
    Worker* a = nullptr;
    Worker* b = nullptr;
    Worker* c = nullptr;
};

}  // namespace

TEST_F(ThreeWorkers, OneDisabledMidFrameIsNotUpdatedAfterwards) {
    a->onUpdate = [&] { c->GetGameObject().SetActive(false); };
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    // Disabling itself ends its own updates from the next frame on.
    b->onUpdate = [&] { b->GetGameObject().SetActive(false); };
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    EXPECT_EQ(Frame(), (Log{"a"}));
}

TEST_F(ThreeWorkers, OneEnabledMidFrameIsUpdatedFromTheNextFrameInCreationOrder) {
    c->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Log{"a"}));
    a->onUpdate = [&] {
        c->GetGameObject().SetActive(true);
        b->GetGameObject().SetActive(true);
    };
    EXPECT_EQ(Frame(), (Log{"a"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
}

TEST_F(ThreeWorkers, HiddenAndShownBetweenFramesKeepsItsPlaceAndIsUpdatedOnce) {
    b->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Log{"a", "c"}));
    b->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
}

TEST_F(ThreeWorkers, ReparentingUnderAHiddenObjectStopsUpdatesAndBackStartsThem) {
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    b->GetGameObject().SetParent(&hidden);
    EXPECT_FALSE(b->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(Frame(), (Log{"a", "c"}));
    b->GetGameObject().SetParent(nullptr);
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
}

TEST_F(ThreeWorkers, ComponentMadeDuringUpdateStartsAndUpdatesTheNextFrame) {
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        scene.CreateObject("d").AddComponent<Worker>(log);
    };
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
    EXPECT_EQ(Frame(), (Log{"d Start", "a", "b", "c", "d"}));
}

TEST(UpdateList, AFrameVisitsOnlyWhatWorks) {
    Scene scene;
    Log log;
    // Many objects whose components have nothing to do each frame, some of
    // them hidden before they ever start.
    for (int i = 0; i < 50; ++i) scene.CreateObject("idle").AddComponent<Idle>();
    GameObject& hiddenParent = scene.CreateObject("hidden");
    hiddenParent.SetActive(false);
    for (int i = 0; i < 50; ++i) scene.CreateObject("waiting", &hiddenParent).AddComponent<Worker>(log);
    scene.CreateObject("w").AddComponent<Worker>(log);
    EXPECT_EQ(scene.StartingCount(), 51u);  // the hidden ones wait until shown, outside the list
    scene.Step(kFrame);
    EXPECT_EQ(scene.StartingCount(), 0u);
    EXPECT_EQ(scene.UpdatingCount(), 1u);  // the default Update left the list after its first frame
    EXPECT_EQ(log, (Log{"w Start", "w"}));

    hiddenParent.SetActive(true);
    EXPECT_EQ(scene.StartingCount(), 50u);
    scene.Step(kFrame);
    EXPECT_EQ(scene.StartingCount(), 0u);
    EXPECT_EQ(scene.UpdatingCount(), 51u);
    hiddenParent.SetActive(false);
    scene.Step(kFrame);
    EXPECT_EQ(scene.UpdatingCount(), 1u);
}

TEST(UpdateList, StartHidingItsObjectHoldsItsUpdatesUntilShown) {
    Scene scene;
    Log log;
    Worker& w = scene.CreateObject("w").AddComponent<Worker>(log);
    struct HidesOnStart : Component {
        GameObject* target = nullptr;
        void Start() override { target->SetActive(false); }
    };
    scene.CreateObject("h").AddComponent<HidesOnStart>().target = &w.GetGameObject();
    // "h" starts after "w" in the same pass and hides it before any Update runs.
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"w Start"}));
    w.GetGameObject().SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"w Start", "w"}));
}
