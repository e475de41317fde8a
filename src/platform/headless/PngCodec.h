// PNG in plain C++, so the test backend needs no image library. Encoding is
// RGBA with uncompressed deflate blocks; decoding reads 8-bit non-interlaced
// files of every colour type with any deflate compression.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

class PngCodec {
public:
    static std::vector<std::uint8_t> Encode(const PixelImage& image);
    // Nothing for a damaged file or a kind this codec does not read
    // (16-bit or sub-byte samples, interlacing).
    static std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace pawpath::platform
