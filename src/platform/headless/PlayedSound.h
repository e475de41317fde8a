// One sound the headless audio started: what a listener would have heard
// and how loud, for tests to compare with what the game meant to play.
#pragma once

#include <string>

namespace pawpath::platform {

struct PlayedSound {
    std::string clipName;
    double time = 0.0;          // clock seconds when it started
    float volume = 1.0f;        // the source's volume at that moment
    float listenerVolume = 1.0f;
    bool loop = false;

    // What actually reaches the speaker: 0 when the sound switch is off.
    float HeardVolume() const { return volume * listenerVolume; }
};

}  // namespace pawpath::platform
