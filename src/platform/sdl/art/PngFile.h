// PNG reading and writing for the asset tool and its tests, behind a header
// that keeps SDL out of the callers.
#pragma once

#include <string>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

class PngFile {
public:
    // False with the reason in `error` when the file cannot be written.
    static bool Save(const PixelImage& image, const std::string& path, std::string* error = nullptr);
    // An empty image when the file is missing or not a picture.
    static PixelImage Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace pawpath::platform
