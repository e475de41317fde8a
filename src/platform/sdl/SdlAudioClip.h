// A clip decoded into the mixer's own format, or a silent stand-in that only
// knows its length (no device, or registered by name).
#pragma once

#include <string>

#include "platform/system/AudioClip.h"

struct Mix_Chunk;

namespace pawpath::platform {

class SdlAudioClip : public AudioClip {
public:
    // `path` empty: a silent stand-in that never gets samples.
    SdlAudioClip(std::string name, double lengthSeconds, std::string path);
    ~SdlAudioClip() override;

    Mix_Chunk* GetChunk() const { return chunk; }  // nullptr while silent
    const std::string& GetPath() const { return path; }
    void SetChunk(Mix_Chunk* decoded);             // takes ownership

private:
    std::string path;
    Mix_Chunk* chunk = nullptr;
};

}  // namespace pawpath::platform
