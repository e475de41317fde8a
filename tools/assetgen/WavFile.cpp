/*
 * Writes a fixed 44-byte header and then the samples as 16-bit integers, all through one helper
 * that emits the low byte first. The sizes are computed from the sample count beforehand, so the
 * file is written in one pass without seeking back.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace pawpath::assetgen {

namespace {

// WAV is little-endian whatever the host is.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WavFile::Write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 36 of header remain, plus the data, so 100 samples
    // give 236.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put(out, 16, 4);
    Put(out, 1, 2);                                        // PCM
    Put(out, 1, 2);                                        // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
    Put(out, 2, 2);                                        // bytes a frame
    Put(out, 16, 2);                                       // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first, since a larger value would not fit 16 bits. Full scale maps to
        // 32767 and -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace pawpath::assetgen
