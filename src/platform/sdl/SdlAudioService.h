// Sound through SDL's own audio device and the game's small mixer: one voice
// per source, the listener volume as the mixer's master volume. Without any
// sound device the service keeps working silently, so the game never has to
// care whether it is heard.
// The device is opened after the first frame is on screen: probing for a
// sound card can take a tenth of a second, and clips and sources made before
// that are brought over when it opens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlAudioMixer.h"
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
    // is none (with which no device runs at all); a second call does nothing.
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

    // The whole output falls silent and every sound holds its place: a page
    // in the background runs no frames that would stop its music.
    void SetPaused(bool paused);

    bool IsOpen() const { return device != 0; }             // a device runs: never on the dummy driver
    const std::string& GetDriverName() const { return driverName; }
    int GetRate() const { return rate; }                      // the device's frames a second

    // Source side: sources sign on and off with a voice of their own.
    int  Attach(SdlAudioSource& source);
    void Detach(SdlAudioSource& source, int voice);

    // Runs `change` on the mixer while the audio thread cannot render from it.
    template <typename Change>
    decltype(auto) WithMixer(Change&& change) {
        const DeviceLock lock(device);
        return change(mixer);
    }

private:
    class DeviceLock {
    public:
        explicit DeviceLock(std::uint32_t device);
        ~DeviceLock();
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

    private:
        std::uint32_t device;
    };

    bool TryOpen();
    void Decode(SdlAudioClip& clip);

    ApplicationService& app;
    SdlAudioMixer mixer;
    std::vector<std::unique_ptr<SdlAudioClip>> clips;
    std::vector<SdlAudioSource*> sources;
    float listenerVolume = 1.0f;
    std::uint32_t device = 0;  // SDL's device number; 0 while there is none
    int rate = 0;
    bool tried = false;
    std::string driverName;
};

}  // namespace pawpath::platform
