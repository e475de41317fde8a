// A clip decoded into the mixer's own format, or a silent stand-in that only
// knows its length (no device, or registered by name).
#pragma once

#include <string>

#include "platform/AudioClip.h"

struct Mix_Chunk;

namespace pawpath::platform {

class SdlAudioClip : public AudioClip {
public:
    SdlAudioClip(std::string name, double lengthSeconds, Mix_Chunk* chunk);
    ~SdlAudioClip() override;

    Mix_Chunk* GetChunk() const { return chunk; }  // nullptr for a silent clip

private:
    Mix_Chunk* chunk = nullptr;
};

}  // namespace pawpath::platform
