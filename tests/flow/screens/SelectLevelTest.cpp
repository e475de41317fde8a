// The level select table on the headless scene: which levels open, what a
// press on an open or a locked button does, scrolling, and where the table
// opens.
#include <gtest/gtest.h>

#include <string>

#include "flow/widgets/ItemUnit.h"
#include "flow/MainState.h"
#include "flow/widgets/SelectLevelClickButton.h"
#include "flow/screens/SelectLevelScript.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "support/FlowGame.h"

namespace pawpath {
namespace {

using State = MainState::State;

// The centre in screen pixels, as the pointer calls take it: x 100 and width 60 give 130. The
// point holds only until the table scrolls, so it is worked out just before use.
platform::Vector2 Middle(const platform::GameObject& object) {
    const platform::PixelRect r = object.GetComponent<platform::RectTransform>()->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Whether any part of the button shows inside the table's view.
bool InView(const FlowGame& g, int level) {
    const SelectLevelScript& table = *g.game.selectLevelScript;
    const platform::PixelRect view = table.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::PixelRect r =
        table.GetLevelButton(level)->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    // Only the vertical extent is compared, and strictly. With a view from y 100 to 500, a button
    // from 60 to 110 counts as in view, while one from 60 to 100 merely touches the edge and does
    // not.
    return r.y + r.height > view.y && r.y < view.y + view.height;
}

TEST(SelectLevel, MaxLevelOpensThatManyLevelsAndNeverMoreThan150) {
    struct Case {
        int storedMax;  // 0: nothing stored
        int open;
    };
    // The first case shows that level 1 is open with nothing stored, and the last that a stored
    // 200 is held to the table's 150.
    for (const Case c : {Case{0, 1}, Case{37, 37}, Case{150, 150}, Case{200, 150}}) {
        platform::MemoryPreferenceStore store;
        // For the first case the key is left absent, which is not the same as storing a zero.
        if (c.storedMax > 0) store.SetInt("maxlevel", c.storedMax);
        FlowGame g(store);
        const SelectLevelScript& table = *g.game.selectLevelScript;
        // This has to stop the test on failure, because the loop below indexes all 150 entries.
        ASSERT_EQ(table.listUnit.size(), 150u);
        for (int level = 1; level <= 150; ++level) {
            // Levels count from 1 and the list from 0, so level 150 is entry 149.
            const ItemUnit& unit = *table.listUnit[static_cast<std::size_t>(level - 1)];
            const bool open = level <= c.open;
            ASSERT_EQ(unit.index, level);
            EXPECT_EQ(table.IsLevelOpen(level), open) << c.storedMax << " level " << level;
            EXPECT_EQ(unit.startButton->interactable, open) << c.storedMax << " level " << level;
            // Every button shows its number; a locked one in the dimmed colour.
            EXPECT_EQ(unit.numberText->text, std::to_string(level));
            EXPECT_TRUE(unit.numberText->color == (open ? platform::Color::White() : unit.hideColor)) << level;
        }
    }
}

TEST(SelectLevel, ALockedButtonIsNeitherHeardNorSeenToReact) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 3);
    FlowGame g(store);
    SelectLevelScript& table = *g.game.selectLevelScript;
    // With 3 stored, level 4 is the first locked one, right at the boundary.
    platform::GameObject& locked = table.GetLevelButton(4)->GetGameObject();
    // Taken before the tap and compared at the end, so sounds played while the game opened do not
    // matter.
    const int clicks = g.SoundCount("click");
    g.h->Tap(Middle(locked));
    g.h->StepFrames(3);
    EXPECT_FALSE(locked.GetComponent<SelectLevelClickButton>()->IsRunning());
    EXPECT_FLOAT_EQ(locked.transform.localScale.x, 1.0f);
    table.LevelPressed(4);  // the keyboard's way in
    // Twice the quarter second an open level waits before it starts, so a start wrongly set going
    // by either press would have shown by now.
    g.h->StepSeconds(0.5);
    EXPECT_EQ(g.SoundCount("click"), clicks);
    EXPECT_TRUE(table.IsShown());
    EXPECT_FALSE(table.isSelected);
}

TEST(SelectLevel, AClickOnAnOpenLevelBumpsItClicksOnceAndStartsItAfterAQuarterSecond) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 5);
    FlowGame g(store);
    SelectLevelScript& table = *g.game.selectLevelScript;
    platform::GameObject& button = table.GetLevelButton(2)->GetGameObject();
    g.h->Tap(Middle(button));
    g.h->StepFrames(2);
    EXPECT_GT(button.transform.localScale.x, 1.0f);
    // Two frames and 0.15 s are still short of 0.25 s; the next 0.15 s brings the total past 0.30
    // s, so the two checks stand on either side of the start.
    g.h->StepSeconds(0.15);
    EXPECT_TRUE(table.IsShown()) << "not before a quarter second";
    g.h->StepSeconds(0.15);
    EXPECT_FALSE(table.IsShown());
    EXPECT_EQ(MainState::state, State::Ingame);
    // The fallback of -1 is no level, so a value that was never stored cannot pass for the right
    // one.
    EXPECT_EQ(store.GetInt("level", -1), 2);
    EXPECT_EQ(g.SoundCount("click"), 1);
}

TEST(SelectLevel, TwoQuickPressesOnTwoLevelsStartTheFirstOnce) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 9);
    FlowGame g(store);
    SelectLevelScript& table = *g.game.selectLevelScript;
    g.h->Tap(Middle(table.GetLevelButton(3)->GetGameObject()));
    g.h->Tap(Middle(table.GetLevelButton(7)->GetGameObject()));
    // The third press skips the pointer and calls the table directly. Levels 3, 7 and 8 are all
    // open, so only the choice already made can turn the later two away.
    table.LevelPressed(8);
    g.h->StepSeconds(1.0);
    EXPECT_EQ(store.GetInt("level", -1), 3);
    int starts = 0;
    // Each log line adds 1 if it contains the word and 0 if not, so the sum is the number of such
    // lines.
    for (const std::string& line : g.h->application.GetLogLines()) starts += line.find("started") != std::string::npos;
    EXPECT_EQ(starts, 1);
}

TEST(SelectLevel, ADragAcrossTheTableScrollsItAndStartsNothing) {
    platform::MemoryPreferenceStore store;
    // With all levels open, the drag begins on a button that would start its level if the gesture
    // were taken for a press.
    store.SetInt("maxlevel", 150);
    FlowGame g(store);
    SelectLevelScript& table = *g.game.selectLevelScript;
    // Opened at the newest level, the table's end: drag the top back in.
    const float before = table.rec->anchoredPosition.y;
    const platform::Vector2 from = Middle(table.GetLevelButton(130)->GetGameObject());
    g.h->Drag(from, {from.x, from.y + 300.0f}, 10);
    g.h->StepSeconds(0.5);
    // Dragging down lowers the anchored y. The margin of 200 proves a real scroll without tying
    // the test to an exact ratio between pointer travel and table movement.
    EXPECT_LT(table.rec->anchoredPosition.y, before - 200.0f);
    EXPECT_TRUE(table.IsShown());
    EXPECT_FALSE(table.isSelected);
    EXPECT_EQ(MainState::state, State::Home);
}

TEST(SelectLevel, TheTableOpensAtTheNewestOpenLevelMarkedAsCurrent) {
    // The first level, one in the middle and the last cover both ends of the scroll range.
    for (const int max : {1, 80, 150}) {
        platform::MemoryPreferenceStore store;
        store.SetInt("maxlevel", max);
        FlowGame g(store);
        EXPECT_TRUE(InView(g, max)) << max;
        // At the far end level 1 must be out of view, which shows that the table really scrolled
        // and does not simply fit on the screen.
        if (max == 150) {
            EXPECT_FALSE(InView(g, 1));
        }
        const SelectLevelScript& table = *g.game.selectLevelScript;
        const ItemUnit& current = *table.listUnit[static_cast<std::size_t>(max - 1)];
        // Level 1 has no older neighbour; max - 2 would be -1 and index outside the list.
        if (max > 1) {
            const ItemUnit& older = *table.listUnit[static_cast<std::size_t>(max - 2)];
            // Either a different colour or a different sprite is enough; the check fails only when
            // both are the same.
            EXPECT_FALSE(current.face->color == older.face->color && current.face->sprite == older.face->sprite)
                << "the current level looks like the others";
        }
    }
}

}  // namespace
}  // namespace pawpath
