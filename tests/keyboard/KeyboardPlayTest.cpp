// Keyboard play through real key events on the headless scene: the keys
// reach the interface's focus or the board's cursor as the screen in front
// says, the wheel scrolls the level table, and Ctrl+Z is the undo chord.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>
#include <string>

#include "board/Tile.h"
#include "flow/MainState.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "rules/TypeAction.h"
#include "keyboard/BoardCursor.h"
#include "keyboard/KeyboardFocus.h"
#include "support/FlowGame.h"
#include "support/GameTestScene.h"

namespace pawpath {
namespace {

using platform::Key;

std::string FocusedName(const KeyboardFocus& focus) {
    const platform::Button* b = focus.GetFocused();
    return b ? b->GetGameObject().name : std::string("none");
}

// Tabs until the button of that name has the focus; false if a round of
// the screen never reaches it.
bool TabTo(GameTestScene& s, const std::string& name) {
    for (int k = 0; k < 12; ++k) {
        s.h.PressKey(Key::Tab);
        if (FocusedName(*s.game.keyboardFocus) == name) return true;
    }
    return false;
}

// Level 1 chosen with Tab and Enter, with the pair b-b in the first row
// and a-a down the first column: cells (1,1)-(1,2) and (2,1)-(3,1).
void StartLevelOneByKeys(GameTestScene& s) {
    s.h.PressKey(Key::Tab);
    ASSERT_EQ(s.game.keyboardFocus->GetFocused(), s.game.selectLevelScript->GetLevelButton(1));
    s.h.PressKey(Key::Enter);
    s.h.StepSeconds(0.3);
    ASSERT_EQ(MainState::state, MainState::State::Ingame);
    BoardPicture picture = FullBoard();
    picture[0] = "bb#######";
    picture[1] = "a########";
    picture[2] = "a########";
    s.LoadBoard(picture);
}

TEST(KeyboardPlay, ALevelAPairAndThePausePanelWithTheKeysAlone) {
    GameTestScene s;
    StartLevelOneByKeys(s);
    BoardCursor& cursor = *s.game.boardCursor;

    // In play with nothing focused on the HUD, the arrows walk the board.
    s.h.PressKey(Key::Down);  // the first arrow only shows the ring
    ASSERT_TRUE(cursor.IsShown());
    ASSERT_EQ(cursor.GetCell(), (Vec2{1, 1}));
    s.h.PressKey(Key::Space);
    s.h.PressKey(Key::Up);  // on a wide screen a board row runs up it
    ASSERT_EQ(cursor.GetCell(), (Vec2{1, 2}));
    s.h.PressKey(Key::Enter);
    EXPECT_TRUE(s.TileAt({1, 1}).isDie());
    EXPECT_TRUE(s.TileAt({1, 2}).isDie());
    s.StepUntilStill();

    // Tab takes the keys up to the HUD; Enter on the pause button opens the
    // panel, whose own buttons then have the keys.
    ASSERT_TRUE(TabTo(s, "Pause"));
    EXPECT_FALSE(cursor.IsShown());
    s.h.PressKey(Key::Enter);
    ASSERT_TRUE(s.game.pauseScript->IsShown());
    ASSERT_TRUE(TabTo(s, "Resume"));
    s.h.PressKey(Key::Space);
    s.h.StepSeconds(0.5);
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_TRUE(MainState::allowButton);

    // Tab past the HUD's last button comes back down to the board, and the
    // arrows move the cursor again: three in one frame are three steps, the
    // first of them showing the ring where it was.
    for (int k = 0; k < 12 && s.game.keyboardFocus->GetFocused(); ++k) s.h.PressKey(Key::Tab);
    ASSERT_EQ(s.game.keyboardFocus->GetFocused(), nullptr);
    for (int k = 0; k < 3; ++k) s.h.scene.GetInput().QueueKey(Key::Right);
    s.h.StepFrame();
    EXPECT_TRUE(cursor.IsShown());
    EXPECT_EQ(cursor.GetCell(), (Vec2{3, 2}));
}

// Tab walks the HUD's buttons as the player reads them: along the row in
// landscape, row by row in portrait, each once.
TEST(KeyboardPlay, TabWalksTheHudInReadingOrder) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        GameTestScene s;
        StartLevelOneByKeys(s);
        if (portrait) {
            s.game.inGameScript->RotationGame();
            s.h.StepSeconds(1.5);
        }
        std::vector<std::string> names;
        platform::PixelRect last{-1e9f, -1e9f, 0.0f, 0.0f};
        for (int k = 0; k < 16; ++k) {
            s.h.PressKey(Key::Tab);
            const platform::Button* b = s.game.keyboardFocus->GetFocused();
            if (!b) break;
            names.push_back(b->GetGameObject().name);
            const platform::PixelRect r = b->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
            const bool sameRow = std::fabs(r.y - last.y) < r.height * 0.5f;
            const bool ahead = sameRow ? r.x > last.x : r.y > last.y;
            EXPECT_TRUE(ahead) << names.back() << " at " << r.x << "," << r.y << " comes after one at " << last.x
                               << "," << last.y;
            last = r;
        }
        // Every button of the row but undo, which has nothing to take back yet.
        EXPECT_GE(names.size(), 8u);
        std::string order;
        for (const std::string& n : names) order += n + " ";
        std::printf("hud tab order: %s\n", order.c_str());
    }
}

TEST(KeyboardPlay, APointerTapHidesTheCursorAndTheNextArrowBringsItBackWhereItWas) {
    GameTestScene s;
    StartLevelOneByKeys(s);
    BoardCursor& cursor = *s.game.boardCursor;
    s.h.PressKey(Key::Up);
    s.h.PressKey(Key::Up);
    ASSERT_EQ(cursor.GetCell(), (Vec2{1, 2}));
    s.TapCell({5, 5});
    EXPECT_FALSE(cursor.IsShown());
    // Enter with the ring hidden taps nothing on the board: the tapped
    // tile stays the one selected.
    ASSERT_TRUE(s.Rules().pos1);
    const auto selected = s.Rules().pos1;
    s.h.PressKey(Key::Enter);
    EXPECT_EQ(s.Rules().pos1, selected);
    s.h.PressKey(Key::Down);  // shows the ring only
    EXPECT_TRUE(cursor.IsShown());
    EXPECT_EQ(cursor.GetCell(), (Vec2{1, 2}));
}

TEST(KeyboardPlay, CtrlZUndoesAPairAndPlainZDoesNot) {
    GameTestScene s;
    StartLevelOneByKeys(s);
    s.TapPair({2, 1}, {3, 1});
    s.StepUntilStill();
    s.h.StepSeconds(0.5);  // past the removal's quarter second
    ASSERT_TRUE(s.TileAt({2, 1}).isDie());

    s.h.PressLetter('z');
    s.StepUntilStill();
    EXPECT_TRUE(s.TileAt({2, 1}).isDie()) << "a plain Z must not undo";

    s.h.PressLetter('z', true);
    s.StepUntilStill();
    EXPECT_FALSE(s.TileAt({2, 1}).isDie());
    EXPECT_FALSE(s.TileAt({3, 1}).isDie());
    EXPECT_EQ(s.TileAt({2, 1}).index, s.TileAt({3, 1}).index);
}

float LevelOneTop(const FlowGame& g) {
    return g.game.selectLevelScript->GetLevelButton(1)->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect().y;
}

TEST(KeyboardPlay, TheWheelScrollsTheTableUnderThePointerWithinItsEnds) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 150);
    FlowGame g(store);  // opens scrolled down to level 150
    const platform::PixelRect view =
        g.game.selectLevelScript->scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::Vector2 inside{view.x + view.width * 0.5f, view.y + view.height * 0.5f};
    const float start = LevelOneTop(g);

    g.h->Wheel({2.0f, 2.0f}, 3.0f);  // over no scrolling list: nothing moves
    EXPECT_EQ(LevelOneTop(g), start);

    g.h->Wheel(inside, 1.0f);  // away from the player: the table's start comes nearer
    const float oneNotch = LevelOneTop(g);
    EXPECT_NE(oneNotch, start);
    EXPECT_LT(std::abs(oneNotch - view.y), std::abs(start - view.y));

    g.h->Wheel(inside, 500.0f);  // far past the top: it stops with level 1 in view
    const float top = LevelOneTop(g);
    EXPECT_GE(top, view.y);
    EXPECT_LE(top, view.y + view.height);
    g.h->Wheel(inside, 5.0f);
    EXPECT_EQ(LevelOneTop(g), top);

    g.h->Wheel(inside, -2.0f);  // and back down
    EXPECT_NE(LevelOneTop(g), top);
}

}  // namespace
}  // namespace pawpath
