#include "platform/system/PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace pawpath::platform {

bool PrivateFolder::Make(const std::string& path, std::error_code& error) {
    error.clear();
    const std::filesystem::path target(path);
    std::filesystem::path made;
    for (const std::filesystem::path& part : target) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) {
            // mkdir takes the umask's bits away, never adds; 0700 is exact only after this.
            ::chmod(made.c_str(), 0700);
        } else if (errno != EEXIST) {
            // The browser's file system answers mkdir of "/" with EINVAL, not
            // EEXIST: a folder that is already there is no failure.
            const int failure = errno;
            std::error_code ignored;
            if (!std::filesystem::is_directory(made, ignored)) {
                error = std::error_code(failure, std::generic_category());
                return false;
            }
        }
    }
    if (!std::filesystem::is_directory(target, error)) {
        if (!error) error = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

}  // namespace pawpath::platform
