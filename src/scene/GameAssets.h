// The art and sounds the game scene is built from, filled by the caller: from
// the generated asset folder (GameAssetLoader::Load) or made in memory.
// Every sprite of the board has its pivot where the centre of a card's face
// goes, so card, picture and markers all stand on the cell's position.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AudioClip.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Sprite.h"

namespace pawpath {

struct GameAssets {
    static constexpr int kTileKinds = 60;
    // File stems of the ten sounds, in the order of TypeAudio.
    static constexpr std::array<const char*, 10> kClipNames{"match", "refused", "pick",  "hint",       "reshuffle",
                                                            "click", "win",     "lose",  "background", "star"};

    std::vector<platform::Sprite> tileIcons;  // by kind: the animal on its patch of face
    platform::Sprite card;                    // a card with no animal
    platform::PixelRect cardFace;             // the pressable face, in card pixels
    platform::Sprite selectMarker;
    platform::Sprite hintMarker;
    platform::Sprite backdrop;                // behind the board; none when not valid
    // The interface sheet's sprites by name (panel, buttons, icons, timer
    // bar, level buttons); empty with the stand-in art, which draws plain
    // coloured boxes instead.
    std::map<std::string, platform::Sprite> interfaceSprites;
    std::array<const platform::AudioClip*, 10> clips{};  // by TypeAudio; none is silent
};

}  // namespace pawpath
