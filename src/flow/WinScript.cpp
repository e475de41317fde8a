#include "flow/WinScript.h"

#include "flow/MainState.h"
#include "services/MainAudio.h"
#include "services/TypeAudio.h"

namespace pawpath {

void WinScript::GameWin() {
    // Taps on tiles are refused by the state from here on; allowButton is
    // left as it was, as the later screens expect.
    MainState::state = MainState::State::GameOver;
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundWin);
}

}  // namespace pawpath
