#include "platform/sdl/SdlAudioSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/SdlAudioService.h"

namespace pawpath::platform {

SdlAudioSource::SdlAudioSource(SdlAudioService& service) : service(service), voice(service.Attach(*this)) {}

SdlAudioSource::~SdlAudioSource() { service.Detach(*this, voice); }

void SdlAudioSource::OnDeviceOpened() {
    if (silentPlaying && loop && clip != nullptr && clip->HasSamples()) {
        silentPlaying = false;
        service.WithMixer([&](SdlAudioMixer& m) { m.Play(voice, *clip, true); });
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
    if (service.IsOpen() && clip->HasSamples()) {
        service.WithMixer([&](SdlAudioMixer& m) { m.Play(voice, *clip, loop); });
        return;
    }
    silentPlaying = true;
    silentStartMs = SDL_GetTicks64();
}

void SdlAudioSource::Stop() {
    service.WithMixer([&](SdlAudioMixer& m) { m.Stop(voice); });
    silentPlaying = false;
}

bool SdlAudioSource::IsPlaying() const {
    if (clip == nullptr) return false;
    if (silentPlaying) {
        if (loop) return true;
        const double elapsed = static_cast<double>(SDL_GetTicks64() - silentStartMs) / 1000.0;
        return elapsed < clip->GetLength();
    }
    return service.WithMixer([&](const SdlAudioMixer& m) { return m.IsPlaying(voice); });
}

void SdlAudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    service.WithMixer([&](SdlAudioMixer& m) { m.SetVolume(voice, volume); });
}

void SdlAudioSource::SetLoop(bool newLoop) {
    // A change applies to the next Play, as it does for a phone engine's
    // source: the music is set to loop and then started.
    loop = newLoop;
}

}  // namespace pawpath::platform
