/*
 * Turns the game state and the time scale into start and stop calls on the shared audio object,
 * through one registered instance that Follow can also update between frames.
 */
#include "flow/BackgroundMusic.h"

#include "flow/MainState.h"
#include "flow/widgets/MusicSwitch.h"
#include "platform/Time.h"
#include "services/MainAudio.h"

namespace pawpath {

BackgroundMusic* BackgroundMusic::main = nullptr;

BackgroundMusic::~BackgroundMusic() {
    if (main == this) main = nullptr;
}

void BackgroundMusic::Awake() { main = this; }

void BackgroundMusic::Follow() {
    if (main) main->Update();
}

void BackgroundMusic::Start() {
    if (MainAudio* audio = MainAudio::Main()) audio->MuteMusic(MusicSwitch::IsOn());
}

void BackgroundMusic::Update() {
    const bool wanted = MainState::GetState() == MainState::State::Ingame && GetTime().timeScale > 0.0f;
    if (wanted == playing) return;
    MainAudio* audio = MainAudio::Main();
    // Returns with playing unchanged when there is no audio, so the next update tries again.
    if (!audio) return;
    playing = wanted;
    if (wanted) audio->StartBGSound();
    else audio->StopBGSound();
}

}  // namespace pawpath
