// A music toggle: one beside each sound switch. It keeps no state of its own;
// a press flips the stored switch, so every copy shows the same.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {
class Image;
}

namespace pawpath {

class MusicButton : public platform::Component {
public:
    platform::Sprite musicOnTexture;
    platform::Sprite musicOffTexture;
    platform::Image* musicImage = nullptr;

    ~MusicButton() override;

    // Joins the buttons the switch shows itself on, and shows the stored state.
    void Awake() override;

    // Bound to the button. Not gated: the switch changes nothing of the game,
    // and the pause's blockers cover the HUD's copy anyway.
    void ChangeMusic();
    void ShowMusicPicture(bool isOn);

    // Every music button of the live scenes.
    static void ShowAll(bool isOn);

private:
    static std::vector<MusicButton*> buttons;
};

}  // namespace pawpath
