#include "platform/sdl/SdlAudioService.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlAudioSource.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/WaveHeader.h"

namespace pawpath::platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms: short enough for a tap sound

// SDL calls this on its audio thread, holding the device's lock.
void RenderInto(void* mixer, Uint8* stream, int bytes) { static_cast<SdlAudioMixer*>(mixer)->Render(stream, bytes); }

}  // namespace

SdlAudioService::DeviceLock::DeviceLock(std::uint32_t device) : device(device) {
    if (device != 0) SDL_LockAudioDevice(device);
}

SdlAudioService::DeviceLock::~DeviceLock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

SdlAudioService::SdlAudioService(ApplicationService& app) : app(app) {}

SdlAudioService::~SdlAudioService() {
    if (device != 0) {
        // Closing waits for the audio thread, so no buffer is rendered from
        // clips about to go.
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioService::OpenDevice() {
    if (tried) return;
    tried = true;
    if (!TryOpen()) {
        app.Log(std::string("audio: no sound device (") + SDL_GetError() + "), using the dummy driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The hint outranks SDL_AUDIODRIVER, so an explicit driver that
        // failed is replaced by one that cannot.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen()) {
            app.Log(std::string("audio: the dummy driver failed too (") + SDL_GetError() + "), sounds are silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
    }
    if (device == 0) return;  // the dummy driver: see TryOpen
    for (auto& clip : clips) {
        if (!clip->GetPath().empty() && !clip->HasSamples()) Decode(*clip);
    }
    for (SdlAudioSource* source : sources) source->OnDeviceOpened();
    // The device was opened paused: it starts once everything it plays is in place.
    SDL_PauseAudioDevice(device, 0);
}

bool SdlAudioService::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    driverName = driver != nullptr ? driver : "unknown";
    if (driverName == "dummy") {
        // SDL's dummy driver is silence itself, yet its device thread would
        // wake some 43 times a second to be handed silence: no device runs,
        // nothing is decoded, and sources keep time by the clips' lengths.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        app.Log("audio: dummy driver: nothing is heard, so no device runs and sounds are not decoded");
        return true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = SdlAudioMixer::kChannels;
    wanted.samples = kChunkFrames;
    wanted.callback = RenderInto;
    wanted.userdata = &mixer;
    SDL_AudioSpec got{};
    // The clips are decoded at the device's own rate, so SDL need not
    // resample the mix on every buffer; the sample format stays ours.
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (opened == 0) return false;
    device = opened;
    rate = got.freq;
    WithMixer([&](SdlAudioMixer& m) { m.SetMasterVolume(listenerVolume); });
    app.Log("audio: " + driverName + " driver, " + std::to_string(rate) + " Hz");
    return true;
}

void SdlAudioService::Decode(SdlAudioClip& clip) {
    std::string error;
    if (!clip.Decode(rate, error)) app.Log("audio: cannot decode " + clip.GetPath() + ": " + error + "; it stays silent");
}

const AudioClip* SdlAudioService::LoadClip(const std::string& wavPath) {
    const std::string name = std::filesystem::path(wavPath).stem().string();
    if (const AudioClip* existing = FindClip(name)) return existing;
    // The length comes from the file's header, so it is the same with or
    // without a device and a file that is no WAV is refused either way; the
    // samples are read only when the device opens, so they are never held
    // when nothing would hear them.
    const std::optional<double> length = WaveHeader::Length(wavPath);
    if (!length) {
        app.Log("audio: cannot read " + wavPath + ": not a WAV file that can be read");
        return nullptr;
    }
    clips.push_back(std::make_unique<SdlAudioClip>(name, *length, wavPath));
    if (IsOpen()) Decode(*clips.back());
    return clips.back().get();
}

const AudioClip* SdlAudioService::RegisterClip(const std::string& name, double lengthSeconds) {
    if (const AudioClip* existing = FindClip(name)) return existing;
    clips.push_back(std::make_unique<SdlAudioClip>(name, std::max(0.0, lengthSeconds), std::string()));
    return clips.back().get();
}

const AudioClip* SdlAudioService::FindClip(const std::string& name) const {
    for (const auto& c : clips) {
        if (c->GetName() == name) return c.get();
    }
    return nullptr;
}

std::unique_ptr<AudioSource> SdlAudioService::CreateSource() { return std::make_unique<SdlAudioSource>(*this); }

void SdlAudioService::SetListenerVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    WithMixer([&](SdlAudioMixer& m) { m.SetMasterVolume(listenerVolume); });
}

void SdlAudioService::SetPaused(bool paused) {
    WithMixer([&](SdlAudioMixer& m) { m.SetPaused(paused); });
}

int SdlAudioService::Attach(SdlAudioSource& source) {
    sources.push_back(&source);
    return WithMixer([](SdlAudioMixer& m) { return m.AddVoice(); });
}

void SdlAudioService::Detach(SdlAudioSource& source, int voice) {
    std::erase(sources, &source);
    WithMixer([&](SdlAudioMixer& m) { m.RemoveVoice(voice); });
}

}  // namespace pawpath::platform
