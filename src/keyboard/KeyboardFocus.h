// Keyboard play for the interface: a visible ring on one button of the
// screen in front, moved by direction or in turn, and a press of it. The
// screens are layers in front-to-back order; the first one shown is the one
// the keys act on, so an open panel keeps the keys from the HUD beneath.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class Button;
class GameObject;
class RectTransform;
}  // namespace pawpath::platform

namespace pawpath {

class SelectLevelScript;

class KeyboardFocus : public platform::Component {
public:
    // The screens, front first; a layer's buttons are those under it, in
    // reading order as they are drawn.
    std::vector<platform::GameObject*> layers;
    platform::RectTransform* ring = nullptr;  // a child of the canvas, drawn last
    float ringInset = 10.0f;             // interface units around the focused button
    SelectLevelScript* table = nullptr;  // scrolled to keep the focus in view

    // To the nearest usable button that way on the same row or column
    // (x right, y down, as on screen).
    void Move(platform::Vector2 direction);
    // To the next (or previous) usable button in reading order.
    void Next(bool forward = true);
    // Presses the focused button as a click would.
    void Press();
    // No button focused, the ring gone: the keys went back to the board.
    void Clear();
    // Whether `Next(forward)` would go round from the last button to the
    // first (or the first to the last), the way out of the HUD to the board.
    bool WouldWrap(bool forward);
    // Whether `layer` is the screen the keys now act on.
    bool IsFront(const platform::GameObject* layer) const { return layer && FrontLayer() == layer; }

    platform::Button* GetFocused() const;
    // Follows the focused button when the table scrolls or the screen turns.
    void Update() override;

private:
    platform::GameObject* FrontLayer() const;
    // Walked at a key press only, so the frame pays nothing for them.
    const std::vector<platform::Button*>& ButtonsOf(platform::GameObject& layer);
    static bool Usable(const platform::Button* button);
    // The focus of a layer just come to the front: its current level on the
    // table, else its first usable button.
    platform::Button* FirstFocus(platform::GameObject& layer);
    // The focused button; with none, the front layer's first focus is taken
    // and null returned, so the first key press only shows the ring.
    platform::Button* FocusedOrStart(platform::GameObject& front);
    void Focus(platform::Button* button);
    void PlaceRing();

    platform::Button* focused = nullptr;
    platform::GameObject* focusedLayer = nullptr;
    std::vector<platform::Button*> scratch;
};

}  // namespace pawpath
