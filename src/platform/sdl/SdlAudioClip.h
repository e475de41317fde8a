// A clip decoded once into the mixer's format (16-bit stereo at the device's
// rate), or a silent stand-in that only knows its length (no device, the
// dummy driver, a file that would not decode, or registered by name).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/AudioClip.h"

namespace pawpath::platform {

class SdlAudioClip : public AudioClip {
public:
    // `path` empty: a silent stand-in that never gets samples.
    SdlAudioClip(std::string name, double lengthSeconds, std::string path);

    const std::string& GetPath() const { return path; }
    const std::vector<std::int16_t>& GetSamples() const { return samples; }  // empty while silent
    bool HasSamples() const { return !samples.empty(); }

    // Reads the file and converts it to interleaved 16-bit stereo at `rate`
    // Hz; false with `error` set when it cannot, and the clip stays silent.
    // Called before any voice plays the clip: the samples never change
    // while the audio thread may read them.
    bool Decode(int rate, std::string& error);

private:
    std::string path;
    std::vector<std::int16_t> samples;
};

}  // namespace pawpath::platform
