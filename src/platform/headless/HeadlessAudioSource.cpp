#include "platform/headless/HeadlessAudioSource.h"

#include <algorithm>

#include "platform/system/AudioClip.h"
#include "platform/headless/HeadlessAudioService.h"

namespace pawpath::platform {

void HeadlessAudioSource::SetClip(const AudioClip* newClip) {
    if (newClip != clip) playing = false;
    clip = newClip;
}

void HeadlessAudioSource::Play() {
    if (!clip) return;
    playing = true;
    startedAt = service.clock.Now();
    service.played.push_back({clip->GetName(), startedAt, volume, service.listenerVolume, loop});
}

bool HeadlessAudioSource::IsPlaying() const {
    if (!playing || !clip) return false;
    // Frame times add up in floating point; a clip of thirty sixtieths has
    // ended after thirty frames, not a hair later.
    constexpr double kSlack = 1e-6;
    return loop || service.clock.Now() + kSlack < startedAt + clip->GetLength();
}

void HeadlessAudioSource::SetVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }

}  // namespace pawpath::platform
