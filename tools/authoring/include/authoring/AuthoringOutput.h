// Where the artwork tools write and how they report: PNG files in the data
// folder through the platform's image service, and one log line per failure.
#pragma once

#include <string>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {
class ApplicationService;
class ImageService;
}  // namespace pawpath::platform

namespace pawpath {

class AuthoringOutput {
public:
    AuthoringOutput(platform::ImageService& images, platform::ApplicationService& application)
        : images(images), application(application) {}

    // Encodes `image` as PNG into <data folder>/<name>.png. False, with the
    // reason logged, when the picture could not be encoded or written.
    bool SaveTextureToFile(const platform::PixelImage& image, const std::string& name) const;
    // Makes <data folder>/<name> when it is missing. False, logged, when it
    // cannot be had (no data folder, or a file of that name in the way).
    bool MakeFolder(const std::string& name) const;
    void Log(const std::string& line) const;
    std::string PathOf(const std::string& name) const;

private:
    platform::ImageService& images;
    platform::ApplicationService& application;
};

}  // namespace pawpath
