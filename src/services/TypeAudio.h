// The game's sound kinds; each event plays one of them through MainAudio.
#pragma once

#include <cstdint>

namespace pawpath {

enum class TypeAudio : std::int32_t {
    SoundTrue = 0,    // a pair joined and removed
    SoundFalse = 1,   // a second tile that cannot be joined with the first
    SoundChoice = 2,  // a tile marked as selected
    SoundFind = 3,    // the hint shows a pair
    SoundRenew = 4,   // the board reshuffled on request
    SoundClick = 5,   // an interface button acts
    SoundWin = 6,
    SoundLose = 7,
    SoundBG = 8,      // background loop; no game event starts it
    SoundStar = 9,    // no game event plays it
    SoundTick = 10,   // each of the timer's last ten seconds, softly
};

}  // namespace pawpath
