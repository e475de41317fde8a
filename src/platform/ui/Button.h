// An interface button: on a click (press and release on it without a drag)
// it calls its bound actions, unless it is not interactable. It shows its
// state by tinting its target graphic.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/Component.h"

namespace pawpath::platform {

class Graphic;

class Button : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    Graphic* targetGraphic = nullptr;  // optional: the graphic that shows pressed and disabled
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> action) { onClick.push_back(std::move(action)); }
    void RemoveAllListeners() { onClick.clear(); }
    // Calls the bound actions in order, as a click does.
    void Invoke();
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyTint();
    bool pressed = false;
};

}  // namespace pawpath::platform
