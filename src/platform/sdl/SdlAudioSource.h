// One voice of the mixer. A silent clip, or a service without a device,
// still "plays" for the clip's length so game code sees the same IsPlaying
// either way.
#pragma once

#include <cstdint>

#include "platform/sdl/SdlAudioClip.h"
#include "platform/system/AudioSource.h"

namespace pawpath::platform {

class SdlAudioService;

class SdlAudioSource : public AudioSource {
public:
    explicit SdlAudioSource(SdlAudioService& service);
    ~SdlAudioSource() override;
    SdlAudioSource(const SdlAudioSource&) = delete;
    SdlAudioSource& operator=(const SdlAudioSource&) = delete;

    void             SetClip(const AudioClip* clip) override;
    const AudioClip* GetClip() const override { return clip; }
    void             Play() override;
    void             Stop() override;
    bool             IsPlaying() const override;
    void             SetVolume(float volume) override;
    float            GetVolume() const override { return volume; }
    void             SetLoop(bool loop) override;
    bool             GetLoop() const override { return loop; }

    // The service's side, once the device is open and the clips decoded: a
    // looping sound that was playing silently is carried over onto the
    // mixer, so music started before the device opened is heard.
    void OnDeviceOpened();
    int  GetChannel() const { return voice; }  // the mixer's voice number

private:
    SdlAudioService& service;
    const SdlAudioClip* clip = nullptr;
    int voice = -1;
    float volume = 1.0f;
    bool loop = false;
    bool silentPlaying = false;
    std::uint64_t silentStartMs = 0;
};

}  // namespace pawpath::platform
