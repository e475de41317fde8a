// The second sound toggle, on the level select screen. It keeps no state of
// its own: every press reads the stored switch, so it agrees with the HUD's
// sound button whichever of the two was used last.
#pragma once

#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {
class Image;
}

namespace pawpath {

class MainButton : public platform::Component {
public:
    platform::Sprite soundOnTexture;
    platform::Sprite SoundOffTexture;
    platform::Image* soundImage = nullptr;

    ~MainButton() override;

    static MainButton* Main() { return mainButton; }

    // Registers, then brings picture and volume in line with the stored switch.
    void Awake() override;

    // Bound to the button: flips the stored switch. Refused while a pause or
    // a question holds the game, as every in-game button is.
    void ChangeSound();
    // Ends in the state asked for, and stores it.
    void UpdateSound(bool isSoundOn);
    void ShowSoundPicture(bool isOn);

private:
    void ChangeSoundTexture();

    static MainButton* mainButton;
};

}  // namespace pawpath
