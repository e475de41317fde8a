// A sound that sources can play. The audio service owns its clips; a backend
// keeps its decoded samples in a subclass.
#pragma once

#include <string>
#include <utility>

namespace pawpath::platform {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds) : name(std::move(name)), lengthSeconds(lengthSeconds) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    virtual ~AudioClip() = default;

    const std::string& GetName() const { return name; }
    double GetLength() const { return lengthSeconds; }  // seconds at normal speed

private:
    std::string name;
    double lengthSeconds = 0.0;
};

}  // namespace pawpath::platform
