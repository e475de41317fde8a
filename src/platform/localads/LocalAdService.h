// An ad network that runs inside the game: loads answer after a delay on the
// unscaled clock, fill or fail as the test or the command line asks, and
// events arrive from the frame loop. Its banner and interstitial are drawn
// on an interface canvas of their own, above the game's.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/PixelRect.h"
#include "platform/render/Sprite.h"
#include "platform/system/ads/AdService.h"
#include "platform/localads/LocalAdState.h"

namespace pawpath::platform {

class GameObject;
class Image;
class Text;
class LocalBannerView;
class LocalInterstitialAd;
class RectTransform;

class LocalAdService : public Component, public AdService {
public:
    struct Counters {
        int loads = 0;           // LoadAd calls
        int fills = 0;           // loads that answered with an ad
        int failures = 0;        // loads that answered with an error
        int bannerShows = 0;     // Show on a banner
        int bannerHides = 0;     // Hide on a banner
        int interstitialShows = 0;  // interstitials that went on screen
        int closes = 0;          // interstitials dismissed
        int bannerTaps = 0;
        int liveObjects = 0;     // banner views and interstitials not yet destroyed
    };

    // Settings, read when a load answers.
    double loadDelaySeconds = 0.5;
    double autoCloseSeconds = 0.0;  // 0: an interstitial stays until the player closes it
    int canvasSortingOrder = 1000;
    std::vector<Sprite> pictures;   // the animals the ads show; none: a plain card
    // The words the ads show. The network knows no language of its own: the
    // game passes them in, in the player's, through SetWords.
    std::string bannerLine = "Join two equal animals!";
    std::string interstitialLine = "Every animal has a twin. Find them all before the time runs out!";
    std::string badgeWord = "Ad";

    // Failures on demand: the next `count` loads, every load, or a share of
    // them drawn from the service's own seeded source so that runs repeat.
    void FailNextLoads(int count) { failNext = count; }
    void FailAllLoads(bool fail) { failAll = fail; }
    void SetFillRate(float rate, std::uint64_t seed);
    // Pixels per point as the device would report it; tests may give
    // nonsense (zero, negative) on purpose.
    // New words for both ads, on screen at once if one is showing.
    void SetWords(std::string banner, std::string interstitial, std::string badge);
    void SetDeviceScale(float scale) { deviceScaleOverride = scale; hasScaleOverride = true; }

    const Counters& GetCounters() const { return counters; }
    // What is on screen now, in pixels.
    bool IsBannerOnScreen() const;
    PixelRect GetBannerScreenRect() const;
    bool IsInterstitialOnScreen() const;
    PixelRect GetCloseButtonScreenRect() const;
    const LocalBannerView* GetBannerOnScreen() const { return bannerOnScreen; }
    const std::string& GetAppId() const { return appId; }
    // The test devices of the last request of each kind.
    const std::vector<std::string>& GetLastBannerTestDevices() const { return lastBannerTestDevices; }
    const std::vector<std::string>& GetLastInterstitialTestDevices() const { return lastInterstitialTestDevices; }

    // AdService.
    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    AdSize GetAnchoredAdaptiveBannerSize(ScreenOrientation orientation, int width) const override;
    float GetDeviceScale() const override;

    ~LocalAdService() override;

    void Awake() override;
    void Update() override;

private:
    friend struct LocalAdState;
    friend class LocalBannerView;
    friend class LocalInterstitialAd;

    void Register(LocalAdState& ad);
    void Unregister(LocalAdState& ad);
    bool IsLive(const LocalAdState* ad, std::uint64_t serial) const;
    void Queue(LocalAdState& ad, LocalAdState::Event event);
    void Answer(LocalAdState& ad);
    void Deliver();
    void OnBannerChanged();
    void OnInterstitialShown(LocalInterstitialAd& ad);
    void OnInterstitialGone(LocalInterstitialAd& ad);
    Sprite NextPicture();
    void BuildOverlay();
    void LayOut();
    void ShowBannerPanel(const LocalBannerView* banner);

    Counters counters;
    std::string appId;
    std::vector<std::string> lastBannerTestDevices;
    std::vector<std::string> lastInterstitialTestDevices;
    std::vector<LocalAdState*> live;
    std::vector<std::pair<LocalAdState*, std::uint64_t>> deliveryScratch;  // kept: a frame allocates nothing
    std::uint64_t nextSerial = 0;
    int failNext = 0;
    bool failAll = false;
    float fillRate = 1.0f;
    std::mt19937_64 fillSource{1};
    std::mt19937_64 pictureSource{7};
    float deviceScaleOverride = 1.0f;
    bool hasScaleOverride = false;

    const LocalBannerView* bannerOnScreen = nullptr;
    LocalInterstitialAd* interstitialOnScreen = nullptr;
    double interstitialShownAt = 0.0;
    Vector2 laidOutFor;
    AdSize laidOutBanner;

    // The overlay, made once: the engine keeps its objects for the scene's life.
    GameObject* bannerPanel = nullptr;
    RectTransform* bannerRect = nullptr;
    Image* bannerPicture = nullptr;
    Text* bannerText = nullptr;
    RectTransform* bannerPictureRect = nullptr;
    RectTransform* bannerTextRect = nullptr;
    Text* bannerBadge = nullptr;
    GameObject* interstitialPanel = nullptr;
    RectTransform* cardRect = nullptr;
    Image* cardPicture = nullptr;
    RectTransform* cardPictureRect = nullptr;
    Text* cardText = nullptr;
    Text* cardBadge = nullptr;
    RectTransform* closeRect = nullptr;
    Text* closeLabel = nullptr;
};

}  // namespace pawpath::platform
