#include "platform/sdl/SdlAudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace pawpath::platform {

SdlAudioClip::SdlAudioClip(std::string name, double lengthSeconds, Mix_Chunk* chunk)
    : AudioClip(std::move(name), lengthSeconds), chunk(chunk) {}

SdlAudioClip::~SdlAudioClip() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

}  // namespace pawpath::platform
