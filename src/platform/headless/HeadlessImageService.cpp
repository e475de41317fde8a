/*
 * Passes writes on to FileImageService and records a path only once its write has succeeded.
 */
#include "platform/headless/HeadlessImageService.h"

namespace pawpath::platform {

bool HeadlessImageService::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                     std::string& error) const {
    if (!FileImageService::WriteFile(path, bytes, error)) return false;
    writtenFiles.push_back(path);
    return true;
}

}  // namespace pawpath::platform
