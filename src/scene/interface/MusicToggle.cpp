/*
 * Makes a round button with an empty action, hangs the toggle on it, then gives the button its
 * real action and shows the picture for the switch's present state.
 */
#include "scene/interface/MusicToggle.h"

#include "flow/widgets/MusicButton.h"
#include "flow/widgets/MusicSwitch.h"
#include "scene/interface/InterfaceColours.h"

namespace pawpath {

MusicButton& MusicToggle::Add(const InterfaceKit& kit, platform::GameObject& parent, platform::Vector2 position) {
    platform::Button& button = kit.IconButton(parent, "Music", "purple", InterfaceColours::blue,
                                              "icon_music_on", {1.0f, 1.0f}, position, [] {});
    platform::GameObject& object = button.GetGameObject();
    auto& music = object.AddComponent<MusicButton>();
    // The toggle is made after its button, so it is bound afterwards.
    button.RemoveAllListeners();
    button.AddListener([&music] { music.ChangeMusic(); });
    music.musicOnTexture = kit.Art("icon_music_on");
    music.musicOffTexture = kit.Art("icon_music_off");
    // IconButton makes the icon the button's first child; another child put before it would be
    // taken for the icon.
    music.musicImage = object.GetChildren().front()->GetComponent<platform::Image>();
    music.ShowMusicPicture(MusicSwitch::IsOn());
    return music;
}

}  // namespace pawpath
