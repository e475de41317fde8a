// High-quality resizing of pictures: a separable Lanczos filter widened by
// the reduction factor, run on premultiplied colour so that transparent
// pixels lend no colour to the edges.
#pragma once

#include "FloatImage.h"

namespace pawpath::assetgen {

class ImageResampler {
public:
    static FloatImage Resize(const FloatImage& source, int width, int height);
    // Picks out the smallest box holding every pixel with alpha above `threshold`.
    static FloatImage Trim(const FloatImage& source, float threshold = 0.03f);
};

}  // namespace pawpath::assetgen
