// Sound through SDL_mixer: one mixer channel per source, the listener volume
// as the mixer's master volume. Without any sound device the service keeps
// working silently, so the game never has to care whether it is heard.
// The device is opened after the first frame is on screen: probing for a
// sound card can take a tenth of a second, and clips and sources made before
// that are brought over when it opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system/AudioService.h"

namespace pawpath::platform {

class ApplicationService;
class SdlAudioClip;
class SdlAudioSource;

class SdlAudioService : public AudioService {
public:
    // Problems are logged through `app`.
    explicit SdlAudioService(ApplicationService& app);

    // Opens the sound device, falling back to SDL's dummy driver when there
    // is none; a second call does nothing.
    void OpenDevice();
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    const AudioClip*             LoadClip(const std::string& wavPath) override;
    const AudioClip*             RegisterClip(const std::string& name, double lengthSeconds) override;
    const AudioClip*             FindClip(const std::string& name) const override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void                         SetListenerVolume(float volume) override;
    float                        GetListenerVolume() const override { return listenerVolume; }

    bool IsOpen() const { return open; }                   // a mixer runs, real or dummy
    const std::string& GetDriverName() const { return driverName; }

    // Source side: sources sign on and off, and get a channel of their own
    // once the device is open.
    void Attach(SdlAudioSource& source);
    void Detach(SdlAudioSource& source);

private:
    bool TryOpen();
    int AcquireChannel();
    bool Decode(SdlAudioClip& clip);

    ApplicationService& app;
    std::vector<std::unique_ptr<SdlAudioClip>> clips;
    std::vector<SdlAudioSource*> sources;
    std::vector<int> freeChannels;
    int channelCount = 0;
    float listenerVolume = 1.0f;
    bool open = false;
    bool tried = false;
    bool heard = false;  // a driver that plays the mix somewhere (not the dummy)
    std::string driverName;
};

}  // namespace pawpath::platform
