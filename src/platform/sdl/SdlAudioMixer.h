// The game's mixer: numbered voices that play decoded clips (mono or stereo)
// once or looped at a volume, a master volume, and a pause of the whole
// output, rendered into the 16-bit stereo buffers SDL's audio callback asks for.
//
// Why no mixer library: the game plays only its own short WAV files, and SDL
// itself reads them (SDL_LoadWAV_RW), converts them to the device's format
// (SDL_BuildAudioCVT) and mixes with clipping (SDL_MixAudioFormat). A mixer
// library would bring its decoders for formats this game never plays:
// fourteen more shared libraries to load at start and some 2 MB more memory.
// What is our own here is only the bookkeeping of who plays what, where.
//
// Not thread-safe by itself: the audio callback renders while SDL holds the
// device's lock, so every other call must come under that lock too
// (SdlAudioService does it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pawpath::platform {

class SdlAudioClip;

class SdlAudioMixer {
public:
    static constexpr int kChannels = 2;  // interleaved left, right
    static constexpr int kFrameBytes = kChannels * static_cast<int>(sizeof(std::int16_t));

    int  AddVoice();               // a silent voice; numbers of removed voices are reused
    void RemoveVoice(int voice);
    int  VoiceCount() const { return static_cast<int>(voices.size()); }

    // From the first frame; a clip without samples plays nothing.
    void Play(int voice, const SdlAudioClip& clip, bool loop);
    void Stop(int voice);
    bool IsPlaying(int voice) const;         // false once a clip played once has ended
    void SetVolume(int voice, float volume);  // 0 to 1, clamped; applies at the next buffer
    float GetVolume(int voice) const;
    void SetMasterVolume(float volume);       // 0 to 1, clamped; scales every voice
    float GetMasterVolume() const { return master; }
    void SetPaused(bool paused);              // silence, and every voice holds its place
    bool IsPaused() const { return paused; }

    // Fills `bytes` of 16-bit stereo: the sum of every playing voice, clipped.
    void Render(std::uint8_t* stream, int bytes);

private:
    struct Voice {
        const std::int16_t* samples = nullptr;  // the clip's, which outlive every voice
        std::size_t frames = 0;
        std::size_t at = 0;                     // the next frame to play
        float volume = 1.0f;
        bool mono = false;                      // one sample a frame, heard on both sides
        bool loop = false;
        bool playing = false;
        bool used = false;
    };

    void RenderVoice(Voice& voice, std::uint8_t* stream, int frames) const;
    static void MixFrames(const Voice& voice, std::uint8_t* out, int frames, int level);

    std::vector<Voice> voices;
    float master = 1.0f;
    bool paused = false;
};

}  // namespace pawpath::platform
