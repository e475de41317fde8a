// Input for one frame: pointer events, keys and the wheel queued by the
// backend, dispatched at the start of the frame to the pointer hooks of what
// lies under the pointer: interface elements first, then world hit boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/PointerEvent.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class Scene;
class Canvas;
class GameObject;
class ScrollArea;

// The keys beyond the letters that desktop play uses. BackTab is Tab with
// Shift held, told apart here so the game never has to track modifiers.
enum class Key : std::uint8_t { Up, Down, Left, Right, Tab, BackTab, Enter, Space };

class Input {
public:
    // Backend side: queue what happened since the last frame.
    void QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId = 0);
    void QueueBackKey();
    // A letter key ('a' to 'z'), for desktop shortcuts; phones have none.
    // With `ctrl` it is a Ctrl chord, which the plain letter does not report.
    void QueueKey(char letter, bool ctrl = false);
    void QueueKey(Key key);
    // Wheel notches, positive away from the player (the view goes up). They
    // scroll the scroll area under the pointer at the frame's start.
    void QueueWheel(float notches);
    // The pointer left the screen (a finger lifted, the mouse left the
    // window): whatever it was over gets its pointer-exit.
    void QueuePointerGone(int pointerId = 0);

    // Game side: the back key (Escape, the phone back key) went down this frame.
    bool GetBackKeyDown() const { return backKeyDown; }
    // The letter key went down this frame without Ctrl.
    bool GetKeyDown(char letter) const;
    // The letter key went down this frame with Ctrl held.
    bool GetCtrlKeyDown(char letter) const;
    bool GetKeyDown(Key key) const { return GetKeyPresses(key) > 0; }
    // How often the key went down this frame: after a slow frame, or under
    // a quick hand, three arrows are three steps, not one.
    int GetKeyPresses(Key key) const { return keysDown[static_cast<std::size_t>(key)]; }
    // The wheel notches of this frame.
    float GetWheel() const { return wheel; }
    // The primary pointer button went down / was released this frame.
    bool GetPointerDown() const { return pointerDown; }
    bool GetPointerUp() const { return pointerUp; }
    // Whether the primary pointer is held, and where it was last seen.
    bool GetPointerHeld() const;
    Vector2 GetPointerPosition() const;

    // How far, in pixels, a press may move and still be a click rather than
    // a scroll. The game raises it on dense screens.
    int dragThreshold = 10;
    // How far one wheel notch moves a scroll area's content, in its units.
    float wheelStep = 60.0f;

    // The screen size used when the scene has no screen service.
    void SetScreenSize(Vector2 size) { screenSize = size; }
    Vector2 GetScreenSize() const { return screenSize; }

    // Delivers the events queued since the last frame. Down and enter go to
    // what is under the pointer, up to what was pressed, click when the press
    // ends on what it began on and no scroll area took it as a drag.
    void ProcessFrame(Scene& scene);
    // True when something waits for the next frame's ProcessFrame.
    bool HasQueued() const {
        return !queued.empty() || queuedBackKeys > 0 || queuedLetters != 0 || queuedCtrlLetters != 0 ||
               queuedWheel != 0.0f || queuedKeys != decltype(queuedKeys){};
    }

private:
    struct Queued {
        PointerEvent event;
        bool gone = false;
    };
    struct PointerState {
        int pointerId = 0;
        bool held = false;
        Vector2 position;
        Vector2 pressPosition;
        GameObject* hovered = nullptr;
        GameObject* pressed = nullptr;  // receives up and click; cleared when a drag takes over
        ScrollArea* dragArea = nullptr; // the scroll area that would take a drag of this press
        bool dragging = false;
    };
    struct Hit {
        GameObject* receiver = nullptr;
        ScrollArea* scrollArea = nullptr;
    };

    PointerState& StateFor(int pointerId);
    void Handle(Scene& scene, const Queued& queued);
    Hit FindHit(Scene& scene, Vector2 screen) const;

    std::vector<Queued> queued;
    std::vector<Queued> frameEvents;
    std::vector<PointerState> pointers;
    int queuedBackKeys = 0;
    bool backKeyDown = false;
    std::uint32_t queuedLetters = 0;  // one bit a letter
    std::uint32_t lettersDown = 0;
    std::uint32_t queuedCtrlLetters = 0;
    std::uint32_t ctrlLettersDown = 0;
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Space) + 1;
    std::array<std::uint8_t, kKeyCount> queuedKeys{};  // presses of each Key
    std::array<std::uint8_t, kKeyCount> keysDown{};
    float queuedWheel = 0.0f;
    float wheel = 0.0f;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 screenSize{1280, 720};
    mutable std::vector<const Canvas*> canvasOrder;  // scratch of the interface walk
};

}  // namespace pawpath::platform
