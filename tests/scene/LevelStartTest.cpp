// A level start in the middle of a removal: the old board's slides and
// waiting removal steps must not reach the new board.
#include <gtest/gtest.h>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/MainState.h"
#include "support/BoardInvariant.h"
#include "support/GameTestScene.h"
#include "platform/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "rules/FaceCrt.h"
#include "rules/LineControl.h"
#include "rules/TypeAction.h"

using namespace pawpath;

// Every frame for two seconds after the start, every tile of the new board
// must stand still on its own cell, shown and alive.
TEST(LevelStart, CancelsTheSlidesAndRemovalsOfTheLastBoard) {
    struct Moment {
        const char* what;
        double afterRemoval;
    };
    for (const Moment& m : {Moment{"removal waiting, slides in their pause", 0.1},
                            Moment{"removal done, slides gliding", 0.3}}) {
        SCOPED_TRACE(m.what);
        GameTestScene s;
        // Columns close up toward row 1: column 4 has a gap of seven rows,
        // so once (1,4) and (9,4) go, rows 10 to 16 slide nine rows.
        s.StartLevel(4);
        BoardPicture board = FullBoard();
        for (int r = 2; r <= 8; ++r) board[static_cast<std::size_t>(r - 1)][3] = '.';
        s.LoadBoard(WithCells(board, {{{1, 4}, 'a'}, {{9, 4}, 'a'}}));
        s.TapPair({1, 4}, {9, 4});
        s.h.StepSeconds(m.afterRemoval);
        ASSERT_FALSE(s.Rules().IsAllTileStop());

        s.StartLevel(2);
        EXPECT_FALSE(s.game.lineCtr->line->enabled);
        for (int frame = 0; frame < 120; ++frame) {
            s.h.StepFrame();
            for (int r = 1; r <= 16; ++r) {
                for (int c = 1; c <= 9; ++c) {
                    const Tile& t = s.TileAt({r, c});
                    ASSERT_FALSE(t.isDie()) << Vec2(r, c).Print();
                    ASSERT_TRUE(t.GetGameObject().IsActiveSelf()) << Vec2(r, c).Print() << " hidden by the old removal";
                    ASSERT_FALSE(t.isMoving);
                    ASSERT_EQ(t.GetTransform().GetPosition(), platform::Vector3(s.Board().listPos(r, c), 0.0f))
                        << Vec2(r, c).Print() << " moved by an old slide, frame " << frame;
                }
            }
        }
        EXPECT_EQ(s.Rules().number, 0);
        EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
        EXPECT_EQ(MainState::state, MainState::State::Ingame);
        EXPECT_TRUE(MainState::allowButton);
    }
}

TEST(LevelStart, HintWithNoLiveTileLeftDoesNothing) {
    GameTestScene s;
    s.StartLevel(1);
    BoardPicture two;
    two.fill(".........");
    two[3] = "....zz...";
    s.LoadBoard(two);
    s.TapPair({4, 5}, {4, 6});
    // The quarter second before the win: the board is empty, the level not over.
    ASSERT_FALSE(s.Rules().isGameOver);
    s.ClearSounds();
    s.game.AskHint();       // the HUD's way in
    s.Rules().FindTile();   // and the one the auto-play takes
    EXPECT_TRUE(s.Sounds().empty());
    EXPECT_FALSE(s.Rules().found0);
    EXPECT_EQ(s.game.faceCrt->find1->transform.GetPosition(), FaceCrt::hiddenPosition);

    s.h.StepSeconds(0.25);
    EXPECT_TRUE(s.Rules().isGameOver);
    EXPECT_EQ(s.h.audio.CountPlayed("win"), 1);
}
