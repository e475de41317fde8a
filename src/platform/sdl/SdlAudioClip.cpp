#include "platform/sdl/SdlAudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace pawpath::platform {

SdlAudioClip::SdlAudioClip(std::string name, double lengthSeconds, std::string path)
    : AudioClip(std::move(name), lengthSeconds), path(std::move(path)) {}

SdlAudioClip::~SdlAudioClip() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

void SdlAudioClip::SetChunk(Mix_Chunk* decoded) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
    chunk = decoded;
}

}  // namespace pawpath::platform
