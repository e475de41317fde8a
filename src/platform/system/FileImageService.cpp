/*
 * Passes PNG work to PngCodec and file writes to FileBytes, keeping no state of its own and
 * returning their results unchanged.
 */
#include "platform/system/FileImageService.h"

#include "platform/render/PngCodec.h"
#include "platform/system/FileBytes.h"

namespace pawpath::platform {

std::vector<std::uint8_t> FileImageService::EncodePng(const PixelImage& image) const {
    return PngCodec::Encode(image);
}

std::optional<PixelImage> FileImageService::DecodePng(std::span<const std::uint8_t> bytes) const {
    return PngCodec::Decode(bytes);
}

bool FileImageService::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                 std::string& error) const {
    // No tempPath is given, so a.png is first written as .a.png.tmp.
    return FileBytes::WriteAtomically(path, bytes, error);
}

}  // namespace pawpath::platform
