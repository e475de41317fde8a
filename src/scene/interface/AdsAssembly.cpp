#include "scene/interface/AdsAssembly.h"

#include <algorithm>
#include <cmath>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/camera/BgScale.h"
#include "flow/camera/CameraPos.h"
#include "flow/layout/ScreenLayout.h"
#include "flow/language/LanguageSetup.h"
#include "flow/MainObjControl.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/localads/LocalAdService.h"
#include "platform/system/ads/AdService.h"
#include "platform/ui/Canvas.h"
#include "scene/assets/GameAssets.h"
#include "scene/interface/GameInterface.h"
#include "scene/GameScene.h"
#include "services/AdsController.h"

namespace pawpath {

namespace {

constexpr double kUnattendedInterstitialSeconds = 3.0;
// Keeps the cards' edges a hair inside the safe area rather than on it.
constexpr float kBoardPadding = 0.02f;

}  // namespace

platform::LocalAdService& AdsAssembly::MakeLocalAdService(platform::Scene& scene, bool neverFills, bool unattended) {
    auto& service = scene.CreateObject("AdOverlay").AddComponent<platform::LocalAdService>();
    service.FailAllLoads(neverFills);
    if (unattended) service.autoCloseSeconds = kUnattendedInterstitialSeconds;
    scene.services.ads = &service;
    return service;
}

platform::Rect AdsAssembly::BoardArea(const CuberCreater& board) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int r = 0; r < board.listTileScript.Rows(); ++r) {
        for (int c = 0; c < board.listTileScript.Cols(); ++c) {
            const Tile* tile = board.listTileScript(r, c);
            if (!tile) continue;
            const platform::SpriteRenderer* card = tile->myRender;
            platform::Vector2 size{1.0f, 1.0f};
            platform::Vector2 pivot{0.5f, 0.5f};
            if (card && card->sprite.IsValid()) {
                size = card->sprite.WorldSize();
                pivot = card->sprite.pivot;
            }
            const platform::Matrix4 toWorld = (card ? card->GetTransform() : tile->GetTransform()).GetLocalToWorld();
            const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
            const float right = left + size.x, top = bottom + size.y;
            for (const platform::Vector3 corner : {platform::Vector3(left, bottom), platform::Vector3(right, bottom),
                                                   platform::Vector3(left, top), platform::Vector3(right, top)}) {
                const platform::Vector3 w = toWorld.MultiplyPoint(corner);
                minX = std::min(minX, w.x);
                maxX = std::max(maxX, w.x);
                minY = std::min(minY, w.y);
                maxY = std::max(maxY, w.y);
            }
        }
    }
    if (minX > maxX) return {};
    return {minX - kBoardPadding, minY - kBoardPadding, maxX - minX + 2.0f * kBoardPadding,
            maxY - minY + 2.0f * kBoardPadding};
}

float AdsAssembly::BannerPixels(platform::Scene& scene, platform::Vector2 screen, platform::PixelRect safe) {
    const platform::AdService* ads = scene.services.ads;
    if (!ads) return 0.0f;
    float scale = ads->GetDeviceScale();
    if (!(scale > 0.0f)) scale = 1.0f;
    // The phone banner; a tall screen may ask for an adaptive one as wide as
    // its safe area, which can be taller: the band is the taller of the two.
    float points = static_cast<float>(platform::AdSize::Banner().height);
    if (screen.y > screen.x) {
        const float width = safe.width > 0.0f ? safe.width : screen.x;
        const platform::AdSize adaptive = ads->GetAnchoredAdaptiveBannerSize(
            platform::ScreenOrientation::Portrait, static_cast<int>(width / scale));
        points = std::max(points, static_cast<float>(adaptive.height));
    }
    return std::ceil(points * scale);
}

void AdsAssembly::Build(GameScene& game, const GameAssets& assets) {
    platform::Scene& scene = *game.scene;
    if (!scene.services.ads) MakeLocalAdService(scene, false, false);
    if (auto* local = dynamic_cast<platform::LocalAdService*>(scene.services.ads)) {
        local->pictures = assets.adPictures.empty() ? assets.tileIcons : assets.adPictures;
        // The network has no words of its own: the player's language is the game's.
        if (const LanguageSetup* language = game.languageSetup) {
            local->SetWords(language->Word("ad.banner"), language->Word("ad.interstitial"), language->Word("ad.badge"));
        }
    }

    // The fitter wakes once its scene values are set: it fits at once.
    platform::GameObject& cameraObject = game.camera->GetGameObject();
    cameraObject.SetActive(false);
    CameraPos& fitter = cameraObject.AddComponent<CameraPos>();
    fitter.cam = game.camera;
    fitter.landScapeRotation = cameraObject.transform.localEulerAngles;
    fitter.portraitRotation = {0.0f, 0.0f, 90.0f};
    fitter.fixCamTop = fixCamTop;
    fitter.fixCamLeft = fixCamLeft;
    fitter.keepInView = BoardArea(*game.cubeCreater);
    if (platform::GameObject* canvas = scene.Find("Canvas")) {
        if (ScreenLayout* layout = canvas->GetComponent<ScreenLayout>()) {
            layout->bannerPixels = [&scene](platform::Vector2 screen, platform::PixelRect safe) {
                return BannerPixels(scene, screen, safe);
            };
            fitter.boardArea = [layout](platform::Vector2 screen, platform::PixelRect safe, bool landscapeHud) {
                return layout->BoardArea(screen, safe, landscapeHud);
            };
            // A turn the fit itself starts (a window drawn tall) switches the
            // HUD's layout after the interface was laid out this frame: lay it
            // out again before the frame is drawn.
            fitter.onFitted.push_back([layout] { layout->Update(); });
        }
    }
    if (platform::GameObject* backdrop = scene.Find("Backdrop")) {
        BgScale& scaler = backdrop->AddComponent<BgScale>();
        scaler.cam = game.camera;
        fitter.onFitted.push_back([&scaler] { scaler.Fit(); });
    }
    // The level table is laid out for the screen's shape: a turn or a resize
    // under the open table lays it out again.
    if (SelectLevelScript* table = game.selectLevelScript) fitter.onFitted.push_back([table] { table->LayOut(); });
    if (game.holder) game.holder->camScript = &fitter;
    // A window the player draws tall or wide turns the game as the HUD's
    // turn button does: its layout, the camera and the tile pictures.
    if (InGameScript* hud = game.inGameScript) {
        fitter.onScreenTurned = [hud](bool landscape) { hud->TurnGame(landscape); };
    }

    platform::GameObject& adsObject = scene.CreateObject("AdsController");
    adsObject.SetActive(false);
    AdsController& ads = adsObject.AddComponent<AdsController>();
    ads.TEST = true;
    ads.appId = "pawpath-local-app";
    ads.bannerId = "pawpath/banner";
    ads.fullPanelId = "pawpath/interstitial";
    // The panel the ad covered is the player's result: it comes back into view.
    ads.onInterstitialClosed.push_back([win = game.winScript] {
        if (win) win->ShowAgain();
    });
    adsObject.SetActive(true);
    cameraObject.SetActive(true);
}

}  // namespace pawpath
