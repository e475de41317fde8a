#include "platform/sdl/SdlAudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/SdlAudioClip.h"

namespace pawpath::platform {

int SdlAudioMixer::AddVoice() {
    for (std::size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].used) {
            voices[i] = Voice{};
            voices[i].used = true;
            return static_cast<int>(i);
        }
    }
    voices.push_back(Voice{});
    voices.back().used = true;
    return static_cast<int>(voices.size() - 1);
}

void SdlAudioMixer::RemoveVoice(int voice) {
    if (voice < 0 || voice >= VoiceCount()) return;
    voices[static_cast<std::size_t>(voice)] = Voice{};
}

void SdlAudioMixer::Play(int voice, const SdlAudioClip& clip, bool loop) {
    if (voice < 0 || voice >= VoiceCount()) return;
    Voice& v = voices[static_cast<std::size_t>(voice)];
    v.samples = clip.GetSamples().data();
    v.mono = clip.GetChannels() == 1;
    v.frames = clip.GetFrames();
    v.at = 0;
    v.loop = loop;
    v.playing = v.frames > 0;
}

void SdlAudioMixer::Stop(int voice) {
    if (voice < 0 || voice >= VoiceCount()) return;
    voices[static_cast<std::size_t>(voice)].playing = false;
}

bool SdlAudioMixer::IsPlaying(int voice) const {
    return voice >= 0 && voice < VoiceCount() && voices[static_cast<std::size_t>(voice)].playing;
}

void SdlAudioMixer::SetVolume(int voice, float volume) {
    if (voice < 0 || voice >= VoiceCount()) return;
    voices[static_cast<std::size_t>(voice)].volume = std::clamp(volume, 0.0f, 1.0f);
}

float SdlAudioMixer::GetVolume(int voice) const {
    return voice >= 0 && voice < VoiceCount() ? voices[static_cast<std::size_t>(voice)].volume : 0.0f;
}

void SdlAudioMixer::SetMasterVolume(float volume) { master = std::clamp(volume, 0.0f, 1.0f); }

void SdlAudioMixer::SetPaused(bool newPaused) { paused = newPaused; }

void SdlAudioMixer::Render(std::uint8_t* stream, int bytes) {
    // SDL hands over a buffer with whatever was in it: silence first.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (paused) return;
    const int frames = bytes / kFrameBytes;
    for (Voice& v : voices) {
        if (v.playing) RenderVoice(v, stream, frames);
    }
}

void SdlAudioMixer::RenderVoice(Voice& v, std::uint8_t* stream, int frames) const {
    // A silent voice still moves on, so the music muted and unmuted carries
    // on where it would be, and a sound muted halfway still ends on time.
    const int level = static_cast<int>(std::lround(v.volume * master * SDL_MIX_MAXVOLUME));
    int done = 0;
    while (done < frames && v.playing) {
        const std::size_t left = v.frames - v.at;
        const int n = static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(frames - done)));
        if (level > 0) MixFrames(v, stream + static_cast<std::size_t>(done) * kFrameBytes, n, level);
        v.at += static_cast<std::size_t>(n);
        done += n;
        if (v.at >= v.frames) {
            // A loop goes on in the same buffer from its first frame: no gap at the seam.
            v.at = 0;
            v.playing = v.loop;
        }
    }
}

void SdlAudioMixer::MixFrames(const Voice& v, std::uint8_t* out, int frames, int level) {
    // Adds with saturation: two loud sounds at once clip instead of wrapping round.
    if (!v.mono) {
        SDL_MixAudioFormat(out, reinterpret_cast<const Uint8*>(v.samples + v.at * kChannels), AUDIO_S16SYS,
                           static_cast<Uint32>(frames * kFrameBytes), level);
        return;
    }
    // A mono clip is heard on both sides, a short stretch at a time through
    // a buffer on the stack: nothing is allocated on the audio thread.
    constexpr int kStretch = 256;
    std::int16_t both[kStretch * kChannels];
    for (int from = 0; from < frames; from += kStretch) {
        const int n = std::min(kStretch, frames - from);
        const std::int16_t* in = v.samples + v.at + static_cast<std::size_t>(from);
        for (int i = 0; i < n; ++i) both[2 * i] = both[2 * i + 1] = in[i];
        SDL_MixAudioFormat(out + static_cast<std::size_t>(from) * kFrameBytes, reinterpret_cast<const Uint8*>(both),
                           AUDIO_S16SYS, static_cast<Uint32>(n * kFrameBytes), level);
    }
}

}  // namespace pawpath::platform
