#include "platform/system/WaveHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace pawpath::platform {

namespace {

std::uint32_t ReadLittle(const char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

std::optional<double> WaveHeader::Length(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        const std::uint32_t size = ReadLittle(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
            bytesPerSecond = ReadLittle(fmt + 8, 4);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace pawpath::platform
