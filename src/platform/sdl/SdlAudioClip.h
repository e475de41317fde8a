// A clip decoded once into the mixer's format (16-bit mono or stereo at the
// device's rate), or a silent stand-in that only knows its length (no device, the
// dummy driver, a file that would not decode, or registered by name).
#pragma once

#include <cstddef>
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
    const std::vector<std::int16_t>& GetSamples() const { return samples; }  // interleaved; empty while silent
    int GetChannels() const { return channels; }                            // 1 or 2
    std::size_t GetFrames() const { return samples.size() / static_cast<std::size_t>(channels); }
    bool HasSamples() const { return !samples.empty(); }

    // Reads the file and converts it to 16-bit samples at `rate` Hz, mono
    // when the file is, else stereo; false with `error` set when it cannot,
    // and the clip stays silent.
    // Called before any voice plays the clip: the samples never change
    // while the audio thread may read them.
    bool Decode(int rate, std::string& error);

private:
    std::string path;
    std::vector<std::int16_t> samples;
    int channels = 2;
};

}  // namespace pawpath::platform
