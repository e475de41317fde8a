// The ads as a player meets them: one game on the headless scene, over the
// local ad network, walked through levels, panels and menus, with what is
// on screen checked after every step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "platform/localads/LocalAdService.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/render/Sprite.h"
#include "flow/widgets/StarControl.h"
#include "keyboard/KeyboardFocus.h"
#include "support/GameTestScene.h"

namespace pawpath {
namespace {

// Plays whole games on the headless scene and checks which ads the player sees. The tests act
// through the game's own screens, never through the ad controller, so they cover the calls the
// screens make to it. The helpers bring a level to its end or close the ad; the tests then step
// time past the delay before the interstitial and past a load, and read the network's view of the
// screen. Screens, board and network all hang on the one scene member, which the network pointer
// is borrowed from.
struct Play {
    explicit Play(const GameTuning& tuning = TuningWithoutWave()) : s(1, tuning) {
        network = dynamic_cast<platform::LocalAdService*>(s.h.scene.services.ads);
        // Levels started from now on last 5 seconds, which is what Lose relies on. It has to be
        // set before the first level starts.
        s.game.selectLevelScript->timeLimitOverride = 5.0f;
    }
    // The board of the level just started down to one pair, then the pair.
    void Win() {
        s.LeaveOnePair();
        s.TapPair({1, 1}, {1, 2});
        s.h.StepSeconds(0.3);
    }
    // Waits 5.1 s against a limit of 5 s, so on a level started just before, the loss is about 0.1
    // s old on return. That is still inside the 0.3 s before the interstitial, which lets a test
    // act in between.
    void Lose() { s.h.StepSeconds(5.1); }
    void CloseInterstitial() {
        // The button's place is asked for at each call because it belongs to the ad now showing;
        // the ad must be on screen first.
        const platform::PixelRect close = network->GetCloseButtonScreenRect();
        s.h.Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
        s.h.StepFrames(2);
    }

    GameTestScene s;
    platform::LocalAdService* network = nullptr;
};

// One step of the game and what must be on screen after the wait that follows it. The steps share
// one Play, so each begins where the one before ended, and moving or removing a row changes the
// meaning of those after it.
struct Moment {
    const char* name;
    std::function<void(Play&)> act;
    bool banner;
    bool interstitial;
};

class AdsThroughPlay : public ::testing::Test {
protected:
    void TearDown() override {
        MainState::state = MainState::State::Home;
        MainState::allowButton = false;
    }
};

}  // namespace

TEST_F(AdsThroughPlay, BannerAndInterstitialFollowEveryMomentOfAGame) {
    Play p;
    ASSERT_NE(p.network, nullptr);
    // Every step ends with a wait long enough for a fresh request to load,
    // so what shows is what the game asked for, not a load still on its way.
    const std::vector<Moment> moments = {
        {"the level select at start", [](Play&) {}, true, false},
        {"a level starts", [](Play& g) { g.s.StartLevel(1); }, false, false},
        {"pause", [](Play& g) { g.s.game.inGameScript->Pause(); }, true, false},
        {"resume", [](Play& g) { g.s.game.pauseScript->UnPause(); }, false, false},
        {"the new-game question", [](Play& g) { g.s.game.inGameScript->New(); }, true, false},
        {"cancelled", [](Play& g) { g.s.game.inGameScript->Cancel(); }, false, false},
        {"the quit question", [](Play& g) { g.s.game.inGameScript->ExitClick(); }, true, false},
        {"cancelled", [](Play& g) { g.s.game.inGameScript->AskExitCancel(); }, false, false},
        {"the screen turns in play", [](Play& g) { g.s.game.inGameScript->RotationGame(); }, false, false},
        {"and back", [](Play& g) { g.s.game.inGameScript->RotationGame(); }, false, false},
        {"a win", [](Play& g) { g.Win(); }, true, true},
        {"the interstitial closed", [](Play& g) { g.CloseInterstitial(); }, true, false},
        {"continue", [](Play& g) { g.s.game.winScript->ContinueButton(); }, false, false},
        {"a loss", [](Play& g) { g.Lose(); }, true, true},
        {"closed", [](Play& g) { g.CloseInterstitial(); }, true, false},
        {"try again", [](Play& g) { g.s.game.lostScript->TryAgainButton(); }, false, false},
        {"a loss, and try again within 0.3 s",
         [](Play& g) {
             // The level has already run 0.6 s in the wait after the step before, so this reaches
             // about 4.6 s of 5. The rest goes frame by frame to catch the moment the panel
             // appears; a plain Lose would end about 0.7 s after the loss, with the ad already up.
             g.s.h.StepSeconds(4.0);
             while (!g.s.game.lostScript->IsShown()) g.s.h.StepFrame();
             // 0.1 s is inside the 0.3 s delay, so the new level is under way when the
             // interstitial comes due, and it must stay away.
             g.s.h.StepSeconds(0.1);
             g.s.game.lostScript->TryAgainButton();
         },
         false, false},
        // Home within the 0.3 s leaves no level to cover: the ad still shows.
        {"a win, and home", [](Play& g) { g.Win(); g.s.game.winScript->HomeButton(); }, true, true},
        {"closed on the level select", [](Play& g) { g.CloseInterstitial(); }, true, false},
        {"a loss, and home within 0.3 s",
         [](Play& g) {
             g.s.StartLevel(1);
             g.Lose();
             // Pressed about 0.1 s after the loss, before the ad is due. Unlike try again, it
             // starts no level, so the ad is still expected.
             g.s.game.lostScript->HomeButton();
         },
         true, true},
        {"closed", [](Play& g) { g.CloseInterstitial(); }, true, false},
        {"a level from the table", [](Play& g) { g.s.StartLevel(2); }, false, false},
        {"the new-game question confirmed",
         [](Play& g) {
             g.s.game.inGameScript->New();
             g.s.game.inGameScript->OKReplay();
         },
         true, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.act(p);
        // 0.6 s covers the 0.3 s delay before an interstitial as well as a load.
        p.s.h.StepSeconds(0.6);
        EXPECT_EQ(p.network->IsBannerOnScreen(), m.banner);
        EXPECT_EQ(p.network->IsInterstitialOnScreen(), m.interstitial);
    }
    // The win, the loss, the win and the loss that end at home, and the confirmed new game make
    // five. The total also catches an ad that came and went between two checks, which the flags
    // above would miss.
    EXPECT_EQ(p.network->GetCounters().interstitialShows, 5);
}

TEST_F(AdsThroughPlay, AnAdThatNeverLoadsChangesNothingThePlayerCanDo) {
    Play p;
    // Set before any frame is stepped, so not even the requests made while the scene was built are
    // filled; the fill count at the end confirms it.
    p.network->FailAllLoads(true);
    p.network->loadDelaySeconds = 0.0;
    p.s.game.inGameScript->RotationGame();  // every ad is asked for again, and fails
    p.s.h.StepSeconds(0.6);
    p.s.StartLevel(1);
    p.Win();
    // Runs past the 0.3 s delay, so the interstitial has had its chance to show and failed before
    // the player goes on.
    p.s.h.StepSeconds(0.6);
    EXPECT_FALSE(p.network->IsInterstitialOnScreen());
    p.s.game.winScript->ContinueButton();
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
    EXPECT_TRUE(MainState::allowButton);
    p.Lose();
    p.s.game.lostScript->TryAgainButton();
    EXPECT_TRUE(MainState::allowButton);
    EXPECT_FALSE(p.network->IsBannerOnScreen());
    EXPECT_EQ(p.network->GetCounters().fills, 0);
    // More than the requests of a single round: the game kept asking as it went on, and none of
    // those failures held the player up.
    EXPECT_GT(p.network->GetCounters().failures, 4);
}

namespace {

// Text of the named object, or "(no name)" with the name filled in when the object or its text
// component is missing, so a failed comparison says what was not found instead of crashing.
std::string TextOf(const platform::Scene& scene, const char* name) {
    const platform::GameObject* object = scene.Find(name);
    const platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : std::string("(no ") + name + ")";
}

}  // namespace

TEST_F(AdsThroughPlay, BothAdsSpeakThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* banner;
        const char* interstitial;
        const char* badge;
    };
    for (const Case& c : {Case{"en", "Join two equal animals!", "Every animal has a twin", "Ad"},
                          Case{"vi", "Nối hai con vật giống nhau!", "Mỗi con vật", "QC"}}) {
        SCOPED_TRACE(c.language);
        GameTuning tuning = TuningWithoutWave();
        // The language goes in with the tuning the scene is built from, so it must be set before
        // Play is made, and each language needs a scene of its own.
        tuning.language = c.language;
        Play p(tuning);
        p.s.StartLevel(1);
        p.Lose();
        p.s.h.StepSeconds(0.6);
        ASSERT_TRUE(p.network->IsInterstitialOnScreen());
        ASSERT_TRUE(p.network->IsBannerOnScreen());
        EXPECT_EQ(TextOf(p.s.h.scene, "AdBannerLine"), c.banner);
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // tests for a prefix. The card's line may go on after it, while the banner's line must
        // match whole.
        EXPECT_EQ(TextOf(p.s.h.scene, "AdCardLine").rfind(c.interstitial, 0), 0u) << TextOf(p.s.h.scene, "AdCardLine");
        EXPECT_EQ(TextOf(p.s.h.scene, "AdBannerBadge"), c.badge);
        EXPECT_EQ(TextOf(p.s.h.scene, "AdCardBadge"), c.badge);
    }
}

TEST_F(AdsThroughPlay, TheInterstitialsAnimalIsNeverDrawnLargerThanItsPicture) {
    // The stand-in art's pictures are small (48 pixels): the old card grew
    // them three times over; at every screen size it now keeps their own size.
    for (const platform::Vector2 size : {platform::Vector2{1280, 720}, platform::Vector2{3840, 2160},
                                         platform::Vector2{480, 320}}) {
        SCOPED_TRACE(size.x);
        Play p;
        // The size is set before the level is lost, so the interstitial is laid out for this
        // screen when it comes up.
        p.s.h.screen.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        p.s.StartLevel(1);
        p.Lose();
        p.s.h.StepSeconds(0.6);
        ASSERT_TRUE(p.network->IsInterstitialOnScreen());
        const platform::GameObject* picture = p.s.h.scene.Find("AdCardPicture");
        ASSERT_NE(picture, nullptr);
        const platform::Image* image = picture->GetComponent<platform::Image>();
        ASSERT_TRUE(image->sprite.IsValid());
        const platform::PixelRect drawn = picture->GetComponent<platform::RectTransform>()->GetScreenRect();
        // A picture of no width would pass both limits below without being drawn at all.
        EXPECT_GT(drawn.width, 0.0f);
        // Both sides are in pixels, the drawn rectangle against the sprite's own; half a pixel is
        // allowed for rounding in the layout.
        EXPECT_LE(drawn.width, image->sprite.rect.width + 0.5f);
        EXPECT_LE(drawn.height, image->sprite.rect.height + 0.5f);
        // Nor does the card around it grow with a large screen into an empty
        // frame: at 3840x2160 it was once 1500 pixels wide around this picture.
        const platform::PixelRect card =
            p.s.h.scene.Find("AdCard")->GetComponent<platform::RectTransform>()->GetScreenRect();
        // Of the three sizes, 3840x2160 alone gets here; its card may be at most 2160 * 0.25 = 540
        // pixels wide.
        if (size.y >= 2000.0f) {
            EXPECT_LE(card.width, size.y * 0.25f);
        }
    }
}

TEST_F(AdsThroughPlay, TheWinPanelComesBackIntoViewWhenTheInterstitialCloses) {
    Play p;
    p.s.StartLevel(1);
    p.Win();
    p.s.h.StepSeconds(0.6);
    ASSERT_TRUE(p.network->IsInterstitialOnScreen());
    WinScript& win = *p.s.game.winScript;
    ASSERT_TRUE(win.IsShown());
    // Keys under the ad press nothing: the panel would go unseen.
    p.s.game.keyboardFocus->Next();
    p.s.h.PressKey(platform::Key::Enter);
    // If Enter had reached the panel's button, the state would have left GameOver by now.
    p.s.h.StepFrames(2);
    EXPECT_EQ(MainState::state, MainState::State::GameOver) << "a key pressed the panel under the ad";

    const platform::GameObject* star = win.star->starObj;
    p.s.h.StepSeconds(1.0);
    // The star must have reached full size first, or the small scale found after closing would
    // prove nothing about a new start.
    ASSERT_FLOAT_EQ(star->transform.localScale.x, 1.0f) << "the star has long popped in under the ad";
    p.CloseInterstitial();
    EXPECT_FALSE(p.network->IsInterstitialOnScreen());
    EXPECT_TRUE(win.IsShown());
    EXPECT_NE(win.timeText->text.find("New best!"), std::string::npos) << win.timeText->text;
    // Closing steps two frames only, so a star that starts over is still small here, while one
    // left alone would still be at 1.
    EXPECT_LT(star->transform.localScale.x, 0.5f) << "the panel comes back as it first came, its star popping in";
    p.s.h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(star->transform.localScale.x, 1.0f);
    // What the player taps now is the panel itself.
    win.ContinueButton();
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

TEST_F(AdsThroughPlay, TheLosePanelIsThereOnceTheInterstitialCloses) {
    Play p;
    p.s.StartLevel(1);
    p.Lose();
    p.s.h.StepSeconds(0.6);
    ASSERT_TRUE(p.network->IsInterstitialOnScreen());
    // The panel was opened by the loss, before the ad covered it. Closing must reveal that same
    // panel and leave the game over, neither dismissing it nor starting a level.
    p.CloseInterstitial();
    EXPECT_TRUE(p.s.game.lostScript->IsShown());
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
}

}  // namespace pawpath
