// Keyboard play on the headless scene: the interface's focus moves over the
// buttons of the screen in front only, skips what cannot be pressed, keeps
// the focused level in view and presses as a click does; the board's cursor
// walks cells by screen direction and taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/screens/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "board/Tile.h"
#include "rules/TypeAction.h"
#include "keyboard/BoardCursor.h"
#include "keyboard/KeyboardFocus.h"
#include "support/GameTestScene.h"
#include "support/FlowGame.h"

namespace pawpath {
namespace {

const platform::Vector2 kRight{1, 0}, kLeft{-1, 0}, kDown{0, 1}, kUp{0, -1};

std::string FocusedName(const KeyboardFocus& focus) {
    const platform::Button* b = focus.GetFocused();
    return b ? b->GetGameObject().name : std::string("none");
}

TEST(KeyboardFocus, TheTableOpensFocusedOnTheNewestLevelAndArrowsWalkOpenLevelsOnly) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 30);
    FlowGame g(store);
    KeyboardFocus& focus = *g.game.keyboardFocus;
    SelectLevelScript& table = *g.game.selectLevelScript;
    focus.Move(kRight);  // the first key shows the ring where the player left off
    EXPECT_EQ(focus.GetFocused(), table.GetLevelButton(30));
    EXPECT_TRUE(focus.ring->GetGameObject().IsActiveSelf());
    // The ring stands around the button.
    const platform::PixelRect ring = focus.ring->GetScreenRect();
    const platform::PixelRect button = table.GetLevelButton(30)->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    EXPECT_LT(ring.x, button.x);
    EXPECT_GT(ring.x + ring.width, button.x + button.width);
    EXPECT_LT(ring.y, button.y);
    EXPECT_GT(ring.y + ring.height, button.y + button.height);

    focus.Move(kRight);  // 31 and on are locked: the ring stays at the row's last open level
    EXPECT_EQ(focus.GetFocused(), table.GetLevelButton(30));
    focus.Move(kLeft);
    focus.Move(kLeft);
    EXPECT_EQ(focus.GetFocused(), table.GetLevelButton(28));
    focus.Move(kUp);  // a row of twelve on a wide screen
    EXPECT_EQ(focus.GetFocused(), table.GetLevelButton(16));
    focus.Next(false);
    EXPECT_EQ(focus.GetFocused(), table.GetLevelButton(15));
}

TEST(KeyboardFocus, ALevelChosenAndThePausePanelOpenedAndClosedWithTheKeysAlone) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    KeyboardFocus& focus = *g.game.keyboardFocus;
    focus.Next();
    ASSERT_EQ(focus.GetFocused(), g.game.selectLevelScript->GetLevelButton(1));
    focus.Press();
    g.h->StepSeconds(0.3);
    ASSERT_EQ(MainState::state, MainState::State::Ingame);
    ASSERT_FALSE(g.game.selectLevelScript->IsShown());

    // The table went away: the HUD is in front, its first button focused.
    focus.Next();
    EXPECT_EQ(FocusedName(focus), "Music");
    // Nothing can be taken back yet, so the walk passes over the undo button.
    focus.Move(kRight);
    focus.Move(kRight);
    focus.Move(kRight);
    EXPECT_EQ(FocusedName(focus), "Hint");
    focus.Move(kRight);
    ASSERT_EQ(FocusedName(focus), "Pause");
    focus.Press();
    ASSERT_TRUE(g.game.pauseScript->IsShown());
    // The panel takes the keys: the HUD's buttons beneath are out of reach.
    focus.Move(kUp);
    ASSERT_EQ(FocusedName(focus), "Resume");
    focus.Move(kUp);
    focus.Next();
    EXPECT_EQ(FocusedName(focus), "Resume");
    focus.Press();
    EXPECT_FALSE(g.game.pauseScript->IsShown());
    EXPECT_TRUE(MainState::allowButton);
}

TEST(KeyboardFocus, AFocusedLevelOutOfViewIsScrolledIntoIt) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 150);
    FlowGame g(store);
    KeyboardFocus& focus = *g.game.keyboardFocus;
    SelectLevelScript& table = *g.game.selectLevelScript;
    focus.Next();
    ASSERT_EQ(focus.GetFocused(), table.GetLevelButton(150));
    // Round through the menu's own buttons, then level 1 at the top.
    std::vector<std::string> menu;
    for (focus.Next(); focus.GetFocused() != table.GetLevelButton(1) && menu.size() < 8; focus.Next()) {
        menu.push_back(FocusedName(focus));
    }
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Sound"), menu.end());
    ASSERT_EQ(focus.GetFocused(), table.GetLevelButton(1));
    const platform::PixelRect view = table.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::PixelRect first = table.GetLevelButton(1)->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    EXPECT_GE(first.y, view.y);
    EXPECT_LE(first.y + first.height, view.y + view.height);
}

}  // namespace
}  // namespace pawpath

namespace pawpath {
namespace {

// The screen direction, along one axis, from one cell to its neighbour.
platform::Vector2 Towards(const GameTestScene& s, const Vec2& from, const Vec2& to) {
    const platform::Vector2 d = s.game.CellToScreen(to) - s.game.CellToScreen(from);
    if (std::fabs(d.x) >= std::fabs(d.y)) return {d.x > 0 ? 1.0f : -1.0f, 0.0f};
    return {0.0f, d.y > 0 ? 1.0f : -1.0f};
}

TEST(BoardCursor, APairIsRemovedWithTheCursorAloneInBothOrientations) {
    for (const bool portrait : {false, true}) {
        GameTestScene s;
        s.StartLevel(1);
        if (portrait) {
            s.game.inGameScript->RotationGame();
            s.h.StepSeconds(1.0);
        }
        BoardPicture picture = FullBoard();
        picture[0] = "bb#######";
        picture[1] = "a########";
        picture[2] = "a########";
        s.LoadBoard(picture);
        BoardCursor& cursor = *s.game.boardCursor;
        cursor.Move({1, 0});  // shows the ring on the first cell
        ASSERT_TRUE(cursor.IsShown());
        ASSERT_EQ(cursor.GetCell(), (Vec2{1, 1}));
        // An edge holds the ring.
        cursor.Move(Towards(s, {2, 1}, {1, 1}));
        EXPECT_EQ(cursor.GetCell(), (Vec2{1, 1})) << portrait;
        cursor.Move(Towards(s, {1, 1}, {2, 1}));
        ASSERT_EQ(cursor.GetCell(), (Vec2{2, 1})) << portrait;
        cursor.Tap();
        cursor.Move(Towards(s, {2, 1}, {3, 1}));
        cursor.Tap();
        EXPECT_TRUE(s.TileAt({2, 1}).isDie() && s.TileAt({3, 1}).isDie()) << portrait;
        s.StepUntilStill();
        // Across the other axis too.
        cursor.Move(Towards(s, {3, 1}, {2, 1}));
        cursor.Move(Towards(s, {2, 1}, {1, 1}));
        ASSERT_EQ(cursor.GetCell(), (Vec2{1, 1})) << portrait;
        cursor.Tap();
        cursor.Move(Towards(s, {1, 1}, {1, 2}));
        ASSERT_EQ(cursor.GetCell(), (Vec2{1, 2})) << portrait;
        cursor.Tap();
        EXPECT_TRUE(s.TileAt({1, 1}).isDie() && s.TileAt({1, 2}).isDie()) << portrait;
    }
}

TEST(BoardCursor, TheRingGoesWhenPlayStopsAndTapsNothingThen) {
    GameTestScene s;
    s.StartLevel(1);
    BoardCursor& cursor = *s.game.boardCursor;
    cursor.Move({1, 0});
    s.game.inGameScript->Pause();
    s.h.StepFrame();
    cursor.Tap();
    EXPECT_FALSE(s.Rules().pos1);
    s.game.mainCanvas->Reset(false, false);
    s.h.StepFrame();
    EXPECT_FALSE(cursor.IsShown());
}

}  // namespace
}  // namespace pawpath
