/*
 * Walks the chunks of the file and divides the data chunk's size by the byte rate from the format
 * chunk, which must come first. The position is a local offset handed to pread, so skipping a
 * chunk is plain addition.
 */
#include "platform/system/WaveHeader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/system/FileBytes.h"

namespace pawpath::platform {

namespace {

// The last byte weighs most: 44 AC 00 00 gives 44100. The unsigned cast keeps bytes from 0x80 up
// from spreading their sign.
std::uint32_t ReadLittle(const char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

std::optional<double> WaveHeader::Length(const std::string& path) {
    std::string error;
    const int fd = FileBytes::OpenForReading(path, error);
    if (fd < 0) return std::nullopt;
    off_t at = 0;
    // Reads exactly `size` bytes at the current place and moves past them.
    const auto read = [&](char* out, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pread(fd, out + done, size - done, at + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        at += static_cast<off_t>(size);
        return true;
    };
    // A lambda, so that each early return still reaches the close below.
    const std::optional<double> length = [&]() -> std::optional<double> {
        char header[12];
        if (!read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
            return std::nullopt;
        std::uint32_t bytesPerSecond = 0;
        char chunk[8];
        while (read(chunk, 8)) {
            const std::uint32_t size = ReadLittle(chunk + 4, 4);
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                char fmt[16];
                if (size < 16 || !read(fmt, 16)) return std::nullopt;
                bytesPerSecond = ReadLittle(fmt + 8, 4);
                // A chunk of odd size is followed by a pad byte; an 18-byte format chunk leaves 2
                // to skip.
                at += static_cast<off_t>(size - 16 + (size & 1));
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                if (bytesPerSecond == 0) return std::nullopt;
                // 352800 bytes at 176400 per second play for 2 seconds.
                return static_cast<double>(size) / bytesPerSecond;
            } else {
                at += static_cast<off_t>(size) + (size & 1);
            }
        }
        return std::nullopt;
    }();
    ::close(fd);
    return length;
}

}  // namespace pawpath::platform
