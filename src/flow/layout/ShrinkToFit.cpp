/*
 * Finds the largest whole font size, counting down from `largest`, at which the text's measured
 * ink fits its rectangle on screen. Update measures again only when the words or the box change,
 * and SetLargest clears the remembered words to bring that about.
 */
#include "flow/layout/ShrinkToFit.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

namespace pawpath {

int ShrinkToFit::GetBuiltLargest() const {
    if (builtLargest > 0) return builtLargest;
    if (largest > 0) return largest;
    const auto* text = GetGameObject().GetComponent<platform::Text>();
    return text ? text->fontSize : 0;
}

void ShrinkToFit::SetLargest(int size) {
    // Stored before the first change, so GetBuiltLargest keeps answering with the original size.
    if (builtLargest <= 0) builtLargest = GetBuiltLargest();
    if (size == largest) return;
    largest = size;
    fittedText.clear();
}

void ShrinkToFit::Update() {
    platform::TextMeasure* measure = GetScene().services.textMeasure;
    auto* text = GetGameObject().GetComponent<platform::Text>();
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!measure || !text || !rect) return;
    const platform::InterfaceFrame frame = rect->GetFrame();
    const platform::PixelRect box = frame.ScreenBounds();
    if (text->text == fittedText && box == fittedBox) return;
    fittedText = text->text;
    fittedBox = box;
    // Read before the size is overwritten below, so the text can grow back when its box does.
    if (largest <= 0) largest = text->fontSize;
    // Pixels per interface unit along the text's height, as the draw list counts them.
    const float pixels = std::sqrt(frame.toScreen.c * frame.toScreen.c + frame.toScreen.d * frame.toScreen.d);
    int size = largest;
    // Stops at `smallest` even if the text still overflows. At 1.5 pixels a unit, size 20 is
    // measured as 30.
    for (; size > smallest; --size) {
        const platform::Vector2 ink =
            measure->Measure(text->text, static_cast<int>(std::lround(static_cast<float>(size) * pixels)), text->bold);
        if (ink.x <= box.width && ink.y <= box.height) break;
    }
    text->fontSize = size;
}

}  // namespace pawpath
