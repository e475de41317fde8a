// Plays a sound through the scene's sound player, when the scene has one
// (a scene built for a test of the logic alone may not).
#pragma once

#include "services/MainAudio.h"
#include "services/TypeAudio.h"

namespace pawpath {

inline void PlaySound(TypeAudio type) {
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(type);
}

}  // namespace pawpath
