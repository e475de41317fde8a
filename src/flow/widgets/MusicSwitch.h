// The music switch: the stored "music", the loop's volume and the picture of
// every music button change together, as the sound switch does for sound.
// Sound off silences the music too; music off leaves the sounds alone.
#pragma once

namespace pawpath {

class MusicSwitch {
public:
    // What "music" holds now (1 is on; anything else is off; missing is on).
    static bool IsOn();
    // Stores the state, sets the music's volume and shows it on every music button.
    static void Set(bool isOn);
};

}  // namespace pawpath
