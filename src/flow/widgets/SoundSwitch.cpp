/*
 * Stores the sound setting, then pushes it to the audio, the HUD's picture and the level select
 * picture, passing over whichever is absent.
 */
#include "flow/widgets/SoundSwitch.h"

#include "flow/screens/InGameScript.h"
#include "flow/widgets/MainButton.h"
#include "flow/MainCanvas.h"
#include "persistence/Settings.h"
#include "services/MainAudio.h"

namespace pawpath {

bool SoundSwitch::IsOn() { return Settings::GetSound() == 1; }

void SoundSwitch::Set(bool isOn) {
    Settings::SetSound(isOn ? 1 : 0);
    // The argument is true for sound on, whatever the method's name suggests.
    if (MainAudio* audio = MainAudio::Main()) audio->MuteSound(isOn);
    if (const MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->inGameScript) {
        canvas->inGameScript->ShowSoundPicture(isOn);
    }
    if (MainButton* button = MainButton::Main()) button->ShowSoundPicture(isOn);
}

}  // namespace pawpath
