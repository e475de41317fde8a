// Images for the test backend: PNG through the built-in codec, files written
// for real and their paths recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/services/ImageService.h"

namespace pawpath::platform {

class HeadlessImageService : public ImageService {
public:
    std::vector<std::uint8_t> EncodePng(const PixelImage& image) const override;
    std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes) const override;
    bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const override;

    // Paths of the files written so far, in order.
    const std::vector<std::string>& GetWrittenFiles() const { return writtenFiles; }

private:
    mutable std::vector<std::string> writtenFiles;
};

}  // namespace pawpath::platform
