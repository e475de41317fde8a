/*
 * Slides a single tile through a scene stepped at 60 frames a second and checks where it stands
 * and whether it still counts as moving. MovingToPos starts a slide, the scene's steps carry it
 * through a pause and a glide, and isMoving turns false at the end; Run counts the frames up to
 * that point. The tests also cut in on a slide with a second target, a stopped clock and Reset.
 */
#include <gtest/gtest.h>

#include "board/Tile.h"
#include "board/TilePrefab.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

using namespace pawpath;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct OneTile {
    OneTile() {
        TilePrefab prefab;
        prefab.speedMove = 6.0f;
        prefab.waiterTimeToMove = 0.25f;
        tile = prefab.Make(scene, nullptr).GetComponent<Tile>();
    }
    Vector3 At() const { return tile->GetTransform().GetPosition(); }
    // Frames until the slide is over.
    int Run(int limit = 600) {
        int frames = 0;
        // The limit of 600 frames, ten seconds, keeps a slide that does not end from hanging the
        // test.
        while (tile->isMoving && frames < limit) {
            scene.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    platform::Scene scene;
    Tile* tile = nullptr;
};

}  // namespace

TEST(TileSlide, WaitsThenGlidesAtItsSpeedAndEndsExactlyOnTheTarget) {
    OneTile t;
    t.tile->MovingToPos({3.0f, 0.0f});
    EXPECT_TRUE(t.tile->isMoving);
    // Held still for the pause: 0.25 s is 15 frames.
    for (int i = 0; i < 14; ++i) t.scene.Step(kFrame);
    EXPECT_EQ(t.At(), Vector3(0, 0, 0));
    // The fifteenth step ends the pause and already moves the tile.
    t.scene.Step(kFrame);
    EXPECT_GT(t.At().x, 0.0f);
    EXPECT_LT(t.At().x, 3.0f);
    // 3 units at 6 a second: half a second of glide, one frame more to settle.
    const int frames = t.Run();
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FALSE(t.tile->isMoving);
    EXPECT_EQ(t.At(), Vector3(3, 0, 0));
}

TEST(TileSlide, SecondTargetWinsAndZeroLengthEndsAfterThePause) {
    OneTile t;
    t.tile->MovingToPos({3.0f, 0.0f});
    for (int i = 0; i < 20; ++i) t.scene.Step(kFrame);
    // Twenty frames are the pause and a few frames of glide at 0.1 units each, well short of 3.
    const Vector3 reached = t.At();
    ASSERT_GT(reached.x, 0.0f);
    t.tile->MovingToPos({0.0f, 2.0f});
    // The new slide pauses where the old one stopped.
    for (int i = 0; i < 10; ++i) t.scene.Step(kFrame);
    EXPECT_EQ(t.At(), reached);
    EXPECT_TRUE(t.tile->isMoving);
    t.Run();
    EXPECT_EQ(t.At(), Vector3(0, 2, 0));

    // The target is where the tile already stands, so the 15 frames of pause are the whole slide.
    t.tile->MovingToPos({0.0f, 2.0f});
    EXPECT_EQ(t.Run(), 15);
    EXPECT_EQ(t.At(), Vector3(0, 2, 0));
}

TEST(TileSlide, PausedGameHoldsTheSlideAndResetCancelsIt) {
    OneTile t;
    t.tile->MovingToPos({3.0f, 0.0f});
    for (int i = 0; i < 20; ++i) t.scene.Step(kFrame);
    const Vector3 reached = t.At();
    t.scene.time.timeScale = 0.0f;
    // A second of frames at time scale 0 adds no scaled time, so the slide neither moves nor ends.
    for (int i = 0; i < 60; ++i) t.scene.Step(kFrame);
    EXPECT_EQ(t.At(), reached);
    EXPECT_TRUE(t.tile->isMoving);
    t.scene.time.timeScale = 1.0f;

    // Dead, hidden and in mid-slide: Reset has to undo all three.
    t.tile->SetDie();
    t.tile->GetGameObject().SetActive(false);
    t.tile->Reset();
    EXPECT_TRUE(t.tile->GetGameObject().IsActiveSelf());
    EXPECT_EQ(t.tile->State, Tile::state::free);
    EXPECT_FALSE(t.tile->isMoving);
    t.tile->MovingToPos({3.0f, 0.0f});
    for (int i = 0; i < 20; ++i) t.scene.Step(kFrame);
    t.tile->Reset();
    // Moved after the Reset, the tile would be pulled away from (1, 1) within these 60 frames if
    // the slide were still running.
    t.tile->GetTransform().SetPosition({1, 1, 0});
    for (int i = 0; i < 60; ++i) t.scene.Step(kFrame);
    EXPECT_EQ(t.At(), Vector3(1, 1, 0));
}
