#include "platform/sdl/SdlEventPump.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/sdl/SdlDisplay.h"

namespace pawpath::platform {

SdlEventPump::SdlEventPump(SdlDisplay& display) : display(display) {
    // Touches arrive as touches; mouse events that SDL makes up from them
    // would count every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

SdlEventPump::Result SdlEventPump::Pump(Scene& scene) {
    Result result;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, scene, result);
    Flush(scene);
    return result;
}

bool SdlEventPump::WaitForEvent(double seconds) {
    // Rounded up: waking a hair before a wait ends costs one more sleep.
    const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

void SdlEventPump::Flush(Scene& scene) {
    if (!hasPendingMove) return;
    hasPendingMove = false;
    scene.GetInput().QueuePointer(PointerPhase::Move, pendingMove, 0);
}

Vector2 SdlEventPump::MousePixels(int x, int y) const {
    // Mouse positions are in window points; the scene works in drawn pixels.
    const float scale = display.GetPixelsPerPoint();
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

int SdlEventPump::PointerIdFor(SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers) {
        if (f.id == finger) return f.pointerId;
    }
    if (!create) return -1;
    // The lowest free number, so the first finger down is pointer 0 like a phone's.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.pointerId == id; })) ++id;
    fingers.push_back({finger, id});
    return id;
}

void SdlEventPump::ReleaseFinger(SDL_FingerID finger) {
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == finger; }),
                  fingers.end());
}

void SdlEventPump::TranslateKey(const SDL_Keysym& key, Input& input) {
    switch (key.sym) {
    case SDLK_UP: input.QueueKey(Key::Up); break;
    case SDLK_DOWN: input.QueueKey(Key::Down); break;
    case SDLK_LEFT: input.QueueKey(Key::Left); break;
    case SDLK_RIGHT: input.QueueKey(Key::Right); break;
    case SDLK_TAB: input.QueueKey((key.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input.QueueKey(Key::Enter); break;
    case SDLK_SPACE: input.QueueKey(Key::Space); break;
    default: break;
    }
}

void SdlEventPump::Translate(const SDL_Event& e, Scene& scene, Result& result) {
    Input& input = scene.GetInput();
    // Moves are many and only the last one of a frame matters; anything else
    // must see the pointer where it was, so the held move goes first.
    if (e.type != SDL_MOUSEMOTION) Flush(scene);

    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        result.quit = true;
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        hasPendingMove = true;
        pendingMove = MousePixels(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                           MousePixels(e.button.x, e.button.y), 0);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vector2 at{e.tfinger.x * static_cast<float>(display.GetPixelWidth()),
                         e.tfinger.y * static_cast<float>(display.GetPixelHeight())};
        const int id = PointerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;  // a finger that went down before we started listening
        const PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP   ? PointerPhase::Up
                                                              : PointerPhase::Move;
        input.QueuePointer(phase, at, id);
        if (e.type == SDL_FINGERUP) {
            // A lifted finger hovers over nothing, unlike a released mouse.
            input.QueuePointerGone(id);
            ReleaseFinger(e.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
        if (e.key.repeat != 0) {
            // A held arrow walks on, as in any list; a held letter or Enter
            // must not fire its action again and again.
            const SDL_Keycode sym = e.key.keysym.sym;
            if (sym == SDLK_UP || sym == SDLK_DOWN || sym == SDLK_LEFT || sym == SDLK_RIGHT) TranslateKey(e.key.keysym, input);
            break;
        }
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            input.QueueBackKey();
        } else if (e.key.keysym.sym == SDLK_F11) {
            // The screen's size changes under the game; the next frame's
            // refresh of the screen and the camera fit follow it.
            display.ToggleFullscreen();
            result.exposed = true;
        } else if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) {
            input.QueueKey(static_cast<char>('a' + (e.key.keysym.sym - SDLK_a)),
                           (e.key.keysym.mod & KMOD_CTRL) != 0);
        } else {
            TranslateKey(e.key.keysym, input);
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // Some systems report the wheel turned the other way round; the
        // notches are wanted as the player turned them.
        float notches = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0.0f) input.QueueWheel(notches);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            scene.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            scene.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!inBackground) {
                inBackground = true;
                scene.SendApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (inBackground) {
                inBackground = false;
                scene.SendApplicationPause(false);
            }
            result.exposed = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            result.resized = true;
            result.exposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            result.exposed = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input.QueuePointerGone(0);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            result.quit = true;
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        if (!inBackground) {
            inBackground = true;
            scene.SendApplicationPause(true);
        }
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (inBackground) {
            inBackground = false;
            scene.SendApplicationPause(false);
        }
        result.exposed = true;
        break;
    default:
        break;
    }
}

}  // namespace pawpath::platform
