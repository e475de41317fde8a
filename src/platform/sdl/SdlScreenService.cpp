/*
 * Keeps the screen's size, dpi and orientation for the game and turns the window when asked. A
 * request is only noted; the next Refresh resizes the display, then reads the pixel sizes back,
 * and the getters answer from those stored values until the Refresh after it. The frame loop calls
 * Refresh before the scene's step, and again after it if a request is pending, and drops its
 * record of the shown picture when the size changed.
 */
#include "platform/sdl/SdlScreenService.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlDisplay.h"

namespace pawpath::platform {

SdlScreenService::SdlScreenService(SdlDisplay& display) : display(display) { Refresh(); }

PixelRect SdlScreenService::GetSafeArea() const {
    // A desktop window has no notch or rounded corners.
    return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

ScreenOrientation SdlScreenService::GetOrientation() const {
    // A square counts as landscape.
    return height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void SdlScreenService::RequestOrientation(ScreenOrientation orientation) {
    // A desktop has no sensor to follow, so automatic rotation keeps the
    // window as it is.
    if (orientation == ScreenOrientation::Unknown || orientation == ScreenOrientation::AutoRotation) return;
    // A later request before the next Refresh replaces this one.
    pending = orientation;
    if (IsPortraitKind(orientation) != IsPortraitKind(GetOrientation())) {
        turnAskedAt = std::chrono::steady_clock::now();
        turnWantsPortrait = IsPortraitKind(orientation);
    }
}

std::optional<double> SdlScreenService::TakeTurnShownAfter() {
    // Until the stored size has the wanted shape the start time is kept, so a later frame can
    // still report it; once reported it is cleared.
    if (!turnAskedAt || IsPortraitKind(GetOrientation()) != turnWantsPortrait) return std::nullopt;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *turnAskedAt).count();
    turnAskedAt.reset();
    return ms;
}

// Swaps the sides if the shape is wrong, then shrinks both by one factor to fit; a limit of 0
// means none. For portrait, 1280x720 within 1920x1040 becomes 720x1280, then 585x1040 at scale
// 0.8125.
void SdlScreenService::SizeForOrientation(ScreenOrientation orientation, int& w, int& h, int maxWidth, int maxHeight) {
    const bool wantPortrait = IsPortraitKind(orientation);
    if (wantPortrait != (h > w) && w != h) std::swap(w, h);
    double scale = 1.0;
    if (maxWidth > 0 && w > maxWidth) scale = std::min(scale, static_cast<double>(maxWidth) / w);
    if (maxHeight > 0 && h > maxHeight) scale = std::min(scale, static_cast<double>(maxHeight) / h);
    if (scale < 1.0) {
        w = std::max(1, static_cast<int>(std::floor(w * scale)));
        h = std::max(1, static_cast<int>(std::floor(h * scale)));
    }
}

// Turning back restores the size from before the last turn, which a plain swap would lose after
// shrinking: 1280x720 turned to 585x1040 returns to 1280x720, not 1040x585. If the window was
// resized in between, the sizes no longer match and the sides are just swapped.
void SdlScreenService::SizeForTurn(ScreenOrientation orientation, int& w, int& h, int maxWidth, int maxHeight,
                                   std::optional<WindowTurn>& last) {
    const WindowTurn before{w, h, 0, 0};
    if (last && last->toWidth == w && last->toHeight == h &&
        IsPortraitKind(orientation) == (last->fromHeight > last->fromWidth)) {
        w = last->fromWidth;
        h = last->fromHeight;
    }
    // A desktop that shrank since still gets a window that fits it.
    SizeForOrientation(orientation, w, h, maxWidth, maxHeight);
    last = WindowTurn{before.fromWidth, before.fromHeight, w, h};
}

bool SdlScreenService::Refresh() {
    if (pending != ScreenOrientation::Unknown) {
        const ScreenOrientation wanted = pending;
        // Cleared before the work, so each request is tried once.
        pending = ScreenOrientation::Unknown;
        if (IsPortraitKind(wanted) != IsPortraitKind(GetOrientation())) {
            if (SDL_Window* window = display.GetWindow()) {
                int w = 0;
                int h = 0;
                SDL_GetWindowSize(window, &w, &h);
                // A 1280-point-tall window does not fit every desktop: keep
                // it inside the usable part of its display.
                SDL_Rect usable{0, 0, 0, 0};
                const int index = SDL_GetWindowDisplayIndex(window);
                // Zeros switch off both the size limits and the clamping below.
                if (index < 0 || SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = {0, 0, 0, 0};
                int x = 0;
                int y = 0;
                SDL_GetWindowPosition(window, &x, &y);
                const int centreX = x + w / 2;
                const int centreY = y + h / 2;
                SizeForTurn(wanted, w, h, usable.w, usable.h, lastTurn);
                // Turn about the window's centre, as a phone turns its picture,
                // but keep the whole window on its display.
                x = centreX - w / 2;
                y = centreY - h / 2;
                if (usable.w > 0 && usable.h > 0) {
                    // The inner max keeps the upper bound from falling below the lower, which
                    // std::clamp requires.
                    x = std::clamp(x, usable.x, std::max(usable.x, usable.x + usable.w - w));
                    y = std::clamp(y, usable.y, std::max(usable.y, usable.y + usable.h - h));
                }
                display.Resize(w, h, SDL_Point{x, y});
            } else {
                // With no window there is no desktop to fit, so the pixel size is turned without
                // limits.
                int w = display.GetPixelWidth();
                int h = display.GetPixelHeight();
                SizeForOrientation(wanted, w, h, 0, 0);
                display.Resize(w, h);
            }
        }
    }
    const int newWidth = display.GetPixelWidth();
    const int newHeight = display.GetPixelHeight();
    dpi = display.GetDpi();
    // Compares real pixels, so a turn that left the size unchanged returns false.
    const bool changed = newWidth != width || newHeight != height;
    width = newWidth;
    height = newHeight;
    return changed;
}

}  // namespace pawpath::platform
