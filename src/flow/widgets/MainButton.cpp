#include "flow/widgets/MainButton.h"

#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/SoundSwitch.h"
#include "platform/ui/Image.h"
#include "services/PlaySound.h"

namespace pawpath {

MainButton* MainButton::mainButton = nullptr;

MainButton::~MainButton() {
    if (mainButton == this) mainButton = nullptr;
}

void MainButton::Awake() {
    mainButton = this;
    SoundSwitch::Set(SoundSwitch::IsOn());
}

void MainButton::ChangeSound() {
    // On the level select screen taps on the board are closed, yet nothing
    // holds the game there; during play the gate is the in-game buttons' own.
    const MainCanvas* canvas = MainCanvas::Main();
    const bool onMenu = canvas && canvas->selectLevelScript && canvas->selectLevelScript->IsShown();
    if (!MainState::allowButton && !onMenu) return;
    ChangeSoundTexture();
}

void MainButton::UpdateSound(bool isSoundOn) { SoundSwitch::Set(isSoundOn); }

void MainButton::ChangeSoundTexture() {
    const bool turnOn = !SoundSwitch::IsOn();
    // The click is heard only when the press turns the sound on: played
    // first, it sounds as the volume comes up.
    if (turnOn) PlaySound(TypeAudio::SoundClick);
    SoundSwitch::Set(turnOn);
}

void MainButton::ShowSoundPicture(bool isOn) {
    if (soundImage) soundImage->sprite = isOn ? soundOnTexture : SoundOffTexture;
}

}  // namespace pawpath
