// The local ad network: loads that answer later on the unscaled clock,
// failures on demand, events only from the frame loop and never from a
// destroyed ad, and what it draws and how the player gets rid of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "platform/localads/LocalAdService.h"
#include "platform/localads/LocalBannerView.h"
#include "platform/localads/LocalInterstitialAd.h"

using namespace pawpath::platform;

namespace {

// A scene whose ad service is both a component, so that frames drive it, and the scene's
// registered ads service. The handlers set by Listen keep a pointer to this object, so it must
// stay in place and outlive the ads it listens to.
struct Network {
    Network() {
        h.screen.SetSize(1280, 720);
        service = &h.scene.CreateObject("AdOverlay").AddComponent<LocalAdService>();
        h.scene.services.ads = service;
    }
    // An ad whose every event is written down as a word.
    template <typename Ad>
    void Listen(Ad& ad, const std::string& name) {
        // The name is captured by copy because the handler runs in a later frame, when the
        // argument of Listen is gone.
        ad.events.onAdLoaded = [this, name] { heard.push_back(name + " loaded"); };
        ad.events.onAdFailedToLoad = [this, name](const std::string& m) { heard.push_back(name + " failed: " + m); };
        ad.events.onAdOpening = [this, name] { heard.push_back(name + " opening"); };
        ad.events.onAdClosed = [this, name] { heard.push_back(name + " closed"); };
    }
    // Steps just past the load delay, so the answer has arrived on return. With failures switched
    // on the ad comes back not loaded, so callers that ask for failures check IsLoaded.
    std::unique_ptr<InterstitialAd> LoadedInterstitial() {
        auto ad = service->CreateInterstitial("unit");
        Listen(*ad, "full");
        ad->LoadAd({});
        h.StepSeconds(service->loadDelaySeconds + 0.05);
        return ad;
    }
    HeadlessHarness h;
    LocalAdService* service = nullptr;
    std::vector<std::string> heard;
};

}  // namespace

TEST(LocalAds, LoadsAnswerAfterTheirDelayEvenWhileTheGameIsPaused) {
    Network n;
    n.service->loadDelaySeconds = 0.8;
    n.h.scene.time.timeScale = 0.0f;
    auto ad = n.service->CreateInterstitial("unit");
    n.Listen(*ad, "full");
    ad->LoadAd({});
    EXPECT_TRUE(n.heard.empty()) << "an event inside the call that caused it";
    // 0.75 s falls short of the 0.8 s delay, and the 0.1 s below brings it to 0.85 s. Scene time
    // stands still throughout, so only real time can be counting.
    n.h.StepSeconds(0.75);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(n.heard.empty());
    n.h.StepSeconds(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(n.heard, std::vector<std::string>{"full loaded"});
}

TEST(LocalAds, FailuresOnDemand) {
    {
        SCOPED_TRACE("the next two");
        Network n;
        n.service->FailNextLoads(2);
        std::vector<bool> filled;
        // Each ad is a temporary that dies at the end of its pass, so the failures are counted by
        // the service across ads and not for a single ad.
        for (int i = 0; i < 3; ++i) filled.push_back(n.LoadedInterstitial()->IsLoaded());
        EXPECT_EQ(filled, (std::vector<bool>{false, false, true}));
        EXPECT_EQ(n.heard[0], "full failed: No fill");
        EXPECT_EQ(n.service->GetCounters().failures, 2);
        EXPECT_EQ(n.service->GetCounters().fills, 1);
    }
    {
        SCOPED_TRACE("all");
        Network n;
        n.service->FailAllLoads(true);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(n.LoadedInterstitial()->IsLoaded());
    }
    // A fill rate draws from the service's own seeded source: one seed, one run.
    auto run = [](std::uint64_t seed) {
        // A fresh network for each run, so that the seed alone decides the sequence and no earlier
        // draws shift it.
        Network n;
        n.service->SetFillRate(0.5f, seed);
        std::vector<bool> filled;
        for (int i = 0; i < 24; ++i) filled.push_back(n.LoadedInterstitial()->IsLoaded());
        return filled;
    };
    const std::vector<bool> first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
    const auto fills = std::count(first.begin(), first.end(), true);
    // About 12 of 24 loads should fill at a rate of 0.5. The wide bounds, 5 to 19, only rule out a
    // rate that is ignored or badly off.
    EXPECT_GT(fills, 4);
    EXPECT_LT(fills, 20);
}

TEST(LocalAds, ADestroyedAdHearsNothingMoreAndAHandlerMayDestroyAds) {
    Network n;
    auto gone = n.service->CreateInterstitial("unit");
    n.Listen(*gone, "gone");
    gone->LoadAd({});
    // Created before the other ad but loaded after it. Only the keeper is heard in the end, so
    // answers due in the same frame do not go out in the order of the LoadAd calls.
    auto keeper = n.service->CreateInterstitial("unit");
    std::unique_ptr<InterstitialAd> other = n.service->CreateInterstitial("unit");
    n.Listen(*other, "other");
    other->LoadAd({});
    // The keeper's handler destroys itself and the other ad, both with
    // events waiting in the same frame.
    keeper->events.onAdLoaded = [&] {
        n.heard.push_back("keeper loaded");
        other.reset();
        // Last in the handler, because it destroys the ad that owns the handler; nothing captured
        // may be used after it.
        keeper.reset();
    };
    keeper->LoadAd({});
    EXPECT_EQ(n.service->GetCounters().liveObjects, 3);
    // Destroyed after its load was requested but before any frame ran, so its answer is still
    // pending and must be dropped.
    gone.reset();
    n.h.StepSeconds(1.0);
    EXPECT_EQ(n.heard, std::vector<std::string>{"keeper loaded"});
    EXPECT_EQ(n.service->GetCounters().liveObjects, 0);
}

TEST(LocalAds, BannerAtTheBottomCentreInPointsTimesDensity) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
        AdSize size;
        PixelRect expected;
    };
    // Size is points times scale, centred across and flush with the bottom edge. The dense row
    // gives 320 x 2 = 640 wide and 50 x 2 = 100 high, so x is (2560 - 640) / 2 = 960 and y is 1440
    // - 100 = 1340.
    const std::vector<Case> cases = {
        {"landscape, one pixel a point", 1280, 720, 1.0f, AdSize::Banner(), {480, 670, 320, 50}},
        {"landscape, dense", 2560, 1440, 2.0f, AdSize::Banner(), {960, 1340, 640, 100}},
        {"portrait, adaptive over the whole width", 720, 1280, 2.0f, {360, 54, true}, {0, 1172, 720, 108}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network n;
        n.h.screen.SetSize(c.width, c.height);
        n.service->SetDeviceScale(c.scale);
        auto banner = n.service->CreateBannerView("unit", c.size, AdPosition::Bottom);
        banner->LoadAd({});
        n.h.StepFrame();
        EXPECT_FALSE(n.service->IsBannerOnScreen()) << "drawn before it loaded";
        n.h.StepSeconds(0.6);
        ASSERT_TRUE(n.service->IsBannerOnScreen());
        EXPECT_EQ(n.service->GetBannerScreenRect(), c.expected);

        DrawList list;
        // The label is looked for in what the scene would draw, among all texts, so its place in
        // the list does not matter.
        list.Build(n.h.scene);
        bool labelled = false;
        for (const TextItem& t : list.Texts()) labelled = labelled || t.text == "Ad";
        EXPECT_TRUE(labelled) << "an ad must say it is one";

        banner->Hide();
        n.h.StepFrame();
        EXPECT_FALSE(n.service->IsBannerOnScreen());
        // Shown again without another LoadAd: hiding keeps the loaded ad.
        banner->Show();
        n.h.StepFrame();
        EXPECT_TRUE(n.service->IsBannerOnScreen());
        banner.reset();
        n.h.StepFrame();
        EXPECT_FALSE(n.service->IsBannerOnScreen()) << "a destroyed banner is still drawn";
    }
}

TEST(LocalAds, BannerTakesTapsAndOpensNothing) {
    Network n;
    auto banner = n.service->CreateBannerView("unit", AdSize::Banner(), AdPosition::Bottom);
    n.Listen(*banner, "banner");
    banner->LoadAd({});
    n.h.StepSeconds(0.6);
    // Forgets the loaded event, so that anything heard below was caused by the tap.
    n.heard.clear();
    // Inside the banner, which spans x 480 to 800 and y 670 to 720 on this screen.
    n.h.Tap({640, 700});
    n.h.StepFrame();
    EXPECT_EQ(n.service->GetCounters().bannerTaps, 1);
    EXPECT_TRUE(n.heard.empty());
}

TEST(LocalAds, InterstitialCoversTheWindowUntilClosedByButtonBackKeyOrTimer) {
    enum class Way { Button, BackKey, Timer };
    for (const Way way : {Way::Button, Way::BackKey, Way::Timer}) {
        SCOPED_TRACE(static_cast<int>(way));
        Network n;
        // Set before the ad is shown; the other two ways keep the default, so that the button or
        // the key does the closing.
        if (way == Way::Timer) n.service->autoCloseSeconds = 3.0;
        auto ad = n.LoadedInterstitial();
        n.heard.clear();
        ad->Show();
        EXPECT_TRUE(n.heard.empty()) << "opening heard inside Show";
        n.h.StepFrame();
        EXPECT_EQ(n.heard, std::vector<std::string>{"full opening"});
        EXPECT_TRUE(n.service->IsInterstitialOnScreen());
        EXPECT_FALSE(ad->IsLoaded()) << "one load gives one showing";
        // The load is used up, so this second call shows nothing and the count stays at 1.
        ad->Show();
        EXPECT_EQ(n.service->GetCounters().interstitialShows, 1);

        // Still short of the 3 s timer, so the ad must be up in all three cases. The timer case
        // then adds 1.1 s to pass it.
        n.h.StepSeconds(2.0);
        ASSERT_TRUE(n.service->IsInterstitialOnScreen());
        switch (way) {
            case Way::Button: {
                const PixelRect close = n.service->GetCloseButtonScreenRect();
                EXPECT_GT(close.width, 30.0f);
                // The centre of the reported rectangle, so the test does not depend on where the
                // button is laid out.
                n.h.Tap({close.x + close.width / 2, close.y + close.height / 2});
                break;
            }
            case Way::BackKey: n.h.PressBack(); break;
            case Way::Timer: n.h.StepSeconds(1.1); break;
        }
        n.h.StepFrame();
        EXPECT_FALSE(n.service->IsInterstitialOnScreen());
        EXPECT_EQ(n.heard.back(), "full closed");
        EXPECT_EQ(n.service->GetCounters().closes, 1);
    }
}

TEST(LocalAds, TapsOffTheCloseButtonStayOnTheAd) {
    Network n;
    auto ad = n.LoadedInterstitial();
    ad->Show();
    n.h.StepFrame();
    // Near the top left corner, the middle and near the bottom right corner of the 1280 by 720
    // screen, all off the button.
    for (const Vector2 p : {Vector2{5, 5}, Vector2{640, 360}, Vector2{1275, 715}}) n.h.Tap(p);
    EXPECT_TRUE(n.service->IsInterstitialOnScreen());
    // Destroying a shown ad takes it off the screen with it.
    ad.reset();
    n.h.StepFrame();
    EXPECT_FALSE(n.service->IsInterstitialOnScreen());
}

// 60 for a width of 400 is 15 percent. The same share would give 48 for 320 and 180 for 1200, so
// the first and last checks show the limits of 50 and 90.
TEST(LocalAds, AdaptiveBannerHeightStaysWithinAPhoneBannersRange) {
    Network n;
    EXPECT_EQ(n.service->GetAnchoredAdaptiveBannerSize(ScreenOrientation::Portrait, 320), (AdSize{320, 50, true}));
    EXPECT_EQ(n.service->GetAnchoredAdaptiveBannerSize(ScreenOrientation::Portrait, 400), (AdSize{400, 60, true}));
    EXPECT_EQ(n.service->GetAnchoredAdaptiveBannerSize(ScreenOrientation::Portrait, 1200), (AdSize{1200, 90, true}));
}
