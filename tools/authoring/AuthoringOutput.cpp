/*
 * Gives authoring tools one place to put their results: names are resolved against the
 * application's persistent data folder, and outcomes go to its log. Failures are logged here and
 * returned as false, so a caller need not report them again.
 */
#include "authoring/AuthoringOutput.h"

#include <filesystem>
#include <system_error>

#include "platform/system/ApplicationService.h"
#include "platform/system/ImageService.h"

namespace pawpath {

std::string AuthoringOutput::PathOf(const std::string& name) const {
    return application.GetPersistentDataPath() + "/" + name;
}

void AuthoringOutput::Log(const std::string& line) const { application.Log(line); }

bool AuthoringOutput::SaveTextureToFile(const platform::PixelImage& image, const std::string& name) const {
    const std::string path = PathOf(name) + ".png";
    const std::vector<std::uint8_t> bytes = images.EncodePng(image);
    if (bytes.empty()) {
        // Encoding is checked before writing, so a failed encode leaves an existing file
        // untouched.
        Log("tool: cannot encode " + path + " as PNG");
        return false;
    }
    if (!images.WriteFile(path, bytes)) {
        Log("tool: cannot write " + path);
        return false;
    }
    Log("tool: wrote " + path);
    return true;
}

bool AuthoringOutput::MakeFolder(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path path = PathOf(name);
    std::error_code ec;
    // Only the folder itself: a data folder that is missing is a wrong path
    // to report, not one to invent.
    fs::create_directory(path, ec);
    // A folder that already exists sets no error and passes, so repeated runs work.
    if (ec || !fs::is_directory(path)) {
        Log("tool: cannot make the folder " + path.string() + (ec ? ": " + ec.message() : ": a file is in the way"));
        return false;
    }
    return true;
}

}  // namespace pawpath
