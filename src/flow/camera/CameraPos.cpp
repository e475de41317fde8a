#include "flow/camera/CameraPos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "board/CuberCreater.h"
#include "flow/MainObjControl.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenService.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Canvas.h"
#include "services/AdsController.h"

namespace pawpath {

using platform::PixelRect;
using platform::ScreenOrientation;
using platform::Vector3;

namespace {

// A phone may take a while to carry out a turn; past this the fit takes the
// screen as it is rather than leave the camera unfitted.
constexpr double kTurnPatienceSeconds = 3.0;

}  // namespace

float CameraPos::ScreenAspect(int width, int height) {
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

float CameraPos::HalfViewWidth(const platform::Camera& camera, platform::Vector2 screenSize) {
    return camera.orthographicSize * camera.GetAspect(screenSize);
}

void CameraPos::Awake() {
    if (!cam) cam = GetGameObject().GetComponent<platform::Camera>();
    scenePosition = GetTransform().localPosition;
    sceneSize = cam ? cam->orthographicSize : 5.0f;
    if (IsScreenPortrait()) {
        StartCoroutine(StartFixScreenPortrait());
        return;
    }
    fitted = true;
    Refit();
}

void CameraPos::Update() {
    if (!fitted) return;
    const ScreenShape shape = ReadScreen();
    if (shape.width == fittedWidth && shape.height == fittedHeight && shape.safeArea == fittedSafeArea) return;
    if (awaitingTurn) {
        GetScene().KeepAwake();  // the turn's deadline comes with the clock
        // Halfway through a turn the screen still has its old shape: a fit
        // now would size the new placement for the wrong screen.
        const bool shapeMatches = isLandscape == (shape.width >= shape.height);
        if (!shapeMatches && GetTime().unscaledTime < turnDeadline) return;
        awaitingTurn = false;
    } else if (FollowScreenTurn()) {
        return;
    }
    Refit();
}

bool CameraPos::FollowScreenTurn() {
    const bool portrait = IsScreenPortrait();
    // Only a change of orientation since the last fit: a button's turn that
    // the screen could not carry out (a page cannot turn the phone) keeps
    // its placement through resizes of the same orientation.
    if (!onScreenTurned || portrait == fittedPortrait || portrait != isLandscape) return false;
    onScreenTurned(!portrait);
    if (isLandscape == portrait) return false;  // the listener kept the placement
    // The screen already has the shape the turn asks for: fit it now, so
    // no frame shows the turned placement sized for the old shape.
    awaitingTurn = false;
    Refit();
    return true;
}

void CameraPos::Refit() {
    FixScreen();
    RotationPhone(isLandscape);
    for (const auto& listener : onFitted) listener();
}

bool CameraPos::IsScreenPortrait(platform::Scene& scene) {
    if (const platform::ScreenService* screen = scene.services.screen) {
        return screen->GetOrientation() == ScreenOrientation::Portrait;
    }
    const platform::Vector2 size = platform::GetScreenSize(scene);
    return size.y > size.x;
}

CameraPos::ScreenShape CameraPos::ReadScreen() const {
    ScreenShape shape;
    const platform::Vector2 size = platform::GetScreenSize(GetScene());
    shape.width = static_cast<int>(size.x);
    shape.height = static_cast<int>(size.y);
    shape.safeArea = {0.0f, 0.0f, size.x, size.y};
    if (const platform::ScreenService* screen = GetScene().services.screen) {
        const PixelRect safe = screen->GetSafeArea();
        if (safe.width > 0.0f && safe.height > 0.0f) shape.safeArea = safe;
    }
    return shape;
}

void CameraPos::Log(const std::string& line) const {
    if (platform::ApplicationService* app = GetScene().services.application) app->Log(line);
}

void CameraPos::FixScreen() {
    const ScreenShape screen = ReadScreen();
    const int w = screen.width;
    const int h = screen.height;
    Log("Screen.width : " + std::to_string(w) + "   Screen.height : " + std::to_string(h));
    Log(IsScreenPortrait() ? "portrait" : "Langscape");
    fittedWidth = w;
    fittedHeight = h;
    fittedPortrait = IsScreenPortrait();
    fittedSafeArea = screen.safeArea;
    ++fitCount;

    // The bands are laid out for the landscape view. While the portrait
    // placement is in use the screen is that view turned a quarter, so the
    // landscape shape is the turned screen.
    const auto turned = [](const ScreenShape& s) {
        return ScreenShape{s.height, s.width, {s.safeArea.y, s.safeArea.x, s.safeArea.height, s.safeArea.width}};
    };
    const ScreenShape landscape = isLandscape ? screen : turned(screen);
    const ScreenShape portrait = isLandscape ? turned(screen) : screen;

    f = ScreenAspect(landscape.width, landscape.height);
    Vector3 position = scenePosition;
    float size = sceneSize;
    if (f > 1.8777778f) {
        // Wider than 16:9: the camera slides along the rows. Both pieces
        // reach 7.18 at 21:9 and keep growing past it.
        float a = 6.83f;
        float t = (f - 1.67f) / 0.6633333f;
        if (f >= 1.88f) {
            a = 7.15f;
            t = (f - 1.88f) / 0.45333326f;
        }
        position.x = std::lerp(a, 7.18f, t);
    } else if (f < 1.67f) {
        // Squarer than 16:9: the view grows taller so the rows still fit across.
        size = std::lerp(5.16f, 6.78f, (f - 1.67f) / -0.33666658f);
    }
    camLSize = size;
    camLPos = position;
    camPPos = camLPos + Vector3(fixCamTop, 0.0f, 0.0f) - Vector3(0.0f, fixCamLeft, 0.0f);
    // The portrait view is as tall as the landscape view is wide.
    camPsize = camLSize * static_cast<float>(landscape.width) / static_cast<float>(landscape.height);
    portraitMoves = f > 1.67f;

    KeepBoardInView(landScapeRotation, BelowHud(landscape, true), camLPos, camLSize);
    Vector3 portraitPosition = portraitMoves ? camPPos : camLPos;
    const Vector3 before = portraitPosition;
    KeepBoardInView(portraitRotation, BelowHud(portrait, false), portraitPosition, camPsize);
    if (!(portraitPosition == before)) {
        camPPos = portraitPosition;
        portraitMoves = true;
    }
}

CameraPos::ScreenShape CameraPos::BelowHud(ScreenShape shape, bool landscapeHud) const {
    if (boardArea) {
        const platform::Vector2 size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
        shape.safeArea = boardArea(size, shape.safeArea, landscapeHud);
        return shape;
    }
    const float hudHeight = landscapeHud ? hudHeightLandscape : hudHeightPortrait;
    if (!hudCanvas || hudHeight <= 0.0f) return shape;
    // The HUD hangs from the screen's top edge, not from the safe area's.
    const platform::Vector2 size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const float bottom = hudHeight * hudCanvas->GetScaleFactor(size);
    PixelRect& safe = shape.safeArea;
    if (bottom > safe.y) {
        safe.height = std::max(0.0f, safe.height - (bottom - safe.y));
        safe.y = bottom;
    }
    return shape;
}

void CameraPos::KeepBoardInView(const Vector3& rotation, const ScreenShape& shape, Vector3& position,
                                float& halfHeight) const {
    if (keepInView.width <= 0.0f || keepInView.height <= 0.0f || shape.width <= 0 || shape.height <= 0) return;
    const PixelRect safe = shape.safeArea;
    if (safe.width <= 0.0f || safe.height <= 0.0f) return;
    // The camera turns only about the view axis in this game.
    const float angle = rotation.z * std::numbers::pi_v<float> / 180.0f;
    const platform::Vector2 right{std::cos(angle), std::sin(angle)};
    const platform::Vector2 up{-std::sin(angle), std::cos(angle)};
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    const platform::Vector2 lo = keepInView.Min();
    const platform::Vector2 hi = keepInView.Max();
    for (const platform::Vector2 corner : {lo, hi, platform::Vector2(lo.x, hi.y), platform::Vector2(hi.x, lo.y)}) {
        const platform::Vector2 d{corner.x - position.x, corner.y - position.y};
        const float vx = d.x * right.x + d.y * right.y;
        const float vy = d.x * up.x + d.y * up.y;
        minX = std::min(minX, vx);
        maxX = std::max(maxX, vx);
        minY = std::min(minY, vy);
        maxY = std::max(maxY, vy);
    }
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);
    const float mostPixelsPerUnit = std::min(safe.width / (maxX - minX), safe.height / (maxY - minY));
    if (h / (2.0f * halfHeight) > mostPixelsPerUnit) halfHeight = h / (2.0f * mostPixelsPerUnit);
    const float ppu = h / (2.0f * halfHeight);

    float dx = 0.0f;  // how far the board must move on screen, pixels, x right
    const float left = w * 0.5f + ppu * minX;
    const float rightEdge = w * 0.5f + ppu * maxX;
    if (left < safe.x) dx = safe.x - left;
    else if (rightEdge > safe.x + safe.width) dx = safe.x + safe.width - rightEdge;
    float dy = 0.0f;  // pixels, y down
    const float top = h * 0.5f - ppu * maxY;
    const float bottom = h * 0.5f - ppu * minY;
    if (top < safe.y) dy = safe.y - top;
    else if (bottom > safe.y + safe.height) dy = safe.y + safe.height - bottom;
    if (dx == 0.0f && dy == 0.0f) return;
    // The board moves one way on screen when the camera moves the other.
    position.x += (-right.x * dx + up.x * dy) / ppu;
    position.y += (-right.y * dx + up.y * dy) / ppu;
}

void CameraPos::RotationPhone(bool landscape) {
    isLandscape = landscape;
    // Before the first fit there is no placement to put the camera in; the
    // fit applies the one asked for.
    if (!fitted) return;
    platform::Transform& t = GetTransform();
    if (landscape) {
        t.localEulerAngles = landScapeRotation;
        t.localPosition = camLPos;
        if (cam) cam->orthographicSize = camLSize;
        return;
    }
    t.localEulerAngles = portraitRotation;
    if (cam) cam->orthographicSize = camPsize;
    // On squarer screens the portrait view keeps the landscape position.
    t.localPosition = portraitMoves ? camPPos : camLPos;
}

void CameraPos::TurnTo(bool landscape) {
    platform::ScreenService* screen = GetScene().services.screen;
    if (screen) screen->RequestOrientation(landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    // A screen that cannot turn (a page in a browser) keeps its shape: the
    // turned placement is fitted to it as it is, with the backdrop and the
    // HUD, instead of waiting out the patience for a change that never comes.
    const bool screenTurns = screen == nullptr || screen->CanTurn();
    awaitingTurn = screenTurns;
    turnDeadline = GetTime().unscaledTime + kTurnPatienceSeconds;
    // A screen that turned before the game did (a phone's browser) already
    // has the new shape, and no change of size will come: fit it next frame.
    if (!screenTurns || IsScreenPortrait() != landscape) fittedWidth = fittedHeight = 0;
    RotationPhone(landscape);
    if (MainObjControl* holder = MainObjControl::Instant(); holder && holder->cubeCreater) {
        holder->cubeCreater->RotatePhone(landscape);
    }
    StartCoroutine(StartChangeRotationDelay(0.5f));
}

platform::Routine CameraPos::StartFixScreenPortrait() {
    Log("_______________start fix screen____________");
    if (platform::ScreenService* screen = GetScene().services.screen) {
        screen->RequestOrientation(ScreenOrientation::LandscapeLeft);
    }
    co_await platform::WaitForSeconds{1.0};
    // Fit the shape asked for, not the one a slow turn still shows. The
    // player may have pressed the orientation button meanwhile: the turn
    // asked for last is the one to wait for.
    const double deadline = GetTime().unscaledTime + kTurnPatienceSeconds;
    while (IsScreenPortrait() == isLandscape && GetTime().unscaledTime < deadline) co_await platform::NextFrame{};
    if (IsScreenPortrait() == isLandscape) Log("camera: the screen has not turned; fitting it as it is");
    if (AdsController* ads = AdsController::Instance()) ads->OnChangeRotation();
    fitted = true;
    awaitingTurn = false;
    Refit();
}

platform::Routine CameraPos::StartChangeRotationDelay(float delayTime) {
    co_await platform::WaitForSeconds{delayTime};
    if (AdsController* ads = AdsController::Instance()) ads->OnChangeRotation();
}

}  // namespace pawpath
