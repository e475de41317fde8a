/*
 * Keeps a list of the live music buttons so that one press repaints them all: the press flips
 * MusicSwitch, which stores the state and calls back into ShowAll.
 */
#include "flow/widgets/MusicButton.h"

#include <algorithm>

#include "flow/widgets/MusicSwitch.h"
#include "platform/ui/Image.h"
#include "services/PlaySound.h"

namespace pawpath {

std::vector<MusicButton*> MusicButton::buttons;

MusicButton::~MusicButton() { std::erase(buttons, this); }

void MusicButton::Awake() {
    buttons.push_back(this);
    // Re-applying the stored state paints this button too, so it has to join the list first.
    MusicSwitch::Set(MusicSwitch::IsOn());
}

void MusicButton::ChangeMusic() {
    PlaySound(TypeAudio::SoundClick);
    MusicSwitch::Set(!MusicSwitch::IsOn());
}

void MusicButton::ShowMusicPicture(bool isOn) {
    if (musicImage) musicImage->sprite = isOn ? musicOnTexture : musicOffTexture;
}

void MusicButton::ShowAll(bool isOn) {
    for (MusicButton* button : buttons) button->ShowMusicPicture(isOn);
}

}  // namespace pawpath
