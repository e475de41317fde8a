#include "platform/sdl/SdlAudioClip.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/sdl/SdlAudioMixer.h"
#include "platform/sdl/SdlFileStream.h"

namespace pawpath::platform {

SdlAudioClip::SdlAudioClip(std::string name, double lengthSeconds, std::string path)
    : AudioClip(std::move(name), lengthSeconds), path(std::move(path)) {}

bool SdlAudioClip::Decode(int rate, std::string& error) {
    if (path.empty()) {
        error = "no file";
        return false;
    }
    SDL_RWops* file = SdlFileStream::Open(path, error);
    if (file == nullptr) return false;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV_RW(file, 1, &spec, &data, &bytes) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // Converted once here, so the audio thread only adds samples up. SDL's
    // audio stream would do the same but drops the last 1024 frames of a
    // resampled clip on its flush (SDL 2.26): a cut-off tail, a gap in a loop.
    SDL_AudioCVT cvt{};
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, SdlAudioMixer::kChannels, rate);
    bool ok = built >= 0;
    if (ok) {
        const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        const Uint32 whole = frameBytes > 0 ? bytes / frameBytes * frameBytes : 0;
        std::vector<std::int16_t> work((static_cast<std::size_t>(whole) * static_cast<std::size_t>(cvt.len_mult) + 1) / 2);
        std::memcpy(work.data(), data, whole);
        cvt.buf = reinterpret_cast<Uint8*>(work.data());
        cvt.len = static_cast<int>(whole);
        cvt.len_cvt = cvt.len;
        if (built == 1) ok = SDL_ConvertAudio(&cvt) == 0;
        if (ok) {
            work.resize(static_cast<std::size_t>(cvt.len_cvt / SdlAudioMixer::kFrameBytes) * SdlAudioMixer::kChannels);
            work.shrink_to_fit();
            samples = std::move(work);
        }
    }
    if (!ok) error = SDL_GetError();
    SDL_FreeWAV(data);
    return ok;
}

}  // namespace pawpath::platform
