// A source of the headless audio: it plays for the clip's length in clock
// time and tells the service about every start.
#pragma once

#include "platform/system/AudioSource.h"

namespace pawpath::platform {

class HeadlessAudioService;

class HeadlessAudioSource : public AudioSource {
public:
    explicit HeadlessAudioSource(HeadlessAudioService& service) : service(service) {}

    void SetClip(const AudioClip* newClip) override;
    const AudioClip* GetClip() const override { return clip; }
    void Play() override;
    void Stop() override { playing = false; }
    bool IsPlaying() const override;
    void SetVolume(float v) override;
    float GetVolume() const override { return volume; }
    void SetLoop(bool l) override { loop = l; }
    bool GetLoop() const override { return loop; }

private:
    HeadlessAudioService& service;
    const AudioClip* clip = nullptr;
    double startedAt = 0.0;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
};

}  // namespace pawpath::platform
