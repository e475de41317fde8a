// One configured sound: the kind it answers to and the clip it plays.
#pragma once

#include "platform/system/AudioClip.h"
#include "services/TypeAudio.h"

namespace pawpath {

struct InputAudio {
    TypeAudio type = TypeAudio::SoundTrue;
    const platform::AudioClip* audioClip = nullptr;
};

}  // namespace pawpath
