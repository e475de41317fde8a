/*
 * Stores the music setting, then hands the same state to the audio, if there is one, and to the
 * buttons.
 */
#include "flow/widgets/MusicSwitch.h"

#include "flow/widgets/MusicButton.h"
#include "persistence/Settings.h"
#include "services/MainAudio.h"

namespace pawpath {

bool MusicSwitch::IsOn() { return Settings::GetMusic() == 1; }

void MusicSwitch::Set(bool isOn) {
    Settings::SetMusic(isOn ? 1 : 0);
    if (MainAudio* audio = MainAudio::Main()) audio->MuteMusic(isOn);
    MusicButton::ShowAll(isOn);
}

}  // namespace pawpath
