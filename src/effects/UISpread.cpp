#include "effects/UISpread.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

namespace pawpath {

void UISpread::Start() { SetUp(); }

void UISpread::Reset() {
    enableAnimating = true;
    SetUp();
}

void UISpread::SetUp() {
    if (!enableAnimating) return;
    starting = false;
    t = 0.0f;
    image = GetGameObject().GetComponent<platform::Image>();
    if (image) image->color.a = fromOpacity;
    frSc = platform::Vector3{1, 1, 1} * fromScale;
    toSc = platform::Vector3{1, 1, 1} * toScale;
    GetTransform().localScale = frSc;
}

void UISpread::Update() {
    if (!enableAnimating) return;
    // It counts the clock itself: a window must not sleep through its delay or its pass.
    if (!starting || (Duration > 0.0f && t < Duration)) GetScene().KeepAwake();
    if (!starting) {
        t += GetTime().deltaTime;
        if (t >= delayStart) {
            starting = true;
            t = 0.0f;
        }
        return;
    }
    if (Duration <= 0.0f) {
        // A pass without length is over at once; going back and forth
        // every frame would only flicker.
        Apply(1.0f);
        return;
    }
    if (t >= Duration) return;
    t += GetTime().deltaTime;
    Apply(t / Duration);
    if (t >= Duration && repeating) {
        t = 0.0f;
        std::swap(frSc, toSc);
        std::swap(fromOpacity, toOpacity);
    }
}

void UISpread::Apply(float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    GetTransform().localScale = platform::Vector3::Lerp(frSc, toSc, ratio);
    if (image) image->color.a = fromOpacity + (toOpacity - fromOpacity) * ratio;
}

}  // namespace pawpath
