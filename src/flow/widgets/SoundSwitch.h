// The one sound switch behind both sound buttons: the stored "sound", the
// listener volume and every sound picture change together, so the two
// buttons can never disagree about whether the game is heard.
#pragma once

namespace pawpath {

class SoundSwitch {
public:
    // What "sound" holds now (1 is on; anything else is off).
    static bool IsOn();
    // Stores the state, sets the listener volume and shows it on every
    // sound button of the scene.
    static void Set(bool isOn);
};

}  // namespace pawpath
