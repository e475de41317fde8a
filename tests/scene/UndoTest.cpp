// Undo through the HUD's button on the real scene: the board after an undo
// is the board before the pair, for every movement type; steps go back one
// by one; a reshuffle goes back too; and each case that must refuse does,
// leaving the board and the hints as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/WinScript.h"
#include "flow/widgets/UndoButton.h"
#include "flow/timer/bar.h"
#include "platform/GameObject.h"
#include "rules/TypeAction.h"
#include "support/BoardInvariant.h"
#include "support/DeadlockedBoard.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "support/FlowGame.h"
#include "support/GameTestScene.h"

using namespace pawpath;

namespace {

// What an undo must give back, cell by cell: the very tile object, its
// kind, whether the cell is occupied, and for a live tile the cell it
// believes it stands in and where it rests on the screen.
struct CellState {
    const Tile* tile = nullptr;
    int kind = 0;
    bool live = false;
    int row = 0, col = 0;
    platform::Vector2 position;
    bool operator==(const CellState&) const = default;
};

struct BoardState {
    std::vector<CellState> cells;
    int number = 0;
    int winValue = 0;
    bool operator==(const BoardState&) const = default;
};

BoardState Capture(const GameTestScene& s) {
    BoardState state;
    state.number = s.Rules().number;
    state.winValue = s.Rules().winValue;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Tile& t = s.TileAt({r, c});
            CellState cell;
            cell.tile = &t;
            cell.kind = t.index;
            cell.live = s.Rules().map(r, c);
            if (cell.live) {
                cell.row = t.row;
                cell.col = t.col;
                cell.position = t.GetTransform().GetPosition().XY();
            }
            state.cells.push_back(cell);
        }
    }
    return state;
}

// The first cell where two states differ, for a readable failure.
std::string FirstDifference(const BoardState& a, const BoardState& b) {
    if (a.number != b.number) return "number " + std::to_string(a.number) + " vs " + std::to_string(b.number);
    for (std::size_t k = 0; k < a.cells.size(); ++k) {
        if (!(a.cells[k] == b.cells[k])) return "cell " + Vec2(1 + static_cast<int>(k) / 9, 1 + static_cast<int>(k) % 9).Print();
    }
    return "none";
}

// Past the removal's quarter second and every slide.
void Settle(GameTestScene& s) {
    s.h.StepSeconds(0.3);
    s.StepUntilStill();
}

bool PressUndo(GameTestScene& s) { return s.game.undoButton->Press(); }

int HintsLeft(const GameTestScene& s) { return s.game.inGameScript->GetFindInt(); }

struct UndoCase {
    int level;  // the movement type is level mod 7
    Vec2 first, second;
};

}  // namespace

TEST(Undo, TakesBackAPairExactlyForEveryMovementType) {
    // Pairs whose removal moves tiles of the lines for types 2 to 7.
    const std::vector<UndoCase> cases = {
        {1, {5, 3}, {5, 4}}, {2, {5, 3}, {5, 4}}, {3, {5, 3}, {6, 3}}, {4, {1, 4}, {1, 5}},
        {5, {7, 2}, {8, 2}}, {6, {3, 5}, {3, 6}}, {7, {4, 1}, {5, 1}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameTestScene s;
        s.StartLevel(c.level);
        s.LoadBoard(WithCells(FullBoard(), {{c.first, 'a'}, {c.second, 'a'}}));
        const BoardState before = Capture(s);
        s.TapPair(c.first, c.second);
        Settle(s);
        ASSERT_NE(Capture(s), before) << "the pair was not removed";
        ASSERT_EQ(HintsLeft(s), 2);

        s.ClearSounds();
        EXPECT_TRUE(PressUndo(s));
        EXPECT_EQ(HintsLeft(s), 1) << "an undo in the timed game costs one hint";
        EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
        s.StepUntilStill();
        const BoardState after = Capture(s);
        EXPECT_EQ(after, before) << FirstDifference(after, before);
        for (const Vec2 cell : {c.first, c.second}) {
            EXPECT_TRUE(s.TileAt(cell).GetGameObject().IsActiveSelf()) << "the removed tiles show again";
            EXPECT_EQ(s.TileAt(cell).State, Tile::state::free);
        }
        EXPECT_TRUE(s.Rules().undoHistory.IsEmpty());
    }
}

TEST(Undo, ThreeStepsGoBackOneByOneToTheStart) {
    GameTestScene s;
    RelaxedMode::Set(true);  // free undos: three in a row need no hints
    s.StartLevel(2);
    s.LoadBoard(WithCells(FullBoard(), {{{2, 1}, 'a'}, {{2, 2}, 'a'}, {{6, 4}, 'b'}, {{6, 5}, 'b'}, {{9, 8}, 'c'},
                                        {{9, 9}, 'c'}}));
    std::vector<BoardState> states{Capture(s)};
    for (const auto& [a, b] : {std::pair{Vec2(2, 1), Vec2(2, 2)}, std::pair{Vec2(6, 4), Vec2(6, 5)},
                               std::pair{Vec2(9, 8), Vec2(9, 9)}}) {
        s.TapPair(a, b);
        Settle(s);
        states.push_back(Capture(s));
    }
    ASSERT_EQ(s.Rules().number, 3);
    for (int step = 2; step >= 0; --step) {
        SCOPED_TRACE("back to the state after " + std::to_string(step) + " pairs");
        ASSERT_TRUE(PressUndo(s));
        s.StepUntilStill();
        const BoardState now = Capture(s);
        EXPECT_EQ(now, states[static_cast<std::size_t>(step)]) << FirstDifference(now, states[static_cast<std::size_t>(step)]);
    }
    EXPECT_EQ(HintsLeft(s), 2) << "relaxed undos are free";
    s.ClearSounds();
    EXPECT_FALSE(PressUndo(s)) << "nothing is left before the level's start";
    EXPECT_EQ(s.Sounds(), std::vector<std::string>{"refused"});
    // The board taken back plays on: the same pair can be removed again.
    s.TapPair({2, 1}, {2, 2});
    Settle(s);
    EXPECT_EQ(Capture(s), states[1]);
}

TEST(Undo, AReshuffleGoesBackWithThePairThatForcedIt) {
    // A full board with one joinable pair whose removal leaves no move: the
    // game reshuffles right after the pair.
    GameTestScene s;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    bool found = false;
    Grid<int> kinds;
    Vec2 p, n;
    for (std::uint32_t seed = 1; seed < 6 && !found; ++seed) {
        const Grid<int> dead = MakeDeadlockedKinds(seed);
        for (int i = 0; i < 144 && !found; ++i) {
            p = Vec2(1 + i / 9, 1 + i % 9);
            n = Vec2(p.R, p.C + 1);
            if (n.C > 9) continue;
            kinds = dead;
            // Give p's kind to n by trading n's kind with p's partner.
            for (int j = 0; j < 144; ++j) {
                const Vec2 q(1 + j / 9, 1 + j % 9);
                if (q != p && kinds[q] == kinds[p]) {
                    std::swap(kinds[q], kinds[n]);
                    break;
                }
            }
            if (JoinablePairsOnFullBoard(kinds).size() != 1) continue;
            Grid<int> removed = kinds;
            removed[p] = removed[n] = -1;
            s.LoadKinds(removed);
            found = !s.Rules().CheckIsAvailable();
        }
    }
    ASSERT_TRUE(found) << "no board found whose only pair leaves a deadlock";
    s.StartLevel(1);
    s.LoadKinds(kinds);
    const BoardState before = Capture(s);
    s.TapPair(p, n);
    Settle(s);
    ASSERT_EQ(s.Rules().undoHistory.Size(), 2) << "the pair and the reshuffle are steps of their own";
    ASSERT_EQ(s.Rules().undoHistory.LatestKind(), UndoHistory::StepKind::Reshuffle);

    ASSERT_TRUE(PressUndo(s));
    s.StepUntilStill();
    const BoardState after = Capture(s);
    EXPECT_EQ(after, before) << FirstDifference(after, before);
    EXPECT_TRUE(s.Rules().undoHistory.IsEmpty());
}

TEST(Undo, AReshuffleByTheHintGoesBackToTheBoardAsDealt) {
    GameTestScene s;
    s.StartLevel(1);
    s.LoadKinds(MakeDeadlockedKinds(7));
    const BoardState dealt = Capture(s);
    s.game.AskHint();
    ASSERT_NE(Capture(s), dealt) << "the hint reshuffles a board with no move";
    ASSERT_TRUE(PressUndo(s));
    EXPECT_EQ(Capture(s), dealt);
    EXPECT_EQ(HintsLeft(s), 0) << "the hint and the undo each cost one";
}

TEST(Undo, IsRefusedWhileTheBoardIsNotAtRestOrTheLevelIsOver) {
    struct Refusal {
        const char* what;
        int level;
        // Brings the scene, one pair removed, to the moment of the undo.
        void (*prepare)(GameTestScene&);
        bool audible;  // refused with the refusal sound, not silently under a cover
    };
    const std::vector<Refusal> refusals = {
        {"during the removal's quarter second", 1, [](GameTestScene& s) { s.h.StepSeconds(0.1); }, true},
        {"while tiles slide", 2,
         [](GameTestScene& s) {
             s.h.StepSeconds(0.3);
             ASSERT_FALSE(s.Rules().IsAllTileStop());
         },
         true},
        {"with no hint left in the timed game", 1,
         [](GameTestScene& s) {
             Settle(s);
             // A second hint on the pair already shown would spend nothing.
             ASSERT_TRUE(s.game.inGameScript->SpendHint());
             ASSERT_TRUE(s.game.inGameScript->SpendHint());
             ASSERT_EQ(HintsLeft(s), 0);
         },
         true},
        {"while paused", 1,
         [](GameTestScene& s) {
             Settle(s);
             s.game.pauseScript->PauseGame();
         },
         false},
        {"on a lost level", 1,
         [](GameTestScene& s) {
             Settle(s);
             s.game.lostScript->GameOver();
         },
         false},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        GameTestScene s;
        s.StartLevel(r.level);
        s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}}));
        s.TapPair({5, 3}, {5, 4});
        r.prepare(s);
        const int hints = HintsLeft(s);
        const BoardState before = Capture(s);
        const int steps = s.Rules().undoHistory.Size();
        s.ClearSounds();
        EXPECT_FALSE(PressUndo(s));
        EXPECT_EQ(Capture(s), before);
        EXPECT_EQ(HintsLeft(s), hints) << "a refused undo costs nothing";
        EXPECT_EQ(s.Rules().undoHistory.Size(), steps);
        EXPECT_EQ(s.Sounds(), r.audible ? std::vector<std::string>{"refused"} : std::vector<std::string>{});
    }
}

// A pair taken while the one before it is still in its quarter second: the
// step kept for it must count that removal, or the level taken back to it
// is one pair short of its win for ever.
TEST(Undo, APairTakenDuringTheRemovalOfTheOneBeforeGoesBackAndTheLevelIsStillWon) {
    GameTestScene s;
    s.StartLevel(1);
    BoardPicture picture;
    picture.fill(".........");
    picture[0] = "aabbcc...";
    s.LoadBoard(picture);
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.1);
    ASSERT_GT(s.Rules().RemovalsUnderWay(), 0);
    s.TapPair({1, 3}, {1, 4});
    Settle(s);
    ASSERT_EQ(s.Rules().number, 2);
    ASSERT_TRUE(PressUndo(s));
    EXPECT_EQ(s.Rules().number, 1) << "the first pair is gone and counted";
    EXPECT_TRUE(s.Rules().map(1, 3) && s.Rules().map(1, 4));
    Settle(s);
    s.TapPair({1, 3}, {1, 4});
    s.TapPair({1, 5}, {1, 6});
    Settle(s);
    EXPECT_TRUE(s.Rules().isGameOver);
    EXPECT_TRUE(s.game.winScript->IsShown()) << "the board is clear but the level was not won";
}

TEST(Undo, AWonLevelHasNothingToTakeBack) {
    GameTestScene s;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    s.LoadBoard(WithCells(std::array<std::string, 16>{"aa.......", ".........", ".........", ".........", ".........",
                                                      ".........", ".........", ".........", ".........", ".........",
                                                      ".........", ".........", ".........", ".........", ".........",
                                                      "........."},
                          {}));
    s.TapPair({1, 1}, {1, 2});
    Settle(s);
    ASSERT_TRUE(s.Rules().isGameOver);
    EXPECT_TRUE(s.Rules().undoHistory.IsEmpty()) << "the win forgets the steps";
    EXPECT_FALSE(PressUndo(s));
    EXPECT_EQ(s.Rules().number, 1);
}

TEST(Undo, TheHistoryIsBoundedAndStartsEmptyAtEveryLevel) {
    GameTestScene s;
    s.StartLevel(3);
    UndoHistory& history = s.Rules().undoHistory;
    EXPECT_EQ(history.Capacity(), 2 * 72 + 1);
    // Far more steps than a level can make: the oldest give way.
    for (int k = 0; k < 400; ++k) {
        s.Rules().number = k;
        history.Record(UndoHistory::StepKind::Pair, s.Rules());
    }
    EXPECT_EQ(history.Size(), history.Capacity());
    EXPECT_EQ(history.StoredSteps(), history.Capacity());
    history.RestoreLatest(s.Rules());
    EXPECT_EQ(s.Rules().number, 399) << "the newest step is the one kept";
    s.StartLevel(4);
    EXPECT_TRUE(history.IsEmpty());
}

// The store takes room only as steps are kept, and a later level reuses it.
TEST(Undo, TheHistoryGrowsWithTheStepsAndKeepsItsRoomForTheNextLevel) {
    GameTestScene s;
    s.StartLevel(3);
    UndoHistory& history = s.Rules().undoHistory;
    const int before = history.StoredSteps();
    EXPECT_EQ(before, history.Size()) << "nothing is taken ahead of the steps";
    for (int k = 0; k < 10; ++k) history.Record(UndoHistory::StepKind::Pair, s.Rules());
    EXPECT_EQ(history.StoredSteps(), before + 10);
    s.StartLevel(4);
    ASSERT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.LatestKind(), UndoHistory::StepKind::Pair) << "an empty store names no step of the last level";
    for (int k = 0; k < 3; ++k) history.Record(UndoHistory::StepKind::Pair, s.Rules());
    EXPECT_EQ(history.StoredSteps(), before + 10) << "the room of the last level is reused";
}

TEST(Undo, KeysPressTheButton) {
    GameTestScene s;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}, {{7, 3}, 'b'}, {{7, 4}, 'b'}}));
    s.TapPair({5, 3}, {5, 4});
    s.TapPair({7, 3}, {7, 4});
    Settle(s);
    // U, and Z only with Ctrl: the chord, not the letter.
    for (const bool ctrl : {false, true}) {
        const int steps = s.Rules().undoHistory.Size();
        s.h.PressLetter(ctrl ? 'z' : 'u', ctrl);
        EXPECT_EQ(s.Rules().undoHistory.Size(), steps - 1) << ctrl;
    }
}

TEST(Undo, ASavedGameKeepsNoHistory) {
    platform::MemoryPreferenceStore store;
    {
        FlowGame g(store);
        g.PressLevel(1);
        TypeAction& rules = *g.game.typeAction;
        ASSERT_TRUE(rules.CheckIsAvailable());
        const Vec2 a = *rules.HINT_POS0, b = *rules.HINT_POS1;
        rules.Select(a);
        rules.Check(b);
        g.h->StepSeconds(0.3);
        g.h->StepFrames(120);
        ASSERT_TRUE(rules.CanUndo());
        g.game.inGameScript->ExitClick();
        g.game.inGameScript->AskExitOK();
    }
    FlowGame next(store);
    ASSERT_TRUE(next.Logged("level 1 started")) << "the saved level is continued";
    EXPECT_TRUE(next.game.typeAction->undoHistory.IsEmpty());
    EXPECT_FALSE(next.game.undoButton->Press());
    EXPECT_EQ(next.game.inGameScript->GetFindInt(), 2) << "the refused undo cost no hint";
}
