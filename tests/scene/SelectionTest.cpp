// Taps on tiles through the real input path: selection, refusal, removal
// with its sounds, line and markers, and the win on the last pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/MainState.h"
#include "platform/render/Camera.h"
#include "support/BoardInvariant.h"
#include "support/GameTestScene.h"
#include "platform/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "rules/FaceCrt.h"
#include "rules/LineControl.h"
#include "rules/TypeAction.h"

using namespace pawpath;
using Sounds = std::vector<std::string>;

namespace {

// On a full board two tiles join only side by side or along an outer line.
// a: neighbours in a row.  b, c: neighbours of different kinds.  d: one kind
// with no path.  e: row 1, joined through the ring above it.
const BoardPicture kBoard = WithCells(FullBoard(), {{{5, 3}, 'a'},
                                                    {{5, 4}, 'a'},
                                                    {{8, 2}, 'b'},
                                                    {{8, 3}, 'c'},
                                                    {{10, 4}, 'd'},
                                                    {{12, 6}, 'd'},
                                                    {{1, 2}, 'e'},
                                                    {{1, 8}, 'e'}});

class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartLevel(1);  // movement type 1: nothing slides after a removal
        s.LoadBoard(kBoard);
        s.ClearSounds();
    }

    bool Hidden(const platform::GameObject* marker) const {
        return marker->transform.GetPosition() == FaceCrt::hiddenPosition;
    }
    const platform::LineRenderer& Line() const { return *s.game.lineCtr->line; }

    GameTestScene s;
};

}  // namespace

TEST_F(Selection, TapSelectsWithMarkerAndSoundAndTapAgainDeselectsSilently) {
    const Vec2 a(5, 3);
    s.TapCell(a);
    EXPECT_EQ(s.Rules().pos1, a);
    EXPECT_EQ(s.TileAt(a).State, Tile::state::selecting);
    EXPECT_EQ(s.game.faceCrt->select1->transform.GetPosition(), s.WorldOf(a));
    EXPECT_EQ(s.Sounds(), Sounds{"pick"});

    s.TapCell(a);
    EXPECT_FALSE(s.Rules().pos1);
    EXPECT_EQ(s.TileAt(a).State, Tile::state::free);
    EXPECT_TRUE(Hidden(s.game.faceCrt->select1));
    EXPECT_EQ(s.Sounds(), Sounds{"pick"});
}

TEST_F(Selection, RefusedPairsAreHeardAndLeaveNothingSelected) {
    struct Case {
        const char* what;
        Vec2 first, second;
    };
    for (const Case& c : {Case{"neighbours of different kinds", {8, 2}, {8, 3}},
                          Case{"one kind with no path", {10, 4}, {12, 6}}}) {
        SCOPED_TRACE(c.what);
        s.ClearSounds();
        s.TapPair(c.first, c.second);
        EXPECT_EQ(s.Sounds(), (Sounds{"pick", "refused"}));
        EXPECT_FALSE(s.Rules().pos1);
        EXPECT_FALSE(s.Rules().pos2);
        EXPECT_EQ(s.TileAt(c.first).State, Tile::state::free);
        EXPECT_EQ(s.TileAt(c.second).State, Tile::state::free);
        EXPECT_TRUE(s.Rules().map[c.first] && s.Rules().map[c.second]);
        EXPECT_TRUE(Hidden(s.game.faceCrt->select1));
        EXPECT_TRUE(Hidden(s.game.faceCrt->select2));
        EXPECT_FALSE(Line().enabled);
    }
}

TEST_F(Selection, RemovalPlaysItsSoundsDrawsTheLineAndHidesThePairAQuarterSecondLater) {
    const Vec2 a(5, 3), b(5, 4);
    s.game.AskHint();  // a hint on screen, to see the removal take it away
    ASSERT_TRUE(s.Rules().found0);
    s.ClearSounds();

    s.TapPair(a, b);
    // The second pick marker, then the match: all in the second tap.
    EXPECT_EQ(s.Sounds(), (Sounds{"pick", "pick", "match"}));
    EXPECT_EQ(s.game.faceCrt->select2->transform.GetPosition(), s.WorldOf(b));
    EXPECT_TRUE(s.TileAt(a).isDie() && s.TileAt(b).isDie());
    EXPECT_FALSE(s.Rules().map[a] || s.Rules().map[b]);
    EXPECT_FALSE(s.Rules().found0);
    EXPECT_TRUE(Hidden(s.game.faceCrt->find1) && Hidden(s.game.faceCrt->find2));
    ASSERT_TRUE(Line().enabled);
    ASSERT_EQ(Line().GetPositionCount(), 2);
    EXPECT_EQ(Line().GetPosition(0), platform::Vector3(s.Rules().ScreenPos(a), -1.0f));
    EXPECT_EQ(Line().GetPosition(1), platform::Vector3(s.Rules().ScreenPos(b), -1.0f));
    // Still drawn, dying, until the quarter second is over.
    EXPECT_TRUE(s.TileAt(a).GetGameObject().IsActiveSelf());
    EXPECT_EQ(s.Rules().number, 0);

    // The removal began in the frame of the second press; the tap's release
    // was one frame later.
    int frames = 1;
    while (s.TileAt(a).GetGameObject().IsActiveSelf() && frames < 60) {
        EXPECT_TRUE(Line().enabled) << "frame " << frames;
        s.h.StepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 15);  // 0.25 s at 60 frames a second
    EXPECT_FALSE(s.TileAt(b).GetGameObject().IsActiveSelf());
    EXPECT_FALSE(Line().enabled);
    EXPECT_TRUE(Hidden(s.game.faceCrt->select1) && Hidden(s.game.faceCrt->select2));
    EXPECT_EQ(s.Rules().number, 1);
    EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
}

TEST_F(Selection, PathThroughTheRingIsDrawnThroughItsCornersOnTheBorderOfTheView) {
    const Vec2 a(1, 2), b(1, 8);
    s.TapPair(a, b);
    ASSERT_TRUE(Line().enabled);
    ASSERT_EQ(Line().GetPositionCount(), 4);
    // (1,2) up into ring row 0, along it, down to (1,8); the ring row lies
    // outside the view rectangle, so its corners are drawn on the border.
    const float border = s.Rules().rectView.x;
    const platform::Vector2 from = s.Rules().ScreenPos(a), to = s.Rules().ScreenPos(b);
    EXPECT_LT(s.Rules().ScreenPos(Vec2(0, 2)).x, border);
    EXPECT_EQ(Line().GetPosition(0), platform::Vector3(from, -1.0f));
    EXPECT_EQ(Line().GetPosition(1), platform::Vector3(border, from.y, -1.0f));
    EXPECT_EQ(Line().GetPosition(2), platform::Vector3(border, to.y, -1.0f));
    EXPECT_EQ(Line().GetPosition(3), platform::Vector3(to, -1.0f));
}

TEST_F(Selection, LastPairWinsAfterTheQuarterSecondWithoutAnotherMoveTest) {
    BoardPicture two;
    two.fill(".........");
    two[6] = "..x...x..";
    s.LoadBoard(two);
    s.Rules().tcount = -1;  // the availability test would count tiles here
    s.TapPair({7, 3}, {7, 7});
    EXPECT_FALSE(s.Rules().isGameOver);
    EXPECT_EQ(MainState::state, MainState::State::Ingame);

    s.h.StepSeconds(0.25);
    EXPECT_TRUE(s.Rules().isGameOver);
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
    EXPECT_EQ(s.Rules().number, s.Rules().winValue);
    EXPECT_EQ(s.h.audio.CountPlayed("win"), 1);
    EXPECT_EQ(s.Rules().tcount, -1);
}

TEST_F(Selection, TapDuringTheQuarterSecondSelectsAndTheRemovalOnlyHidesItsMarker) {
    const Vec2 c(8, 3), d(10, 4);
    s.TapPair({5, 3}, {5, 4});
    s.TapCell(c);
    EXPECT_EQ(s.Rules().pos1, c);
    s.h.StepSeconds(0.25);
    // The removal's second step hides both pick markers, but the tile stays picked.
    EXPECT_TRUE(Hidden(s.game.faceCrt->select1));
    EXPECT_EQ(s.Rules().pos1, c);
    EXPECT_EQ(s.TileAt(c).State, Tile::state::selecting);
    s.ClearSounds();
    s.TapCell(d);
    EXPECT_EQ(s.Sounds(), Sounds{"refused"});
    EXPECT_FALSE(s.Rules().pos1);
    EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
}

// Each gate, closed, makes a tap on a live tile change nothing at all.
TEST_F(Selection, ClosedGatesDropTapsSilently) {
    struct Gate {
        const char* what;
        void (*close)(GameTestScene&);
    };
    const Gate gates[] = {
        {"taps not allowed (a panel is open)", [](GameTestScene&) { MainState::allowButton = false; }},
        {"not in play", [](GameTestScene&) { MainState::state = MainState::State::Home; }},
        {"the rules are paused", [](GameTestScene& g) { g.Rules().isPause = true; }},
        {"the level is over", [](GameTestScene& g) { g.Rules().isGameOver = true; }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.what);
        GameTestScene g;
        g.StartLevel(1);
        g.LoadBoard(kBoard);
        g.ClearSounds();
        gate.close(g);
        g.TapCell({5, 3});
        EXPECT_FALSE(g.Rules().pos1);
        EXPECT_EQ(g.TileAt({5, 3}).State, Tile::state::free);
        EXPECT_TRUE(g.Sounds().empty());
    }
}

TEST_F(Selection, TapOnADyingTileDoesNothing) {
    s.TapPair({5, 3}, {5, 4});
    s.ClearSounds();
    s.TapCell({5, 3});  // still drawn for the quarter second, but removed
    EXPECT_FALSE(s.Rules().pos1);
    EXPECT_TRUE(s.Sounds().empty());
}

TEST(SlidingTile, TapOnItIsIgnoredUntilItArrives) {
    GameTestScene s;
    s.StartLevel(2);  // rows close up toward column 1
    s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}}));
    s.TapPair({5, 3}, {5, 4});
    Tile& moving = *s.Board().listTileScript(5, 3);  // came from (5,5), still on its way
    ASSERT_TRUE(moving.isMoving);
    s.h.StepSeconds(0.28);
    ASSERT_TRUE(moving.isMoving);
    // Tapped where it is drawn right now, half-way between the two cells.
    const platform::Vector3 at = moving.GetTransform().GetPosition();
    ASSERT_NE(at, s.WorldOf({5, 5}));
    ASSERT_NE(at, s.WorldOf({5, 3}));
    s.ClearSounds();
    s.h.Tap(s.game.camera->WorldToScreen(at, {1280, 720}));
    EXPECT_FALSE(s.Rules().pos1);
    EXPECT_TRUE(s.Sounds().empty());

    s.StepUntilStill();
    s.TapCell({5, 3});
    EXPECT_EQ(s.Rules().pos1, Vec2(5, 3));
    EXPECT_EQ(moving.State, Tile::state::selecting);
    EXPECT_EQ(s.Sounds(), Sounds{"pick"});
}
