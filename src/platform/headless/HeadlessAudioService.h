// Audio without a sound card: clips keep only a name and a length, and every
// play is recorded with its volumes. Sources play in clock time, which runs
// on while the game's time scale is 0, as real sound does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/AudioService.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/PlayedSound.h"

namespace pawpath::platform {

class ApplicationService;

class HeadlessAudioService : public AudioService {
public:
    explicit HeadlessAudioService(const HeadlessClock& clock, ApplicationService* log = nullptr)
        : clock(clock), log(log) {}

    const AudioClip* LoadClip(const std::string& wavPath) override;
    const AudioClip* RegisterClip(const std::string& name, double lengthSeconds) override;
    const AudioClip* FindClip(const std::string& name) const override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void SetListenerVolume(float volume) override;
    float GetListenerVolume() const override { return listenerVolume; }

    const std::vector<PlayedSound>& GetPlayed() const { return played; }
    void ClearPlayed() { played.clear(); }
    // Plays of `clipName` so far.
    int CountPlayed(const std::string& clipName) const;

private:
    friend class HeadlessAudioSource;

    const HeadlessClock& clock;
    ApplicationService* log;
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    std::vector<PlayedSound> played;
    float listenerVolume = 1.0f;
};

}  // namespace pawpath::platform
