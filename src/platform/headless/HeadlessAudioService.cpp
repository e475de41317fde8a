/*
 * Keeps clips by name and makes the sources that play them, without any sound. LoadClip takes just
 * the length from the wave file and leaves the storing to RegisterClip. Sources hold a reference
 * to this service and add their plays to its list, so it must outlive them.
 */
#include "platform/headless/HeadlessAudioService.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/system/ApplicationService.h"
#include "platform/headless/HeadlessAudioSource.h"
#include "platform/system/WaveHeader.h"

namespace pawpath::platform {

const AudioClip* HeadlessAudioService::LoadClip(const std::string& wavPath) {
    // The folder and extension are dropped: a/meow.wav and b/meow.wav are both "meow", and the
    // second gets the first one's clip.
    const std::string name = std::filesystem::path(wavPath).stem().string();
    if (const AudioClip* known = FindClip(name)) return known;
    const std::optional<double> length = WaveHeader::Length(wavPath);
    if (!length) {
        if (log) log->Log("Audio: cannot read the sound " + wavPath);
        return nullptr;
    }
    return RegisterClip(name, *length);
}

const AudioClip* HeadlessAudioService::RegisterClip(const std::string& name, double lengthSeconds) {
    // Sources hold clips by address, so a known name keeps its first clip.
    if (const AudioClip* known = FindClip(name)) return known;
    auto& slot = clips[name];
    // The clip lives behind a pointer, so its address holds while the map grows.
    slot = std::make_unique<AudioClip>(name, std::max(0.0, lengthSeconds));
    return slot.get();
}

const AudioClip* HeadlessAudioService::FindClip(const std::string& name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

std::unique_ptr<AudioSource> HeadlessAudioService::CreateSource() {
    return std::make_unique<HeadlessAudioSource>(*this);
}

void HeadlessAudioService::SetListenerVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

int HeadlessAudioService::CountPlayed(const std::string& clipName) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const PlayedSound& s) { return s.clipName == clipName; }));
}

}  // namespace pawpath::platform
