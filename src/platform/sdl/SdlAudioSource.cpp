#include "platform/sdl/SdlAudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlAudioService.h"

namespace pawpath::platform {

SdlAudioSource::SdlAudioSource(SdlAudioService& service) : service(service) { service.Attach(*this); }

SdlAudioSource::~SdlAudioSource() {
    if (channel >= 0) Mix_HaltChannel(channel);
    service.Detach(*this);
}

void SdlAudioSource::AttachChannel(int newChannel) {
    channel = newChannel;
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (silentPlaying && loop && clip != nullptr && clip->GetChunk() != nullptr) {
        silentPlaying = false;
        Mix_PlayChannel(channel, clip->GetChunk(), -1);
    }
}

void SdlAudioSource::SetClip(const AudioClip* newClip) {
    Stop();
    // Clips come from the service that made this source, so they are ours.
    clip = static_cast<const SdlAudioClip*>(newClip);
}

void SdlAudioSource::Play() {
    if (clip == nullptr) return;
    Stop();
    if (channel >= 0 && clip->GetChunk() != nullptr) {
        Mix_PlayChannel(channel, clip->GetChunk(), loop ? -1 : 0);
        return;
    }
    silentPlaying = true;
    silentStartMs = SDL_GetTicks64();
}

void SdlAudioSource::Stop() {
    if (channel >= 0) Mix_HaltChannel(channel);
    silentPlaying = false;
}

bool SdlAudioSource::IsPlaying() const {
    if (clip == nullptr) return false;
    if (silentPlaying) {
        if (loop) return true;
        const double elapsed = static_cast<double>(SDL_GetTicks64() - silentStartMs) / 1000.0;
        return elapsed < clip->GetLength();
    }
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioSource::SetLoop(bool newLoop) {
    // The mixer fixes the loop count when a sound starts; a change applies to
    // the next Play, as it does for a phone engine's source.
    loop = newLoop;
}

}  // namespace pawpath::platform
