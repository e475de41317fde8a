// Fits the board's camera to the screen's shape and keeps one placement for
// landscape and one for portrait; refits whenever the screen's size changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/PixelRect.h"

namespace pawpath::platform {
class Camera;
class Canvas;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class CameraPos : public platform::Component {
public:
    platform::Camera* cam = nullptr;
    float sizeLandscape = 0.0f;  // kept for the scene's sake; the fit derives both sizes
    float sizePortrait = 0.0f;
    platform::Vector3 landScapeRotation{0.0f, 0.0f, 0.0f};
    platform::Vector3 portraitRotation{0.0f, 0.0f, 90.0f};
    float fixCamTop = 0.0f;   // along world x, from the landscape to the portrait position
    float fixCamLeft = 0.0f;  // along world y (subtracted)

    // The world area (x, y: lower-left corner) that must stay inside the
    // screen's safe area whatever its shape: the board. Empty: no such rule.
    platform::Rect keepInView;
    // The interface band along the top of the screen that the board keeps
    // clear of, in interface units of `hudCanvas`: one height per placement,
    // for the HUD is laid out differently in each.
    const platform::Canvas* hudCanvas = nullptr;
    float hudHeightLandscape = 0.0f;
    float hudHeightPortrait = 0.0f;
    // When set, it says which part of a screen of a given size and safe area
    // the board may cover, below the HUD in its landscape or portrait layout
    // and above the banner; it replaces the two bands above.
    std::function<platform::PixelRect(platform::Vector2 screen, platform::PixelRect safe, bool landscapeHud)> boardArea;

    // Heard after every fit, so that what is placed against the view (the
    // backdrop, the timer bar) follows a resize or a turn.
    std::vector<std::function<void()>> onFitted;
    // Asked to turn the game when the screen took the other orientation by
    // itself, not at the game's request (a window the player drew tall or
    // wide): the game then turns with it as its turn button would, with the
    // placement the new shape wants. Unset: the placement stays as it is.
    std::function<void(bool isLandscape)> onScreenTurned;

    // Width over height of a screen, in 32-bit floating point as the aspect
    // bands compare it; 1 for a screen with no height.
    static float ScreenAspect(int width, int height);
    // Half the width of what `camera` shows on a screen of `screenSize`, in
    // world units: the view's left edge is this far left of the camera.
    static float HalfViewWidth(const platform::Camera& camera, platform::Vector2 screenSize);

    void Awake() override;
    void Update() override;

    // Puts the camera into the landscape or the portrait placement.
    void RotationPhone(bool isLandscape);

    // The world half of the orientation switch: asks the screen for the
    // other orientation, places the camera, turns the tile pictures, and
    // tells the ads 0.5 s later so they are rebuilt for the new shape.
    void TurnTo(bool isLandscape);
    // The screen is shown in portrait (as the switch reads it): its
    // orientation, or its shape where the platform has no screen service.
    static bool IsScreenPortrait(platform::Scene& scene);
    bool IsScreenPortrait() const { return IsScreenPortrait(GetScene()); }
    bool IsLandscapePlacement() const { return isLandscape; }

    // Read by tests and by the timer's placement.
    float GetAspectAtFit() const { return f; }
    platform::Vector3 GetLandscapePosition() const { return camLPos; }
    platform::Vector3 GetPortraitPosition() const { return camPPos; }
    float GetLandscapeSize() const { return camLSize; }
    float GetPortraitSize() const { return camPsize; }
    int GetFitCount() const { return fitCount; }

private:
    struct ScreenShape {
        int width = 0;
        int height = 0;
        platform::PixelRect safeArea;
    };

    void FixScreen();
    platform::Routine StartFixScreenPortrait();
    platform::Routine StartChangeRotationDelay(float delayTime);
    ScreenShape ReadScreen() const;
    // `shape` with its safe area cut to the part the board may use with the
    // HUD in its landscape or its portrait layout.
    ScreenShape BelowHud(ScreenShape shape, bool landscapeHud) const;
    // The fit, then the placement in use again, then the listeners.
    void Refit();
    // Turns the game with a screen that changed orientation by itself; true
    // when it did, and the fit for the new shape is done.
    bool FollowScreenTurn();
    void Log(const std::string& line) const;
    // Grows the half-height and then moves the camera, each only as far as
    // needed, until keepInView lies inside the safe area of a screen of
    // `shape` seen with the camera turned by `rotation`.
    void KeepBoardInView(const platform::Vector3& rotation, const ScreenShape& shape, platform::Vector3& position,
                         float& halfHeight) const;

    platform::Vector3 camLPos;
    platform::Vector3 camPPos;
    float camLSize = 0.0f;
    float camPsize = 0.0f;
    float f = 0.0f;

    // The scene's own placement: every refit starts again from it.
    platform::Vector3 scenePosition;
    float sceneSize = 0.0f;
    bool isLandscape = true;
    bool portraitMoves = false;  // portrait placement moves the camera (wide screens, or the board needed it)
    bool fitted = false;         // false while the start waits for the screen to turn
    bool awaitingTurn = false;   // a requested turn has not shown in the screen's shape yet
    double turnDeadline = 0.0;   // unscaled time after which the fit stops waiting for it
    int fittedWidth = 0;
    int fittedHeight = 0;
    bool fittedPortrait = false;  // the screen's orientation at the last fit
    platform::PixelRect fittedSafeArea;
    int fitCount = 0;
};

}  // namespace pawpath
