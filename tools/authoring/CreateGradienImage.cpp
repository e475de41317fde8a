/*
 * Paints a vertical blend between two colours and saves it as "Panel" through the shared output
 * helper. The size is checked before painting, so a bad one is logged and no image is made.
 */
#include "authoring/CreateGradienImage.h"

#include <string>

#include "authoring/AuthoringOutput.h"

namespace pawpath {

namespace {

platform::Color Lerp(platform::Color a, platform::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

platform::PixelImage CreateGradienImage::Paint() const {
    platform::PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // With a height of 4 the blend factors are 0, 0.25, 0.5 and 0.75, and y 0 goes to row 3,
        // the picture's last.
        const platform::Color colour = Lerp(bottomColor, topColor, static_cast<float>(y) / static_cast<float>(height));
        // The picture's rows run top-down; the gradient counts from the bottom.
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) image.SetPixel(x, row, colour);
    }
    return image;
}

bool CreateGradienImage::Run(const AuthoringOutput& output) const {
    if (width <= 0 || height <= 0) {
        output.Log("tool: gradient size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not a picture; both sides must be at least 1");
        return false;
    }
    return output.SaveTextureToFile(Paint(), "Panel");
}

}  // namespace pawpath
