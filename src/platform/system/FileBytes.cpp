#include "platform/system/FileBytes.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace pawpath::platform {

namespace {

std::string ErrnoText(const std::string& step) { return step + ": " + std::strerror(errno); }

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileBytes::WriteAll(int fd, std::span<const std::uint8_t> data) {
    const std::uint8_t* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int FileBytes::OpenForReading(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    // A folder opens fine and reports a size of its own; only a plain file
    // holds the bytes anyone asked for.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a plain file";
        ::close(fd);
        return -1;
    }
    // Reads of a plain file never wait anyway; the flag is dropped for
    // readers that do not expect it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<std::vector<std::uint8_t>> FileBytes::Read(const std::string& path, std::string& error) {
    const int fd = OpenForReading(path, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "shorter than its size";
            ::close(fd);
            return std::nullopt;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

bool FileBytes::WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                                const std::string& tempPath) {
    const std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = tempPath;
    if (temp.empty()) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely about "." + name.
        std::string hidden = ".";
        hidden += target.filename().string();
        hidden += ".tmp";
        temp = (folder / hidden).string();
    }
    constexpr std::string_view pattern = "XXXXXX";
    int fd = -1;
    if (temp.size() >= pattern.size() && temp.compare(temp.size() - pattern.size(), pattern.size(), pattern) == 0) {
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd >= 0) {
            // The mode the pattern promises, whatever the umask took from it.
            ::fchmod(fd, 0600);
            // Held until the file has its real name: another instance
            // starting over the same folder sees a save in progress in it,
            // not a crash's leftover, and leaves it alone.
            ::flock(fd, LOCK_EX | LOCK_NB);
        }
    } else {
        // A file left under the fixed name, or a link planted there, is
        // removed rather than written through; only a new file is written.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    }
    if (fd < 0) {
        // The pattern rather than the name tried: the same fault reads the same each time.
        error = ErrnoText("create temporary file " + (tempPath.empty() ? temp : tempPath));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = ErrnoText("write");
    // The data must be on the disk before the rename makes it the real file,
    // or a power cut could leave the new name pointing at nothing.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = ErrnoText("flush");
    }
    // Renamed while still open, so the lock covers the file's whole life
    // under its temporary name.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText("rename");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText("close");
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable. The new file is in place either way,
    // so a folder that cannot be synced is not a failed write.
    SyncFolder(folder.string());
    return true;
}

}  // namespace pawpath::platform
