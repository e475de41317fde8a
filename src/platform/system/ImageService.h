// Picture files: PNG bytes to and from PixelImage, and bytes to a file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"

namespace pawpath::platform {

class ImageService {
public:
    virtual ~ImageService() = default;

    virtual std::vector<std::uint8_t> EncodePng(const PixelImage& image) const = 0;             // RGBA, 8 bits a channel
    virtual std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes) const = 0; // nothing when not a PNG it can read
    // A texture that holds the file and decodes it when first drawn or read;
    // nothing, with the reason, for a file that is damaged or no PNG.
    std::shared_ptr<Texture> TextureFromPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr) const {
        return Texture::FromPng(bytes, error);
    }
    // False with the reason in `error` when it could not; the folder must
    // exist, and a file already there stays whole until the new one is.
    virtual bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) const = 0;

    bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const {
        std::string ignored;
        return WriteFile(path, bytes, ignored);
    }
};

}  // namespace pawpath::platform
