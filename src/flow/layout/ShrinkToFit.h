// Keeps a one-line text inside its box: when it would run wider or taller in
// the face it is drawn in, its size steps down until it fits.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/math/PixelRect.h"

namespace pawpath {

class ShrinkToFit : public platform::Component {
public:
    int largest = 0;   // the size it is written at when it fits; 0: the text's size at the first fit
    int smallest = 8;  // interface units

    // A new largest size, fitted again at the next frame.
    void SetLargest(int size);
    // The largest size as built: the text's own before the first fit.
    int GetBuiltLargest() const;

    // Only when the text or its box changed, so a frame at rest measures nothing.
    void Update() override;

private:
    int builtLargest = 0;
    std::string fittedText;
    platform::PixelRect fittedBox;
};

}  // namespace pawpath
