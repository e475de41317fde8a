// Images for the test backend: the engine's own PNG and file service, with
// the paths of the files written recorded for the test to check.
#pragma once

#include <string>
#include <vector>

#include "platform/system/FileImageService.h"

namespace pawpath::platform {

class HeadlessImageService : public FileImageService {
public:
    using ImageService::WriteFile;

    bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) const override;

    // Paths of the files written so far, in order.
    const std::vector<std::string>& GetWrittenFiles() const { return writtenFiles; }

private:
    mutable std::vector<std::string> writtenFiles;
};

}  // namespace pawpath::platform
