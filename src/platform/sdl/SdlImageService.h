// PNG encoding and decoding through SDL_image, and plain file writes.
#pragma once

#include <optional>
#include <string>

#include "platform/services/ImageService.h"

namespace pawpath::platform {

class SdlImageService : public ImageService {
public:
    std::vector<std::uint8_t> EncodePng(const PixelImage& image) const override;
    std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes) const override;
    bool                      WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const override;

    // Conveniences for the backend and the program: whole files in and out.
    std::optional<PixelImage> LoadPngFile(const std::string& path) const;
    bool                      SavePngFile(const PixelImage& image, const std::string& path) const;
};

}  // namespace pawpath::platform
