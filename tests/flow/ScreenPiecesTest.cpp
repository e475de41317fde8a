// The small pieces of the screens on the headless scene: button looks under
// the pointer, the level banner, and the stars of won levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/ButtonLooks.h"
#include "flow/screens/InGameScript.h"
#include "flow/widgets/ItemUnit.h"
#include "flow/screens/LevelShowScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/StarControl.h"
#include "flow/widgets/StarLevelControl.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FlowGame.h"

namespace pawpath {
namespace {

// Gives the centre of the object's rectangle in screen pixels, where the pointer events below are
// aimed. The object must carry a RectTransform, as the pointer is used unchecked.
platform::Vector2 Middle(const platform::GameObject& object) {
    const platform::PixelRect r = object.GetComponent<platform::RectTransform>()->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

TEST(ScreenPieces, AButtonLightsUnderThePointerSinksWhileHeldAndGreysWhenSpent) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    g.PressLevel(1);
    platform::GameObject& hint = *g.game.inGameScript->findButton1;
    const ButtonLooks& looks = *hint.GetComponent<ButtonLooks>();
    // A reference, not a copy, so the later checks read the sprite the image holds after each
    // stepped frame.
    const platform::Sprite& shown = hint.GetComponent<platform::Image>()->sprite;
    // Were two of these looks the same sprite, the checks further down could pass without the
    // button changing at all.
    ASSERT_FALSE(looks.looks.normal == looks.looks.hover);
    ASSERT_FALSE(looks.looks.normal == looks.disabled);
    EXPECT_TRUE(shown == looks.looks.normal);

    platform::Input& input = g.h->scene.GetInput();
    input.QueuePointer(platform::PointerPhase::Move, Middle(hint));
    g.h->StepFrame();
    EXPECT_TRUE(shown == looks.looks.hover);
    input.QueuePointer(platform::PointerPhase::Down, Middle(hint));
    g.h->StepFrame();
    EXPECT_TRUE(shown == looks.looks.pressed);
    // Letting go leaves the pointer over the button, so the look goes back to hover; it takes the
    // move away below to bring back normal.
    input.QueuePointer(platform::PointerPhase::Up, Middle(hint));
    g.h->StepFrame();
    EXPECT_TRUE(shown == looks.looks.hover);
    input.QueuePointer(platform::PointerPhase::Move, {5, 700});
    g.h->StepFrame();
    EXPECT_TRUE(shown == looks.looks.normal);

    // Spent hints: the button greys in both layouts.
    store.SetInt("help", 0);
    // The store is written before Reset, and the grey look is read straight after it with no frame
    // stepped between.
    g.game.inGameScript->Reset(true);
    for (platform::GameObject* button : {g.game.inGameScript->findButton1, g.game.inGameScript->findButton2}) {
        EXPECT_TRUE(button->GetComponent<platform::Image>()->sprite == button->GetComponent<ButtonLooks>()->disabled);
    }
}

TEST(ScreenPieces, TheLevelBannerUnfoldsNoFurtherThanFullHeightAndFoldsAway) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    platform::GameObject& banner = g.h->scene.CreateObject("Banner", g.h->scene.Find("Canvas"));
    banner.AddComponent<platform::RectTransform>();
    auto& show = banner.AddComponent<LevelShowScript>();
    platform::GameObject& label = g.h->scene.CreateObject("Label", &banner);
    label.AddComponent<platform::RectTransform>();
    // Set before StartAnim, whose number is expected in this text as soon as the call returns.
    show.lvText = &label.AddComponent<platform::Text>();
    show.duration = 0.5f;
    show.Reset();
    EXPECT_FLOAT_EQ(banner.transform.localScale.y, 0.0f);
    show.StartAnim(0.2f, 37);
    EXPECT_EQ(show.lvText->text, "37");
    float highest = 0.0f;
    g.h->clock.SetFrameSeconds(1.0 / 3.0);  // long frames overshoot an unheld height
    // The banner ends the loop by switching itself off; the limit of 20 frames, about 6.7 seconds,
    // keeps a banner that never folds from hanging the run.
    for (int frame = 0; frame < 20 && banner.IsActiveSelf(); ++frame) {
        g.h->StepFrame();
        highest = std::max(highest, banner.transform.localScale.y);
        EXPECT_GE(banner.transform.localScale.y, 0.0f);
    }
    // Exactly 1 says two things: the banner did reach full height, and no long frame carried it
    // beyond. Two frames make 0.67 seconds, already more than the 0.5 of the duration.
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FALSE(banner.IsActiveSelf());
}

TEST(ScreenPieces, AWonLevelShowsItsStarInTheTableAndTheWinPanelsStarPopsIn) {
    platform::MemoryPreferenceStore store;
    store.SetInt("maxlevel", 4);
    {
        // This game is gone before the second one is built on the same store, so the table below
        // can learn of the win through the store alone.
        FlowGame g(store);
        g.PressLevel(2);
        g.game.winScript->GameWin();
        const platform::GameObject& star = *g.game.winScript->star->starObj;
        EXPECT_TRUE(star.IsActiveInHierarchy());
        // Read before any frame is stepped: the star is already active but still under half size,
        // and a second later it is at full scale.
        EXPECT_LT(star.transform.localScale.x, 0.5f);
        g.h->StepSeconds(1.0);
        EXPECT_FLOAT_EQ(star.transform.localScale.x, 1.0f);
    }
    FlowGame g(store);
    const SelectLevelScript& table = *g.game.selectLevelScript;
    for (int level = 1; level <= 5; ++level) {
        // The list counts from 0 and levels from 1, so level 2 is entry 1. Its neighbours are
        // checked too, which catches a star set one place off.
        const StarLevelControl& star = *table.listUnit[static_cast<std::size_t>(level - 1)]->star;
        EXPECT_EQ(star.starObj->IsActiveInHierarchy(), level == 2) << level;
    }
}

}  // namespace
}  // namespace pawpath
