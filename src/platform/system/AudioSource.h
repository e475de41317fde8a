// One voice: a clip, a volume and a loop flag. A source plays one sound at a
// time, so playing it again restarts the sound instead of layering it.
#pragma once

namespace pawpath::platform {

class AudioClip;

class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void             SetClip(const AudioClip* clip) = 0;  // stops the old clip; nullptr plays nothing
    virtual const AudioClip* GetClip() const = 0;
    virtual void             Play() = 0;                          // from the beginning, even when playing
    virtual void             Stop() = 0;
    virtual bool             IsPlaying() const = 0;               // false once a non-looping clip has ended
    virtual void             SetVolume(float volume) = 0;         // 0 to 1, clamped; applies to a playing sound at once
    virtual float            GetVolume() const = 0;
    virtual void             SetLoop(bool loop) = 0;
    virtual bool             GetLoop() const = 0;
};

}  // namespace pawpath::platform
