// Makes the folders that hold the player's files: readable by the player
// alone, whatever the umask says.
#pragma once

#include <string>
#include <system_error>

namespace pawpath::platform {

class PrivateFolder {
public:
    // Makes `path` and any missing folder above it with mode 0700; folders
    // already there keep their mode. False with `error` set when `path` is
    // not a folder afterwards.
    static bool Make(const std::string& path, std::error_code& error);
};

}  // namespace pawpath::platform
