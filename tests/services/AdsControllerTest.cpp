// The ad controller over the local ad network in the real scene: the
// banner through the moments of play, the interstitial after a level, the
// event lines, the banner's size, and the mends of the design's faults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/MainState.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/system/ads/AdService.h"
#include "platform/localads/LocalAdService.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/assets/GameAssetLoader.h"
#include "services/AdsController.h"
#include "support/GameTestScene.h"

using namespace pawpath;
using platform::LocalAdService;

namespace {

// Drives the ad controller inside a whole game scene and reads the results back from the local
// network behind it. Tests call the controller as the game would, step simulated time so that
// loads and delays can run out, then compare what is on screen, the network's counters and the log
// lines. Later tests swap in a network without fill, one that remembers dead ads' handlers, or
// none at all. The scene member owns everything; the two pointers are borrowed from it and are
// valid while it lives. The network pointer is null if the scene's ad service is of another type.
struct AdScene {
    AdScene() {
        ads = AdsController::Instance();
        network = dynamic_cast<LocalAdService*>(s.h.scene.services.ads);
    }
    int Lines(const std::string& line) const {
        int n = 0;
        for (const std::string& l : s.h.application.GetLogLines()) n += l == line;
        return n;
    }
    void Loaded() { s.h.StepSeconds(0.6); }

    GameTestScene s;
    AdsController* ads = nullptr;
    LocalAdService* network = nullptr;
};

// The state is global: every test leaves it as a fresh start has it.
class Ads : public ::testing::Test {
protected:
    // The scene is a local of the test body, so it is already destroyed when this runs; these
    // statics outlive it and would otherwise carry one test's state into the next.
    void TearDown() override {
        MainState::state = MainState::State::Home;
        MainState::allowButton = false;
    }
};

}  // namespace

TEST_F(Ads, BannerFollowsTheMomentsOfPlay) {
    AdScene a;
    ASSERT_NE(a.ads, nullptr);
    ASSERT_NE(a.network, nullptr);
    EXPECT_FALSE(a.network->IsBannerOnScreen()) << "nothing shows before the first load answers";
    a.Loaded();
    EXPECT_TRUE(a.network->IsBannerOnScreen()) << "the first banner shows once loaded";

    // One step of play: the controller calls the game makes at that moment, and whether the banner
    // must be up one frame later.
    struct Moment {
        const char* name;
        std::function<void(AdsController&)> call;
        bool bannerShown;
    };
    // The rows run in order on one scene, each starting from the banner state the row before left.
    // Shown and hidden alternate, so a call that did nothing would fail its own row.
    const std::vector<Moment> moments = {
        {"level starts", [](AdsController& c) { c.HideBanner(); }, false},
        {"pause", [](AdsController& c) { c.ShowBanner(); }, true},
        {"resume", [](AdsController& c) { c.HideBanner(); }, false},
        {"replay question opened", [](AdsController& c) { c.ShowBanner(); }, true},
        {"question cancelled", [](AdsController& c) { c.HideBanner(); }, false},
        {"win", [](AdsController& c) { c.ShowInterstitialDelay(0.3f); c.ShowBanner(); }, true},
        {"next level", [](AdsController& c) { c.HideBanner(); }, false},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.call(*a.ads);
        // A single frame is enough here because the banner is already loaded: showing or hiding it
        // needs no new request, unlike the 0.6 s allowed for a load.
        a.s.h.StepFrame();
        EXPECT_EQ(a.network->IsBannerOnScreen(), m.bannerShown);
    }
}

// The controller has to remember the last show or hide apart from the banner object, since the
// object may not be loaded yet or may be replaced by a turn. Both directions are checked: hidden
// stays hidden, shown stays shown.
TEST_F(Ads, BannerHiddenBeforeItsLoadOrAcrossATurnStaysAsTheGameAsked) {
    AdScene a;
    a.ads->HideBanner();  // a level started before the first banner came in
    a.Loaded();
    EXPECT_FALSE(a.network->IsBannerOnScreen());
    // A turn replaces the banner with a newly requested one, so the load must be waited out again
    // before its visibility means anything.
    a.ads->OnChangeRotation();
    a.Loaded();
    EXPECT_FALSE(a.network->IsBannerOnScreen()) << "a rebuilt banner showed over play";

    a.ads->ShowBanner();  // paused, then the screen turns
    a.s.h.StepFrame();
    EXPECT_TRUE(a.network->IsBannerOnScreen());
    a.ads->OnChangeRotation();
    a.Loaded();
    EXPECT_TRUE(a.network->IsBannerOnScreen()) << "the pause menu lost its banner to the turn";
}

TEST_F(Ads, InterstitialShowsOnlyWhenLoadedElseAsksAgain) {
    AdScene a;
    // The scene has already made its first requests by now, so the counter is compared with this
    // baseline and not with a fixed number.
    const int loads = a.network->GetCounters().loads;
    a.ads->ShowInterstitial();
    a.s.h.StepFrame();
    EXPECT_FALSE(a.network->IsInterstitialOnScreen());
    EXPECT_EQ(a.network->GetCounters().loads, loads + 1) << "an unloaded interstitial is replaced by a new request";

    a.Loaded();
    // The delayed show looks at the game state when its time is up: Ingame would hold the ad back,
    // so the state is set to that of a finished level.
    MainState::state = MainState::State::GameOver;
    a.ads->ShowInterstitialDelay(0.3f);
    // The two steps bracket the delay: 0.25 s is still short of 0.3 s, and 0.25 + 0.1 = 0.35 s is
    // past it.
    a.s.h.StepSeconds(0.25);
    EXPECT_FALSE(a.network->IsInterstitialOnScreen()) << "shown before its 0.3 s";
    a.s.h.StepSeconds(0.1);
    EXPECT_TRUE(a.network->IsInterstitialOnScreen());
    EXPECT_EQ(a.Lines("HandleAdOpened event received"), 1);
}

TEST_F(Ads, ShownInterstitialLivesUntilClosedThenTheNextIsAskedFor) {
    AdScene a;
    a.Loaded();
    a.ads->ShowInterstitial();
    // Taken after the show, so a request made at any time while the ad is up would raise the count
    // above it.
    const int loads = a.network->GetCounters().loads;
    a.s.h.StepSeconds(2.0);
    EXPECT_TRUE(a.network->IsInterstitialOnScreen()) << "the re-request took the ad off the screen";
    EXPECT_TRUE(a.ads->IsInterstitialShowing());
    EXPECT_EQ(a.network->GetCounters().loads, loads) << "nothing is asked for while the ad is up";

    const platform::PixelRect close = a.network->GetCloseButtonScreenRect();
    // The ad is closed as a player would, by a tap on the middle of the button, so the network
    // itself raises the closed event that the controller answers.
    a.s.h.Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    a.s.h.StepFrames(2);
    EXPECT_FALSE(a.network->IsInterstitialOnScreen());
    EXPECT_FALSE(a.ads->IsInterstitialShowing());
    EXPECT_EQ(a.Lines("HandleAdClosed event received"), 1);
    EXPECT_EQ(a.network->GetCounters().loads, loads + 1);
    // Two live objects are one banner and one interstitial. Three would mean the closed ad was
    // never released, one that no successor was made.
    EXPECT_EQ(a.network->GetCounters().liveObjects, 2) << "the closed ad was kept, or the next one not made";
    a.Loaded();
    EXPECT_NE(a.ads->GetInterstitial(), nullptr);
    EXPECT_TRUE(a.ads->GetInterstitial()->IsLoaded());
}

TEST_F(Ads, LateInterstitialNeverCoversALevelAlreadyUnderWay) {
    AdScene a;
    a.Loaded();
    MainState::state = MainState::State::GameOver;
    a.ads->ShowInterstitialDelay(0.3f);
    a.s.h.StepSeconds(0.1);
    // The state changes 0.1 s into the 0.3 s wait. The next step reaches 0.6 s in all, so the
    // delay has surely run out with the level under way, and the loaded ad is left unused rather
    // than spent.
    MainState::state = MainState::State::Ingame;  // continue pressed at once
    a.s.h.StepSeconds(0.5);
    EXPECT_FALSE(a.network->IsInterstitialOnScreen());
    EXPECT_TRUE(a.ads->GetInterstitial()->IsLoaded()) << "kept for the next level's end";
}

TEST_F(Ads, FailuresAreLoggedAndAFailedBannerIsAskedForAgain) {
    AdScene a;
    // Two failures are just enough for the turn, which asks for one banner and one interstitial.
    // The request made by ShowBanner further down is the third and is filled again.
    a.network->FailNextLoads(2);
    a.ads->OnChangeRotation();
    a.Loaded();
    EXPECT_EQ(a.Lines("HandleFailedToReceiveAd event received with message banner: No fill"), 1);
    EXPECT_EQ(a.Lines("HandleFailedToReceiveAd event received with message full: No fill"), 1);
    EXPECT_FALSE(a.network->IsBannerOnScreen());

    const int loads = a.network->GetCounters().loads;
    a.ads->ShowBanner();
    // Checked without stepping a frame: the new request is made inside ShowBanner itself, not on a
    // later update.
    EXPECT_EQ(a.network->GetCounters().loads, loads + 1);
    a.Loaded();
    EXPECT_TRUE(a.network->IsBannerOnScreen());
    // A loaded banner is shown as it is, not asked for again.
    a.ads->ShowBanner();
    EXPECT_EQ(a.network->GetCounters().loads, loads + 1);
}

TEST_F(Ads, WithoutFillTheGamePlaysWithNoAdOnScreen) {
    platform::HeadlessHarness h;
    h.screen.SetSize(1280, 720);
    // The network is put into the scene's services before the game is built, so this test makes
    // its own harness instead of using AdScene.
    AdsAssembly::MakeLocalAdService(h.scene, true, false);
    GameScene game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
    auto& network = *dynamic_cast<LocalAdService*>(h.scene.services.ads);
    game.StartLevel(1);
    h.StepSeconds(1.0);
    AdsController& ads = *AdsController::Instance();
    MainState::state = MainState::State::GameOver;
    ads.ShowBanner();
    ads.ShowInterstitialDelay(0.3f);
    h.StepSeconds(1.0);
    ads.ShowInterstitial();
    h.StepSeconds(1.0);
    EXPECT_FALSE(network.IsBannerOnScreen());
    EXPECT_FALSE(network.IsInterstitialOnScreen());
    EXPECT_EQ(network.GetCounters().fills, 0);
    // The first banner and interstitial account for two failures. More than two shows that the
    // later show calls asked again instead of giving up after the first refusal.
    EXPECT_GT(network.GetCounters().failures, 2);
    EXPECT_TRUE(MainState::allowButton) << "a failed ad closed the taps";
}

// Portrait alone gets an adaptive size; both landscapes and upside down keep the fixed banner. The
// adaptive width is the safe width divided by the device scale, cut to a whole number: 700 / 2 =
// 350, and 721 / 2 = 360.5 gives 360. Without a safe area the screen width serves, 720 / 1.5 =
// 480. A scale of zero or less counts as 1, so 720 stays 720, and a line is logged.
TEST_F(Ads, BannerSizeFollowsTheOrientationAndTheSafeArea) {
    struct Case {
        const char* name;
        platform::ScreenOrientation orientation;
        int width, height;
        float safeWidth;  // 0: no safe area known
        float scale;
        platform::AdSize expected;
        bool logsScale;
    };
    using O = platform::ScreenOrientation;
    const std::vector<Case> cases = {
        {"landscape", O::LandscapeLeft, 1280, 720, 1280, 2.0f, platform::AdSize::Banner(), false},
        {"landscape right", O::LandscapeRight, 1280, 720, 1280, 2.0f, platform::AdSize::Banner(), false},
        {"upside down", O::PortraitUpsideDown, 720, 1280, 720, 2.0f, platform::AdSize::Banner(), false},
        {"portrait", O::Portrait, 720, 1280, 700, 2.0f, {350, 53, true}, false},
        {"portrait, odd width truncated", O::Portrait, 721, 1280, 721, 2.0f, {360, 54, true}, false},
        {"portrait, no safe area", O::Portrait, 720, 1280, 0, 1.5f, {480, 72, true}, false},
        {"portrait, scale 0", O::Portrait, 720, 1280, 720, 0.0f, {720, 90, true}, true},
        {"portrait, scale negative", O::Portrait, 720, 1280, 720, -2.0f, {720, 90, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps the logs apart; with a shared one, the scale warning of
        // an earlier case would still be found by a later one.
        AdScene a;
        a.s.h.screen.SetSize(c.width, c.height);
        a.s.h.screen.SetSafeArea({0, 0, c.safeWidth, c.safeWidth > 0 ? static_cast<float>(c.height) : 0.0f});
        a.s.h.screen.SetOrientation(c.orientation);
        a.network->SetDeviceScale(c.scale);
        // The size is worked out from the screen as it is at the call, so the values set above
        // count although the controller was created before them.
        EXPECT_EQ(a.ads->GetBannerSize(), c.expected);
        EXPECT_EQ(a.s.h.application.HasLogged("is not positive; using 1"), c.logsScale);
    }
}

TEST_F(Ads, OneListOfTestDevicesServesBothRequests) {
    AdScene a;
    const std::vector<std::string> devices{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
    // No frame has been stepped: the device list travels with the request, so it can be read
    // before any load is answered.
    EXPECT_EQ(a.network->GetLastBannerTestDevices(), devices);
    EXPECT_EQ(a.network->GetLastInterstitialTestDevices(), devices);
    a.ads->testDevices = {"PHONE-OF-THE-DEVELOPER"};
    // The list is read anew for each round of requests, so a change to it takes effect with the
    // next one.
    a.ads->RequestAds();
    EXPECT_EQ(a.network->GetLastBannerTestDevices(), a.ads->testDevices);
    EXPECT_EQ(a.network->GetLastInterstitialTestDevices(), a.ads->testDevices);
}

TEST_F(Ads, TestUnitsOrRealUnitsAndTheAppIdGoToTheNetwork) {
    AdScene a;
    EXPECT_EQ(a.network->GetAppId(), a.ads->appId);
    EXPECT_FALSE(a.ads->appId.empty());
    // TEST is on by default, and the unit then differs from the real id. It is looked up on each
    // call, so turning it off below needs no new controller.
    EXPECT_NE(a.ads->GetBannerUnit(), a.ads->bannerId);
    a.ads->TEST = false;
    EXPECT_EQ(a.ads->GetBannerUnit(), a.ads->bannerId);
    EXPECT_EQ(a.ads->GetInterstitialUnit(), a.ads->fullPanelId);
}

TEST_F(Ads, EachEventWritesItsOwnLine) {
    AdScene a;
    // Marks where the scene's own start-up lines end. No frame is stepped afterwards, so the
    // answers to loads still under way cannot mix their lines into the slice compared below.
    const int before = static_cast<int>(a.s.h.application.GetLogLines().size());
    AdsController& c = *a.ads;
    // The first five handlers belong to the banner, the five with On to the interstitial. Their
    // lines are the same for loaded, opened and closed; failures differ by "banner" or "full", and
    // the last event by "Left" or "Leaving".
    c.HandleAdLoaded();
    c.HandleAdFailedToLoad("timeout");
    c.HandleAdOpened();
    c.HandleAdClosed();
    c.HandleAdLeftApplication();
    c.HandleOnAdLoaded();
    c.HandleOnAdFailedToLoad("no fill");
    c.HandleOnAdOpened();
    c.HandleOnAdClosed();
    c.HandleOnAdLeavingApplication();
    const auto& log = a.s.h.application.GetLogLines();
    const std::vector<std::string> got(log.begin() + before, log.end());
    const std::vector<std::string> want = {
        "HandleAdLoaded event received",
        "HandleFailedToReceiveAd event received with message banner: timeout",
        "HandleAdOpened event received",
        "HandleAdClosed event received",
        "HandleAdLeftApplication event received",
        "HandleAdLoaded event received",
        "HandleFailedToReceiveAd event received with message full: no fill",
        "HandleAdOpened event received",
        "HandleAdClosed event received",
        "HandleAdLeavingApplication event received",
    };
    EXPECT_EQ(got, want);
}

namespace {

// A network that keeps the handlers of every ad it made, so that the test
// can fire an event after the ad is gone, as a network with its own queue
// might.
class KeepingNetwork : public platform::AdService {
public:
    // Loads are ignored and never answered, so the events a test sees from this network are the
    // ones it fires itself.
    struct Banner : platform::BannerView {
        explicit Banner(KeepingNetwork& n) : network(n) {}
        // The handlers are copied out while the ad is being destroyed; the base part that holds
        // them is still whole while this body runs. The reference to the network must therefore be
        // valid until the last ad is gone.
        ~Banner() override { network.orphans.push_back(events); }
        void LoadAd(const platform::AdRequest&) override {}
        void Show() override {}
        void Hide() override {}
        bool IsVisible() const override { return false; }
        platform::AdSize GetSize() const override { return platform::AdSize::Banner(); }
        platform::AdPosition GetPosition() const override { return platform::AdPosition::Bottom; }
        KeepingNetwork& network;
    };
    struct Interstitial : platform::InterstitialAd {
        explicit Interstitial(KeepingNetwork& n) : network(n) {}
        ~Interstitial() override { network.orphans.push_back(events); }
        void LoadAd(const platform::AdRequest&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
        KeepingNetwork& network;
    };
    void Initialize(const std::string&) override {}
    std::unique_ptr<platform::BannerView> CreateBannerView(const std::string&, platform::AdSize,
                                                           platform::AdPosition) override {
        return std::make_unique<Banner>(*this);
    }
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override {
        return std::make_unique<Interstitial>(*this);
    }
    platform::AdSize GetAnchoredAdaptiveBannerSize(platform::ScreenOrientation, int w) const override {
        return {w, 50, true};
    }
    float GetDeviceScale() const override { return 1.0f; }
    // Handlers of destroyed ads in the order they died. Ads still alive are not in it.
    std::vector<platform::AdEvents> orphans;
};

}  // namespace

TEST_F(Ads, EventsOfReplacedAdsNeverReachAHandler) {
    KeepingNetwork network;  // outlives the scene, whose controller destroys its ads
    platform::HeadlessHarness h;
    h.scene.services.ads = &network;
    AdsController& ads = h.scene.CreateObject("AdsController").AddComponent<AdsController>();
    ads.OnChangeRotation();  // the first banner and interstitial are replaced
    // One banner and one interstitial were replaced by the turn. Their successors are alive and so
    // not listed, which means the loop below fires dead ads' events only.
    ASSERT_EQ(network.orphans.size(), 2u);
    const std::size_t before = h.application.GetLogLines().size();
    for (const platform::AdEvents& e : network.orphans) {
        e.onAdLoaded();
        e.onAdFailedToLoad("late");
        e.onAdOpening();
        e.onAdClosed();
        e.onAdLeavingApplication();
    }
    // Every handler writes a line when it runs, so an unchanged count proves that none of them was
    // reached.
    EXPECT_EQ(h.application.GetLogLines().size(), before) << "a replaced ad's event was handled";
    EXPECT_FALSE(ads.IsInterstitialShowing());
}

TEST_F(Ads, WithoutAnAdServiceEveryOperationDoesNothing) {
    platform::HeadlessHarness h;
    // The scene's ad service is left unset here. The controller still registers itself as the
    // instance, so callers elsewhere need no check of their own.
    AdsController& ads = h.scene.CreateObject("AdsController").AddComponent<AdsController>();
    EXPECT_EQ(AdsController::Instance(), &ads);
    ads.RequestAds();
    ads.ShowBanner();
    ads.HideBanner();
    ads.ShowInterstitial();
    ads.ShowInterstitialDelay(0.0f);
    ads.OnChangeRotation();
    // Gives the delayed show with its 0 s wait the frames it needs to come due, so that path is
    // tried without a service too.
    h.StepFrames(2);
    EXPECT_EQ(ads.GetBannerView(), nullptr);
    EXPECT_EQ(ads.GetInterstitial(), nullptr);
}
