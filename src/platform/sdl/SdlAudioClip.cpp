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
    SDL_AudioSpec stored{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV_RW(file, 1, &stored, &data, &bytes) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // Converted once here, so the audio thread only adds samples up. A
    // mono clip stays mono (the mixer plays it on both sides): half the
    // memory of every sound the game has. SDL's audio stream would convert
    // as well but drops the last 1024 frames of a resampled clip on its
    // flush (SDL 2.26): a cut-off tail, a gap in a loop.
    const int keptChannels = stored.channels == 1 ? 1 : SdlAudioMixer::kChannels;
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, stored.format, stored.channels, stored.freq, AUDIO_S16SYS,
                                        static_cast<Uint8>(keptChannels), rate);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(stored.format) / 8 * stored.channels;
    const Uint32 whole = frameBytes > 0 ? bytes / frameBytes * frameBytes : 0;
    // Already in the mixer's format (the game's own files on most devices):
    // no scratch buffer at all, so the file's samples are held once.
    const std::size_t room = built == 0 ? whole : static_cast<std::size_t>(whole) * static_cast<std::size_t>(cvt.len_mult);
    std::vector<std::int16_t> work((room + 1) / 2);
    std::memcpy(work.data(), data, whole);
    SDL_FreeWAV(data);
    cvt.buf = reinterpret_cast<Uint8*>(work.data());
    cvt.len = static_cast<int>(whole);
    cvt.len_cvt = cvt.len;
    if (built == 1 && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return false;
    }
    const auto frameSamples = static_cast<std::size_t>(keptChannels);
    work.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t) / frameSamples * frameSamples);
    work.shrink_to_fit();
    samples = std::move(work);
    channels = keptChannels;
    return true;
}

}  // namespace pawpath::platform
