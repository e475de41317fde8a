// Whole files as bytes: read with the reason when they cannot be, and written
// so that a reader never sees half a file (temporary file, flush, rename).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pawpath::platform {

class FileBytes {
public:
    // Nothing when `path` is missing, is not a plain file, or cannot be read;
    // `error` says which.
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::string& error);

    // A descriptor for reading `path`, or -1 with `error` set. Opened without
    // waiting, so a named pipe in a file's place cannot hold the program, and
    // refused unless it is a plain file.
    static int OpenForReading(const std::string& path, std::string& error);

    // Writes every byte to an open descriptor, retrying interrupted and short
    // writes; false with errno set on the first failure.
    static bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

    // Writes a temporary file beside `path`, flushes it to disk and renames
    // it over `path`. On any failure `path` is left as it was, the temporary
    // file is removed and `error` says which step failed.
    // The temporary file is `tempPath` (default: ".<name>.tmp"), created
    // afresh, never through whatever a link left under that name. A
    // `tempPath` ending in XXXXXX is a pattern: the six letters become a name
    // no file has, and the file is readable by its owner only.
    static bool WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                                const std::string& tempPath = {});
};

}  // namespace pawpath::platform
