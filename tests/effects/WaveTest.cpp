// The wave that brings each new board in: taps stay closed until every tile
// rests at home, whichever pattern runs and however the wave ends; the
// serpentine orders; the stored counter that picks the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/TypeWater.h"
#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "rules/TypeAction.h"
#include "support/GameTestScene.h"

using namespace pawpath;
using platform::Vector3;

namespace {

GameTuning WithWave() { return GameTuning{}; }

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Every tile of the board at its cell's position and at rest size; the
// first one that is not, or an empty text.
std::string FirstTileAway(const GameTestScene& s) {
    const CuberCreater& board = s.Board();
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const platform::Transform& t = board.listTileScript(r, c)->GetTransform();
            if (!Same(t.localPosition, Vector3(board.listPos(r, c), 0.0f)) || !Same(t.localScale, TypeWater::RestScale())) {
                return "tile " + Vec2(r, c).Print();
            }
        }
    }
    return "";
}

// Steps until the taps open, checking every frame that they are closed while
// any tile is away from home. Returns the frames it took.
int StepUntilTapsOpen(GameTestScene& s, int maxFrames = 600) {
    int frames = 0;
    while (!MainState::allowButton && frames < maxFrames) {
        s.h.StepFrame();
        ++frames;
        if (MainState::allowButton) {
            EXPECT_EQ(FirstTileAway(s), "") << "taps opened at frame " << frames;
        }
    }
    return frames;
}

}  // namespace

TEST(Wave, EveryPatternKeepsTapsClosedUntilEveryTileRestsAtHome) {
    for (int pattern = 0; pattern < TypeWater::kPatternCount; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        GameTestScene s(5, WithWave());
        Settings::SetTypeMove(pattern);
        s.StartLevel(1);
        EXPECT_FALSE(MainState::allowButton);
        s.h.StepFrame();
        EXPECT_NE(FirstTileAway(s), "") << "the wave shows nothing";
        if (pattern == 6) {
            // Sent away along the view axis, the last row shows as small.
            EXPECT_LT(s.TileAt(Vec2(16, 5)).GetTransform().localScale.x, 0.5f * TypeWater::RestScale().x);
        }
        // A tap on a tile still coming in is not taken.
        s.TapCell(Vec2(1, 1));
        EXPECT_FALSE(s.Rules().pos1.has_value());

        const int frames = StepUntilTapsOpen(s);
        ASSERT_TRUE(MainState::allowButton) << "the wave never ended";
        EXPECT_GT(frames, 2);
        EXPECT_TRUE(s.h.application.HasLogged("tile wave over, taps open"));
        s.TapCell(Vec2(1, 1));
        EXPECT_EQ(s.Rules().pos1, Vec2(1, 1));
    }
}

TEST(Wave, AWaveEndedEarlyPutsEveryTileHomeAndNeverReopensTapsClosedAfterIt) {
    struct Case {
        const char* name;
        std::function<void(GameTestScene&)> interrupt;
        bool tapsOpenAfter;  // a new board's own wave opens them; nothing else may
    };
    const std::vector<Case> cases = {
        {"a new level replaces the wave", [](GameTestScene& s) { s.StartLevel(2); }, true},
        {"a second wave on the same board", [](GameTestScene& s) { s.game.typeWater->AnimationTile(); }, true},
        {"the level is lost", [](GameTestScene& s) { s.game.lostScript->GameOver(); }, false},
        {"back to the level select screen", [](GameTestScene& s) { s.game.mainCanvas->Reset(false, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestScene s(8, WithWave());
        Settings::SetTypeMove(6);  // the longest: its rows land over two seconds
        s.StartLevel(1);
        s.h.StepSeconds(0.5);
        ASSERT_FALSE(MainState::allowButton);
        c.interrupt(s);
        if (!c.tapsOpenAfter) {
            s.h.StepFrame();
            EXPECT_EQ(FirstTileAway(s), "") << "a stopped wave left tiles away";
            s.h.StepSeconds(4.0);
            EXPECT_FALSE(MainState::allowButton);
            EXPECT_FALSE(s.game.typeWater->IsRunning());
            continue;
        }
        StepUntilTapsOpen(s);
        EXPECT_TRUE(MainState::allowButton);
        // Nothing of the first wave moves a tile after the second has ended.
        s.h.StepSeconds(3.0);
        EXPECT_EQ(FirstTileAway(s), "");
    }
}

TEST(Wave, SerpentineOrdersOnASmallBoard) {
    struct Case {
        int pattern;
        std::vector<Vec2> order;
    };
    // Two inner rows, three inner columns. Rows and columns with an odd
    // index run backwards.
    const std::vector<Case> cases = {
        {4, {Vec2(1, 3), Vec2(1, 2), Vec2(1, 1), Vec2(2, 1), Vec2(2, 2), Vec2(2, 3)}},
        {5, {Vec2(2, 1), Vec2(1, 1), Vec2(1, 2), Vec2(2, 2), Vec2(2, 3), Vec2(1, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        platform::HeadlessHarness h;
        TypeWater& wave = h.scene.CreateObject("TypeWater").AddComponent<TypeWater>();
        wave.setAllowButton = [](bool allow) { MainState::allowButton = allow; };  // as the scene wires it
        wave.numberRow = 4;
        wave.numberCol = 5;
        wave.listTile = Grid<platform::GameObject*>(4, 5, nullptr);
        wave.listPost = Grid<Vector3>(4, 5);
        for (int r = 1; r <= 2; ++r) {
            for (int col = 1; col <= 3; ++col) {
                platform::GameObject& tile = h.scene.CreateObject("tile");
                tile.transform.localScale = TypeWater::RestScale();
                wave.listTile(r, col) = &tile;
                wave.listPost(r, col) = Vector3(static_cast<float>(r), static_cast<float>(col), 0.0f);
            }
        }
        h.StepFrame();  // a frame has passed, so a tween started now moves at once
        MainState::allowButton = false;
        wave.Play(c.pattern);

        // Each group's wait is shorter than a frame: one tile begins to grow per frame.
        std::vector<Vec2> begun;
        for (int frame = 0; frame < 10 && begun.size() < 6; ++frame) {
            std::vector<Vec2> now;
            for (int r = 1; r <= 2; ++r) {
                for (int col = 1; col <= 3; ++col) {
                    const Vec2 cell(r, col);
                    const bool growing = wave.listTile(r, col)->transform.localScale.x > 0.0f;
                    if (growing && std::find(begun.begin(), begun.end(), cell) == begun.end()) now.push_back(cell);
                }
            }
            ASSERT_LE(now.size(), 1u) << "two tiles began in one frame";
            begun.insert(begun.end(), now.begin(), now.end());
            h.StepFrame();
        }
        EXPECT_EQ(begun, c.order);
        h.StepSeconds(1.5);
        EXPECT_TRUE(MainState::allowButton);
        EXPECT_TRUE(Same(wave.listTile(2, 3)->transform.localScale, TypeWater::RestScale()));
    }
}

TEST(Wave, TheStoredCounterCyclesThroughEightValuesAndPicksThePattern) {
    GameTestScene s(2, WithWave());
    s.StartLevel(1);
    Settings::SetTypeMove(5);
    std::vector<int> stored;
    for (int k = 0; k < 8; ++k) {
        s.game.typeWater->AnimationTile();
        stored.push_back(Settings::GetTypeMove());
        s.h.StepFrame();
    }
    EXPECT_EQ(stored, (std::vector<int>{6, 7, 0, 1, 2, 3, 4, 5}));

    // The value before the advance picks the pattern: 4 starts every tile
    // at no size at all. A damaged value starts the cycle over.
    Settings::SetTypeMove(4);
    s.game.typeWater->AnimationTile();
    EXPECT_EQ(s.TileAt(Vec2(9, 5)).GetTransform().localScale.x, 0.0f);
    Settings::SetTypeMove(42);
    s.game.typeWater->AnimationTile();
    EXPECT_EQ(Settings::GetTypeMove(), 1);
    EXPECT_EQ(s.TileAt(Vec2(9, 5)).GetTransform().localScale.x, TypeWater::RestScale().x);
}
