// Writes mono 16-bit PCM WAV files, the format every audio back end loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pawpath::assetgen {

class WavFile {
public:
    // Samples in [-1, 1], clipped beyond. Throws std::runtime_error when the
    // file cannot be written.
    static void Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace pawpath::assetgen
