// The play backdrop: a deep teal sky with soft light, out-of-focus bubbles
// and faint paw-print trails wandering across, one picture per orientation.
#pragma once

#include "FloatImage.h"
#include "Palette.h"
#include "Shapes.h"

namespace pawpath::assetgen {

class BackdropPainter {
public:
    explicit BackdropPainter(const Palette& palette) : palette(palette) {}

    // The same design laid out for the given size; deterministic, so every
    // build draws the same picture.
    FloatImage Paint(int width, int height) const;

    // One paw print of the given size centred at `at`, toes pointing along
    // `headingDegrees` (0 = towards +x).
    static float PawDistance(Vector2 p, Vector2 at, float size, float headingDegrees);

private:
    const Palette& palette;
};

}  // namespace pawpath::assetgen
