// The image service every backend uses: PNG through the engine's codec and
// files written atomically to the local disk.
#pragma once

#include "platform/system/ImageService.h"

namespace pawpath::platform {

class FileImageService : public ImageService {
public:
    using ImageService::WriteFile;

    std::vector<std::uint8_t> EncodePng(const PixelImage& image) const override;
    std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes) const override;
    bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) const override;
};

}  // namespace pawpath::platform
