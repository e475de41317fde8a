// The checks the soak and the monkey lean on must be able to fail: each
// fault here is put into a real board on purpose, and the invariant must
// name it; and a fault put in during a run is caught on the frame after.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "platform/headless/TempFolder.h"
#include "rules/TypeAction.h"
#include "support/BoardInvariant.h"
#include "support/GameMonkey.h"
#include "support/GameTestScene.h"
#include "support/WholeGame.h"

using namespace pawpath;

namespace {

// A level-2 board (rows close up toward column 1) after one pair at (5, 3)
// and (5, 4): the tiles of row 5 from column 5 on have slid two cells left.
struct SlidBoard {
    SlidBoard() {
        s.StartLevel(2);
        s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}, {{1, 1}, 'b'}, {{1, 2}, 'b'}}));
        s.TapPair({5, 3}, {5, 4});
        s.h.StepSeconds(0.5);
    }
    GameTestScene s;
};

struct Fault {
    const char* what;
    std::function<void(GameTestScene&)> put;
    const char* named;  // a part of the message that must name the fault
};

}  // namespace

TEST(InvariantFault, EachFaultPutInIsNamed) {
    const Fault faults[] = {
        {"a tile record left stale after a slide",
         [](GameTestScene& s) { s.TileAt({5, 5}).SetValue(5, 7); }, "thinks it is in"},
        {"a cell emptied in the map under a live tile",
         [](GameTestScene& s) { s.Rules().map(2, 2) = false; }, "map says false"},
        {"a removed cell still occupied",
         [](GameTestScene& s) { s.Rules().map(5, 9) = true; }, "the tile is dead"},
        {"one tile object in two cells",
         [](GameTestScene& s) { s.Board().listTileScript(5, 9) = s.Board().listTileScript(5, 8); }, "two cells"},
        {"a ring cell holding a tile",
         [](GameTestScene& s) { s.Board().listTileScript(0, 0) = &s.TileAt({2, 2}); }, "ring cell"},
        {"a kind left an odd number of times",
         [](GameTestScene& s) { s.TileAt({1, 1}).index = 3; }, "can never be paired"},
        {"a live tile hidden",
         [](GameTestScene& s) { s.TileAt({6, 6}).GetGameObject().SetActive(false); }, "is hidden"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        SlidBoard b;
        ASSERT_TRUE(BoardAgrees(b.s.Board(), b.s.Rules()) && EveryKindPairs(b.s.Board(), b.s.Rules()))
            << "the board agrees before the fault";
        f.put(b.s);
        ::testing::AssertionResult result = BoardAgrees(b.s.Board(), b.s.Rules());
        if (result) result = EveryKindPairs(b.s.Board(), b.s.Rules());
        ASSERT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find(f.named), std::string::npos) << result.message();
    }
}

TEST(InvariantFault, AWholeGameCatchesAStaleRecordOnTheNextFrame) {
    platform::TempFolder folder("pawpath-whole");
    WholeGame g(folder.Path(), 5, true);
    g.game.StartLevel(2);
    TypeAction& rules = *g.game.typeAction;
    // Play pairs until one makes a tile slide, then leave that tile's record
    // where it stood before the slide.
    for (int pair = 0; pair < 72; ++pair) {
        ASSERT_TRUE(g.Frames(30));
        ASSERT_TRUE(rules.CheckIsAvailable() && rules.HINT_POS0 && rules.HINT_POS1);
        const Vec2 second = *rules.HINT_POS1;
        ASSERT_TRUE(g.TapCell(*rules.HINT_POS0));
        ASSERT_TRUE(g.TapCell(second));
        Tile* moving = nullptr;
        for (int r = 1; r <= 16 && !moving; ++r) {
            for (int c = 1; c <= 9; ++c) {
                Tile* t = g.game.cubeCreater->listTileScript(r, c);
                if (t->isMoving && !t->isDie()) moving = t;
            }
        }
        if (!moving) continue;
        const long frame = g.framesStepped;
        moving->SetValue(moving->row, moving->col + 1 <= 9 ? moving->col + 1 : moving->col - 1);
        EXPECT_FALSE(g.Frame());
        EXPECT_NE(g.GetFault().find("frame " + std::to_string(frame + 1) + ": "), std::string::npos) << g.GetFault();
        EXPECT_NE(g.GetFault().find("thinks it is in"), std::string::npos) << g.GetFault();
        return;
    }
    FAIL() << "no pair of a level 2 made a tile slide";
}

TEST(InvariantFault, TheMonkeyStopsAtAFaultPutInMidRun) {
    GameMonkey monkey(8);
    int actions = 0;
    monkey.afterAction = [&actions](WholeGame& g) {
        // Well into the run, a kind changes under one live tile.
        if (++actions != 300) return;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                Tile* t = g.game.cubeCreater->listTileScript(r, c);
                if (!t->isDie()) {
                    t->index = (t->index + 1) % 60;
                    return;
                }
            }
        }
    };
    EXPECT_FALSE(monkey.Run(20 * 60.0));
    EXPECT_NE(monkey.GetFault().find("can never be paired"), std::string::npos) << monkey.GetFault();
    EXPECT_EQ(actions, 300) << "the monkey went on after the fault";
}
