/*
 * Acts as an ad network inside the scene: it decides whether each load fills, queues the outcome
 * as events and draws the ads on its own canvas. Awake builds the panels once; after that Update
 * answers due loads, delivers queued events, closes an interstitial whose time is up and redoes
 * the layout when sizes change. Ads sit in the live list as plain pointers which Register adds and
 * Unregister removes, so an ad must leave the list before it dies. Deliver calls the handlers and
 * allows for ads being created or destroyed inside them.
 */
#include "platform/localads/LocalAdService.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/system/ScreenService.h"
#include "platform/system/ScreenSize.h"
#include "platform/localads/LocalBannerView.h"
#include "platform/localads/LocalInterstitialAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pawpath::platform {

namespace {

// Phones count 160 dots per inch as one pixel per point. Desktop screens say
// 96 and are seen from further away: a point never shrinks below a pixel.
constexpr float kDotsPerPoint = 160.0f;

const Color kBannerColour = Color::FromBytes(250, 246, 232);
const Color kInkColour = Color::FromBytes(40, 52, 66);
const Color kBadgeColour = Color::FromBytes(214, 120, 20);
const Color kDimColour = Color::FromBytes(10, 18, 28, 215);

RectTransform& AddRect(GameObject& object) { return object.AddComponent<RectTransform>(); }

// Places a rectangle `inset` units inside its parent on each side:
// left, bottom, right, top.
void Inset(RectTransform& r, float left, float bottom, float right, float top) {
    // With the anchors on the parent's corners, sizeDelta is a difference from the parent's size,
    // and the position moves the centre by half the imbalance. Left 10 and right 30 give a width
    // delta of -40 and an x of -10.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-(left + right), -(bottom + top)};
    r.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Text& AddText(Scene& scene, GameObject& parent, const char* name, TextAnchor alignment, Color colour) {
    GameObject& object = scene.CreateObject(name, &parent);
    AddRect(object);
    Text& text = object.AddComponent<Text>();
    text.alignment = alignment;
    text.color = colour;
    return text;
}

// The size a picture is drawn at in a square of `room` pixels: its own shape,
// as large as fits, but never past its own pixels.
Vector2 FitPicture(const Sprite& sprite, float room) {
    // A sprite without a usable size gets the whole square, which also keeps zero out of the
    // division below.
    if (!sprite.IsValid() || sprite.rect.width <= 0.0f || sprite.rect.height <= 0.0f) return {room, room};
    // A 300 by 200 picture in a room of 150 gets k = 0.5 and is drawn 150 by 100; a 64 by 64 one
    // is held at k = 1 and keeps its size.
    const float k = std::min(1.0f, room / std::max(sprite.rect.width, sprite.rect.height));
    return {std::floor(sprite.rect.width * k), std::floor(sprite.rect.height * k)};
}

}  // namespace

void LocalAdService::SetFillRate(float rate, std::uint64_t seed) {
    // Rates outside 0 to 1 are clamped. Reseeding restarts the draws, so the same seed, rate and
    // order of loads repeat the same outcomes.
    fillRate = std::clamp(rate, 0.0f, 1.0f);
    fillSource.seed(seed);
}

void LocalAdService::SetWords(std::string banner, std::string interstitial, std::string badge) {
    bannerLine = std::move(banner);
    interstitialLine = std::move(interstitial);
    badgeWord = std::move(badge);
    // The labels are null until BuildOverlay has run, and it reads the stored words itself, so
    // words can be set before or after.
    if (bannerText) bannerText->text = bannerLine;
    if (cardText) cardText->text = interstitialLine;
    if (bannerBadge) bannerBadge->text = badgeWord;
    if (cardBadge) cardBadge->text = badgeWord;
}

LocalAdService::~LocalAdService() {
    // Ads belong to the callers and can outlive the service; clearing the pointer keeps them from
    // holding a dangling one.
    for (LocalAdState* ad : live) ad->service = nullptr;
}

void LocalAdService::Initialize(const std::string& id) { appId = id; }

// The string argument is ignored here and in CreateInterstitial. The caller owns the result, which
// is built with a reference to this service.
std::unique_ptr<BannerView> LocalAdService::CreateBannerView(const std::string&, AdSize size, AdPosition position) {
    return std::make_unique<LocalBannerView>(*this, size, position);
}

std::unique_ptr<InterstitialAd> LocalAdService::CreateInterstitial(const std::string&) {
    return std::make_unique<LocalInterstitialAd>(*this);
}

AdSize LocalAdService::GetAnchoredAdaptiveBannerSize(ScreenOrientation, int width) const {
    // As tall as suits the width, within the range a phone banner keeps to.
    const int w = std::max(width, 1);
    // 15% of the width, held to 50 to 90: a width of 320 gives 48 and so 50, 400 gives 60, and 800
    // gives 120 and so 90.
    const int height = std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90);
    return {w, height, true};
}

float LocalAdService::GetDeviceScale() const {
    // An override is returned as it is, without the floor of 1, so LayOut checks the value again.
    if (hasScaleOverride) return deviceScaleOverride;
    const ScreenService* screen = GetScene().services.screen;
    // 320 dots per inch give 2; a 96 dpi desktop would give 0.6 and is raised to 1.
    return screen ? std::max(1.0f, screen->GetDpi() / kDotsPerPoint) : 1.0f;
}

Sprite LocalAdService::NextPicture() {
    // Leaves before the modulo, which would divide by zero with no pictures.
    if (pictures.empty()) return {};
    return pictures[static_cast<std::size_t>(pictureSource() % pictures.size())];
}

void LocalAdService::Register(LocalAdState& ad) {
    // Serials only count up, so a new ad at a freed address still differs from the old one.
    // Appending keeps the list oldest first, which OnBannerChanged relies on.
    ad.serial = ++nextSerial;
    live.push_back(&ad);
    counters.liveObjects = static_cast<int>(live.size());
}

void LocalAdService::Unregister(LocalAdState& ad) {
    std::erase(live, &ad);
    counters.liveObjects = static_cast<int>(live.size());
    if (bannerOnScreen && &bannerOnScreen->GetState() == &ad) {
        bannerOnScreen = nullptr;
        OnBannerChanged();
    }
}

bool LocalAdService::IsLive(const LocalAdState* ad, std::uint64_t serial) const {
    // Compares the address before reading the serial, so a pointer to a destroyed ad is never
    // dereferenced.
    return std::any_of(live.begin(), live.end(), [&](const LocalAdState* a) { return a == ad && a->serial == serial; });
}

void LocalAdService::Queue(LocalAdState& ad, LocalAdState::Event event) {
    ad.pending.push_back(event);
    // Delivered from the next frame's Update: a sleeping window must not wait for input first.
    GetScene().KeepAwake();
}

// Settles one load and queues its result. It calls no handler, so Update can run it while walking
// the live list.
void LocalAdService::Answer(LocalAdState& ad) {
    ad.loading = false;
    bool fills = true;
    // The forced failures come first: failAll leaves the failNext count untouched, and neither
    // takes a number from fillSource.
    if (failAll) {
        fills = false;
    } else if (failNext > 0) {
        --failNext;
        fills = false;
    } else if (fillRate < 1.0f) {
        // The draw starts at 0 and must be below the rate, so a rate of 0 never fills. A rate of 1
        // skips the draw and leaves the random sequence where it was.
        fills = std::uniform_real_distribution<float>(0.0f, 1.0f)(fillSource) < fillRate;
    }
    if (fills) {
        ++counters.fills;
        ad.loaded = true;
        Queue(ad, LocalAdState::Event::Loaded);
    } else {
        ++counters.failures;
        ad.failMessage = "No fill";
        Queue(ad, LocalAdState::Event::Failed);
    }
    // A banner that has just filled may now be the newest one visible.
    if (ad.isBanner) OnBannerChanged();
}

void LocalAdService::Deliver() {
    // Works from a snapshot of pointers and serials, because a handler that creates or destroys an
    // ad changes the live list and would break a loop over it.
    deliveryScratch.clear();
    for (LocalAdState* ad : live) {
        if (!ad->pending.empty()) deliveryScratch.emplace_back(ad, ad->serial);
    }
    for (const auto& [ad, serial] : deliveryScratch) {
        // A handler may destroy this ad or any other: look again before
        // every event, and call a copy of the handler, which outlives the ad.
        while (IsLive(ad, serial) && !ad->pending.empty()) {
            const LocalAdState::Event event = ad->pending.front();
            // Removed before the handler runs, so the event cannot be delivered twice. Events a
            // handler adds to this same ad are delivered in this loop; an ad that had none pending
            // at the snapshot waits for the next call.
            ad->pending.erase(ad->pending.begin());
            const AdEvents& e = ad->events;
            switch (event) {
                case LocalAdState::Event::Loaded:
                    if (auto f = e.onAdLoaded) f();
                    break;
                case LocalAdState::Event::Failed:
                    if (auto f = e.onAdFailedToLoad) {
                        // Copied because the handler may destroy the ad while still using the
                        // message.
                        const std::string message = ad->failMessage;
                        f(message);
                    }
                    break;
                case LocalAdState::Event::Opening:
                    if (auto f = e.onAdOpening) f();
                    break;
                case LocalAdState::Event::Closed:
                    if (auto f = e.onAdClosed) f();
                    break;
                case LocalAdState::Event::LeavingApplication:
                    if (auto f = e.onAdLeavingApplication) f();
                    break;
            }
        }
    }
}

void LocalAdService::OnBannerChanged() {
    // The newest banner that has an ad and is not hidden is the one drawn.
    const LocalBannerView* shown = nullptr;
    // Walks backwards because the newest ad is last. Interstitials have no banner pointer and are
    // passed over.
    for (auto it = live.rbegin(); it != live.rend() && !shown; ++it) {
        if ((*it)->banner && (*it)->banner->IsVisible()) shown = (*it)->banner;
    }
    if (shown == bannerOnScreen) return;
    // Set before the panel is shown, since LayOut reads the banner's size through this pointer.
    bannerOnScreen = shown;
    ShowBannerPanel(shown);
}

void LocalAdService::ShowBannerPanel(const LocalBannerView* banner) {
    if (!bannerPanel) return;
    if (banner) {
        // The picture goes in before LayOut, which fits the rectangle to the sprite's shape.
        bannerPicture->sprite = banner->GetState().picture;
        bannerPicture->enabled = bannerPicture->sprite.IsValid();
        LayOut();
    }
    bannerPanel->SetActive(banner != nullptr);
}

void LocalAdService::OnInterstitialShown(LocalInterstitialAd& ad) {
    ++counters.interstitialShows;
    interstitialOnScreen = &ad;
    // Unscaled time, the same clock Update compares with, so the automatic close does not depend
    // on the game's time scale.
    interstitialShownAt = GetTime().unscaledTime;
    if (cardPicture) {
        // LayOut sizes the card from this sprite, so it must be assigned first.
        cardPicture->sprite = ad.GetState().picture;
        cardPicture->enabled = cardPicture->sprite.IsValid();
        LayOut();
    }
    if (interstitialPanel) interstitialPanel->SetActive(true);
}

void LocalAdService::OnInterstitialGone(LocalInterstitialAd& ad) {
    // An ad that is not the one on screen must not take down the panel of the one that is.
    if (interstitialOnScreen != &ad) return;
    interstitialOnScreen = nullptr;
    if (interstitialPanel) interstitialPanel->SetActive(false);
}

bool LocalAdService::IsBannerOnScreen() const {
    // Needs both a chosen banner and an active panel, as the panel may be switched off through a
    // parent.
    return bannerOnScreen != nullptr && bannerPanel && bannerPanel->IsActiveInHierarchy();
}

PixelRect LocalAdService::GetBannerScreenRect() const {
    // Gives the panel's rectangle whether or not a banner is showing, and an empty one before the
    // overlay exists.
    return bannerRect ? bannerRect->GetScreenRect() : PixelRect{};
}

bool LocalAdService::IsInterstitialOnScreen() const {
    return interstitialOnScreen != nullptr && interstitialPanel && interstitialPanel->IsActiveInHierarchy();
}

PixelRect LocalAdService::GetCloseButtonScreenRect() const {
    return closeRect ? closeRect->GetScreenRect() : PixelRect{};
}

void LocalAdService::Awake() { BuildOverlay(); }

// Creates both panels with their parts and leaves them inactive. LayOut uses these pointers
// without null checks, so it can run only once all of them are set.
void LocalAdService::BuildOverlay() {
    Scene& scene = GetScene();
    GameObject& root = GetGameObject();
    // A canvas already on the object is kept, along with its own sorting order.
    if (!root.GetComponent<Canvas>()) root.AddComponent<Canvas>().sortingOrder = canvasSortingOrder;
    if (!root.GetComponent<RectTransform>()) AddRect(root).Stretch();

    bannerPanel = &scene.CreateObject("AdBanner", &root);
    bannerRect = &AddRect(*bannerPanel);
    // Anchor and pivot both sit at bottom centre, so the position LayOut sets is the offset from
    // the middle and the gap under the banner.
    bannerRect->anchorMin = {0.5f, 0.0f};
    bannerRect->anchorMax = {0.5f, 0.0f};
    bannerRect->pivot = {0.5f, 0.0f};
    Image& bannerBack = bannerPanel->AddComponent<Image>();
    bannerBack.color = kBannerColour;
    // Taps land on the banner, not on the board under it, and open nothing.
    bannerPanel->AddComponent<Button>().AddListener([this] { ++counters.bannerTaps; });
    GameObject& bannerPictureObject = scene.CreateObject("AdBannerPicture", bannerPanel);
    bannerPictureRect = &AddRect(bannerPictureObject);
    bannerPicture = &bannerPictureObject.AddComponent<Image>();
    // The picture lets presses through to the banner's button behind it.
    bannerPicture->raycastTarget = false;
    bannerText = &AddText(scene, *bannerPanel, "AdBannerLine", TextAnchor::MiddleLeft, kInkColour);
    bannerText->text = bannerLine;
    bannerText->wrap = false;
    bannerTextRect = bannerText->GetGameObject().GetComponent<RectTransform>();
    bannerBadge = &AddText(scene, *bannerPanel, "AdBannerBadge", TextAnchor::UpperRight, kBadgeColour);
    bannerBadge->text = badgeWord;
    bannerPanel->SetActive(false);

    interstitialPanel = &scene.CreateObject("AdInterstitial", &root);
    AddRect(*interstitialPanel).Stretch();
    // The dimmed layer catches every press: the game waits behind the ad.
    interstitialPanel->AddComponent<Image>().color = kDimColour;
    GameObject& card = scene.CreateObject("AdCard", interstitialPanel);
    cardRect = &AddRect(card);
    card.AddComponent<Image>().color = kBannerColour;
    GameObject& pictureObject = scene.CreateObject("AdCardPicture", &card);
    cardPictureRect = &AddRect(pictureObject);
    cardPicture = &pictureObject.AddComponent<Image>();
    cardPicture->raycastTarget = false;
    cardText = &AddText(scene, card, "AdCardLine", TextAnchor::MiddleCenter, kInkColour);
    cardText->text = interstitialLine;
    cardBadge = &AddText(scene, card, "AdCardBadge", TextAnchor::UpperLeft, kBadgeColour);
    cardBadge->text = badgeWord;
    GameObject& close = scene.CreateObject("AdClose", &card);
    closeRect = &AddRect(close);
    close.AddComponent<Image>().color = kInkColour;
    close.AddComponent<Button>().AddListener([this] {
        // The listener looks up the current ad at the moment of the press, so one button serves
        // every interstitial.
        if (interstitialOnScreen) interstitialOnScreen->Close();
    });
    closeLabel = &AddText(scene, close, "AdCloseLabel", TextAnchor::MiddleCenter, Color::White());
    closeLabel->text = "\u00d7";
    interstitialPanel->SetActive(false);
    LayOut();
}

void LocalAdService::LayOut() {
    const Vector2 screen = GetScreenSize(GetScene());
    // Remembered so that Update can tell when the screen size has changed.
    laidOutFor = screen;
    PixelRect safe{0.0f, 0.0f, screen.x, screen.y};
    if (const ScreenService* service = GetScene().services.screen) {
        const PixelRect s = service->GetSafeArea();
        // An empty safe area is ignored and the full screen stands in for it.
        if (s.width > 0.0f && s.height > 0.0f) safe = s;
    }
    float scale = GetDeviceScale();
    // Written as a negated test so that NaN falls back to 1 as well as zero and negative scales.
    if (!(scale > 0.0f)) scale = 1.0f;

    if (bannerOnScreen) {
        laidOutBanner = bannerOnScreen->GetSize();
        // Points times density, never wider than the safe area: an adaptive
        // banner in portrait spans it exactly.
        const float width = std::min(static_cast<float>(laidOutBanner.width) * scale, safe.width);
        // A 320 by 50 banner at scale 2 in a safe area 720 wide becomes 640 by 100.
        const float height = static_cast<float>(laidOutBanner.height) * scale;
        bannerRect->sizeDelta = {width, height};
        // The safe area counts y from the top and the layout counts up from the bottom. On a
        // screen 2000 high, a safe area starting at 100 and 1860 high puts the banner 40 above the
        // bottom edge.
        bannerRect->anchoredPosition = {safe.x + safe.width * 0.5f - screen.x * 0.5f,
                                        screen.y - (safe.y + safe.height)};
        // At a height of 100 the pad is 10 and the picture's square 80, so the line starts at 110
        // and stops 60 short of the right edge, which leaves room for the badge.
        const float pad = std::round(height * 0.1f);
        const float side = height - 2.0f * pad;
        bannerPictureRect->anchorMin = {0.0f, 0.5f};
        bannerPictureRect->anchorMax = {0.0f, 0.5f};
        bannerPictureRect->pivot = {0.0f, 0.5f};
        bannerPictureRect->anchoredPosition = {pad, 0.0f};
        bannerPictureRect->sizeDelta = FitPicture(bannerPicture->sprite, side);
        Inset(*bannerTextRect, side + 3.0f * pad, 0.0f, 2.0f * pad + height * 0.4f, 0.0f);
        bannerText->fontSize = static_cast<int>(std::max(9.0f, height * 0.34f));
        Inset(*bannerBadge->GetGameObject().GetComponent<RectTransform>(), 0.0f, 0.0f, pad, pad * 0.5f);
        bannerBadge->fontSize = static_cast<int>(std::max(8.0f, height * 0.24f));
    }

    // The card keeps a margin inside the safe area and a phone card's shape.
    const float margin = std::round(std::min(safe.width, safe.height) * 0.06f);
    // The card is 4 wide to 5 high, so 0.8 of the free height is the widest it can be. A safe area
    // of 1080 by 1920 has a margin of 65 and gives min(950, 1432) = 950.
    float cardWidth = std::min(safe.width - 2.0f * margin, (safe.height - 2.0f * margin) * 0.8f);
    // The picture is never upscaled, so on a large screen a card sized to the
    // screen would frame it in empty space: it grows only until the picture
    // fills about half its width, and never below a size its line reads at
    // beside the rest of the screen.
    const Sprite& shown = cardPicture->sprite;
    if (shown.IsValid() && shown.rect.width > 0.0f && shown.rect.height > 0.0f) {
        // For a 300 by 200 picture at scale 2 in that area, readable is max(560, 216) = 560 and
        // snug is max(600, 560) = 600, so the card narrows from 950 to 600.
        const float readable = std::max(280.0f * scale, std::min(safe.width, safe.height) * 0.2f);
        const float snug = std::max(std::max(shown.rect.width, shown.rect.height) * 2.0f, readable);
        cardWidth = std::min(cardWidth, snug);
    }
    // The 600 wide card becomes 750 high.
    const float cardHeight = std::min(safe.height - 2.0f * margin, cardWidth * 1.25f);
    cardRect->anchorMin = {0.5f, 0.5f};
    cardRect->anchorMax = {0.5f, 0.5f};
    cardRect->pivot = {0.5f, 0.5f};
    cardRect->sizeDelta = {cardWidth, cardHeight};
    // Moves the card from the screen's centre to the safe area's, turning the top-down y into an
    // upward offset.
    cardRect->anchoredPosition = {safe.x + safe.width * 0.5f - screen.x * 0.5f,
                                  screen.y * 0.5f - (safe.y + safe.height * 0.5f)};
    // A picture is never drawn larger than it was made: stretched, it only blurs.
    const float room = std::min(cardWidth * 0.6f, cardHeight * 0.5f);
    // The 600 by 750 card has a room of min(360, 375) = 360, so the 300 by 200 picture keeps its
    // own size.
    cardPictureRect->anchorMin = {0.5f, 0.58f};
    cardPictureRect->anchorMax = {0.5f, 0.58f};
    cardPictureRect->sizeDelta = FitPicture(cardPicture->sprite, room);
    // Text, insets and the close button are measured in twentieths of the card's height, so they
    // scale with it.
    const float unit = cardHeight / 20.0f;
    // Leaves the line a strip from 7.5% to 28% of the card's height, measured from the bottom.
    Inset(*cardText->GetGameObject().GetComponent<RectTransform>(), unit, unit * 1.5f, unit, cardHeight * 0.72f);
    cardText->fontSize = static_cast<int>(std::max(10.0f, unit * 0.9f));
    Inset(*cardBadge->GetGameObject().GetComponent<RectTransform>(), unit * 0.8f, 0.0f, 0.0f, unit * 0.6f);
    cardBadge->fontSize = static_cast<int>(std::max(10.0f, unit * 0.9f));
    // A close button a thumb can find, in the card's top-right corner.
    const float closeSide = std::max(unit * 2.2f, 32.0f);
    // The negative offsets below move the button inwards from the corner. Its side is at least 32
    // pixels, even on a small card.
    closeRect->anchorMin = {1.0f, 1.0f};
    closeRect->anchorMax = {1.0f, 1.0f};
    closeRect->pivot = {1.0f, 1.0f};
    closeRect->anchoredPosition = {-unit * 0.5f, -unit * 0.5f};
    closeRect->sizeDelta = {closeSide, closeSide};
    closeLabel->GetGameObject().GetComponent<RectTransform>()->Stretch();
    closeLabel->fontSize = static_cast<int>(closeSide * 0.7f);
}

void LocalAdService::Update() {
    const double now = GetTime().unscaledTime;
    for (LocalAdState* ad : live) {
        // Answering before Deliver lets a load that falls due in this frame reach its handler in
        // the same frame.
        if (ad->loading && now >= ad->loadDue) Answer(*ad);
    }
    Deliver();
    if (interstitialOnScreen) {
        // The back key dismisses an interstitial, as on a phone; unattended
        // runs dismiss it themselves.
        const bool timeUp = autoCloseSeconds > 0.0 && now - interstitialShownAt >= autoCloseSeconds;
        // Zero or a negative autoCloseSeconds turns the timed close off and leaves the back key
        // and the close button.
        if (GetScene().GetInput().GetBackKeyDown() || timeUp) interstitialOnScreen->Close();
    }
    // The network's answers and the unattended close come with the clock.
    for (const LocalAdState* ad : live) {
        // Runs after Deliver, so a load started by a handler also gets its wake-up; otherwise a
        // sleeping scene could miss the due time.
        if (ad->loading) GetScene().WakeAt(ad->loadDue);
    }
    // The pointer is tested again because the close above may have cleared it.
    if (interstitialOnScreen && autoCloseSeconds > 0.0) GetScene().WakeAt(interstitialShownAt + autoCloseSeconds);
    const Vector2 screen = GetScreenSize(GetScene());
    const bool bannerResized = bannerOnScreen && !(bannerOnScreen->GetSize() == laidOutBanner);
    // Comes last so that a banner size changed by a handler is laid out in this frame.
    if (!(screen == laidOutFor) || bannerResized) LayOut();
}

}  // namespace pawpath::platform
