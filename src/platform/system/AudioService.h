// Sound output: clips loaded or registered once, sources that play them, and
// the listener volume that scales everything (the game's sound switch).
// Clips live as long as the service; asking again for a known name gives the same clip.
#pragma once

#include <memory>
#include <string>

#include "platform/system/AudioClip.h"
#include "platform/system/AudioSource.h"

namespace pawpath::platform {

class AudioService {
public:
    virtual ~AudioService() = default;

    virtual const AudioClip*             LoadClip(const std::string& wavPath) = 0;    // named after the file's stem; nullptr (logged) when unreadable
    virtual const AudioClip*             RegisterClip(const std::string& name, double lengthSeconds) = 0;  // a silent stand-in known by name
    virtual const AudioClip*             FindClip(const std::string& name) const = 0; // nullptr when unknown
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;                          // must not outlive the service
    virtual void                         SetListenerVolume(float volume) = 0;         // 0 to 1, clamped; playing sounds follow at once
    virtual float                        GetListenerVolume() const = 0;
};

}  // namespace pawpath::platform
