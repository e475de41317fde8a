#include "platform/headless/HeadlessImageService.h"

#include <fstream>

#include "platform/headless/PngCodec.h"

namespace pawpath::platform {

std::vector<std::uint8_t> HeadlessImageService::EncodePng(const PixelImage& image) const {
    return PngCodec::Encode(image);
}

std::optional<PixelImage> HeadlessImageService::DecodePng(std::span<const std::uint8_t> bytes) const {
    return PngCodec::Decode(bytes);
}

bool HeadlessImageService::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return false;
    writtenFiles.push_back(path);
    return true;
}

}  // namespace pawpath::platform
