// Small 16-bit PCM WAV files written by the audio tests, with exactly the
// samples a test wants to hear back, and damaged ones built from the same parts.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pawpath::platform::testing {

struct WaveFormat {
    int rate = 44100;
    int channels = 2;
    std::uint16_t encoding = 1;  // 1 is plain PCM
    std::uint16_t bits = 16;
};

// Interleaved `samples` under a RIFF/WAVE header that states `format`.
inline void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, WaveFormat format = {}) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&f](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(format.channels);
    const auto blockAlign = static_cast<std::uint16_t>(channels * format.bits / 8);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(format.encoding);
    u16(channels);
    u32(static_cast<std::uint32_t>(format.rate));
    u32(static_cast<std::uint32_t>(format.rate) * blockAlign);
    u16(blockAlign);
    u16(format.bits);
    f.write("data", 4);
    u32(bytes);
    for (const std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
}

// A mono sine tone.
inline void WriteTone(const std::string& path, double seconds, int rate = 22050) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
    WriteWave(path, samples, {.rate = rate, .channels = 1});
}

}  // namespace pawpath::platform::testing
