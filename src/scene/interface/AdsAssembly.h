// Puts the camera fit and the ads into the game scene: the fitter on the
// camera, the backdrop's scaler, the ad controller, and the local ad
// network when the platform brings none.
#pragma once

#include "platform/math/PixelRect.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class LocalAdService;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class AdsController;
class BgScale;
class CameraPos;
class CuberCreater;
struct GameAssets;
class GameScene;

struct AdsAssembly {
    // The local ad network, made into the scene and set as its ad service.
    // With neverFills every load fails, so no ad ever shows and the game
    // plays as without ads; unattended runs close interstitials themselves.
    static platform::LocalAdService& MakeLocalAdService(platform::Scene& scene, bool neverFills, bool unattended);

    // Adds the fitter, the backdrop's scaler and the controller to a game
    // scene whose camera, backdrop and board exist.
    static void Build(GameScene& game, const GameAssets& assets);

    // The band at the bottom of a screen of this size and safe area kept for
    // the banner, in pixels: no control and no tile stands under it. None
    // without an ad service.
    static float BannerPixels(platform::Scene& scene, platform::Vector2 screen, platform::PixelRect safe);

    // The world area the board's cards cover, a little padded.
    static platform::Rect BoardArea(const CuberCreater& board);

    // Scene values.
    static constexpr float fixCamTop = -1.0f;  // portrait: room above the board for the HUD
    static constexpr float fixCamLeft = 0.35f; // portrait: the board centred across the screen
};

}  // namespace pawpath
