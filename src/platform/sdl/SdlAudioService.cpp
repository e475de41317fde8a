#include "platform/sdl/SdlAudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/system/ApplicationService.h"
#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlAudioSource.h"
#include "platform/sdl/SdlFileStream.h"
#include "platform/system/WaveHeader.h"

namespace pawpath::platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms: short enough for a tap sound

}  // namespace

SdlAudioService::SdlAudioService(ApplicationService& app) : app(app) {}

SdlAudioService::~SdlAudioService() {
    if (open) {
        Mix_HaltChannel(-1);
        clips.clear();
        Mix_CloseAudio();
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
    // SDL's dummy driver is silence itself: samples decoded for it would
    // only take memory, and sources keep time by the clips' lengths anyway.
    heard = driverName != "dummy";
    if (!heard) app.Log("audio: nothing is heard through the dummy driver, sounds are not decoded");
    for (auto& clip : clips) {
        if (heard && !clip->GetPath().empty() && clip->GetChunk() == nullptr) Decode(*clip);
    }
    for (SdlAudioSource* source : sources) source->AttachChannel(AcquireChannel());
}

bool SdlAudioService::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) return false;
    open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    driverName = driver != nullptr ? driver : "unknown";
    Mix_AllocateChannels(std::max(channelCount, 1));
    Mix_MasterVolume(static_cast<int>(std::lround(listenerVolume * MIX_MAX_VOLUME)));
    app.Log("audio: " + driverName + " driver, " + std::to_string(kFrequency) + " Hz");
    return true;
}

bool SdlAudioService::Decode(SdlAudioClip& clip) {
    std::string error;
    SDL_RWops* stream = SdlFileStream::Open(clip.GetPath(), error);
    if (stream == nullptr) {
        app.Log("audio: cannot read " + clip.GetPath() + ": " + error);
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr) {
        app.Log("audio: cannot decode " + clip.GetPath() + ": " + Mix_GetError());
        return false;
    }
    clip.SetChunk(chunk);
    return true;
}

const AudioClip* SdlAudioService::LoadClip(const std::string& wavPath) {
    const std::string name = std::filesystem::path(wavPath).stem().string();
    if (const AudioClip* existing = FindClip(name)) return existing;
    // The length comes from the file's header, so it is the same with or
    // without a device and a file that is no WAV is refused either way; the
    // samples are read only when the device opens, so they are never held
    // twice (as read, and as the mixer needs them).
    const std::optional<double> length = WaveHeader::Length(wavPath);
    if (!length) {
        app.Log("audio: cannot read " + wavPath + ": not a WAV file that can be read");
        return nullptr;
    }
    clips.push_back(std::make_unique<SdlAudioClip>(name, *length, wavPath));
    if (open && heard) Decode(*clips.back());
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
    if (open) Mix_MasterVolume(static_cast<int>(std::lround(listenerVolume * MIX_MAX_VOLUME)));
}

void SdlAudioService::Attach(SdlAudioSource& source) {
    sources.push_back(&source);
    if (open) source.AttachChannel(AcquireChannel());
}

void SdlAudioService::Detach(SdlAudioSource& source) {
    std::erase(sources, &source);
    if (source.GetChannel() >= 0) freeChannels.push_back(source.GetChannel());
}

int SdlAudioService::AcquireChannel() {
    if (!open) return -1;
    if (!freeChannels.empty()) {
        const int c = freeChannels.back();
        freeChannels.pop_back();
        return c;
    }
    const int c = channelCount++;
    // Growing the channel table leaves the sounds on existing channels playing.
    Mix_AllocateChannels(channelCount);
    return c;
}

}  // namespace pawpath::platform
