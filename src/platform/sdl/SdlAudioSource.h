// One voice on its own mixer channel. A silent clip, or a service without a
// device, still "plays" for the clip's length so game code sees the same
// IsPlaying either way.
#pragma once

#include <cstdint>

#include "platform/system/AudioSource.h"
#include "platform/sdl/SdlAudioClip.h"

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

    // The service's side: the channel given once the device opens. A looping
    // sound that was playing silently is carried over onto it, so music
    // started before the device opened is heard.
    void AttachChannel(int newChannel);
    int  GetChannel() const { return channel; }

private:
    SdlAudioService& service;
    const SdlAudioClip* clip = nullptr;
    int channel = -1;                 // -1 without a mixer
    float volume = 1.0f;
    bool loop = false;
    bool silentPlaying = false;
    std::uint64_t silentStartMs = 0;
};

}  // namespace pawpath::platform
