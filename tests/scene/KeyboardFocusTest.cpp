// The interface's keyboard focus on the headless scene: it moves over the
// buttons of the screen in front only, skips what cannot be pressed, keeps
// the focused level in view and presses as a click does.
#include <gtest/gtest.h>

#include <string>

#include "flow/InGameScript.h"
#include "flow/MainState.h"
#include "flow/PauseScript.h"
#include "flow/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "scene/KeyboardFocus.h"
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

    // The table went away: the HUD is in front, the hint first.
    focus.Next();
    EXPECT_EQ(FocusedName(focus), "Hint");
    focus.Move(kDown);
    focus.Move(kDown);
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
    focus.Next();  // round to the menu's sound button, then level 1 at the top
    EXPECT_EQ(FocusedName(focus), "Sound");
    focus.Next();
    ASSERT_EQ(focus.GetFocused(), table.GetLevelButton(1));
    const platform::PixelRect view = table.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::PixelRect first = table.GetLevelButton(1)->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    EXPECT_GE(first.y, view.y);
    EXPECT_LE(first.y + first.height, view.y + view.height);
}

}  // namespace
}  // namespace pawpath
