// The art and sounds the game scene is built from, filled by the caller: from
// the generated asset folder (GameAssetLoader::Load) or made in memory.
// Every sprite of the board has its pivot where the centre of a card's face
// goes, so card, picture and markers all stand on the cell's position; the
// interface pieces are found by their name in the interface sheet.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/AudioClip.h"
#include "platform/math/PixelRect.h"
#include "platform/render/Sprite.h"
#include "platform/math/Vector2.h"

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
    platform::Sprite cursorMarker;            // the keyboard's cell on the board
    platform::Sprite backdrop;                // behind the board; none when not valid
    // The interstitial's animals, whole, at the size the generator drew them;
    // none: the ads show the tile pictures.
    std::vector<platform::Sprite> adPictures;
    std::array<const platform::AudioClip*, 10> clips{};  // by TypeAudio; none is silent
    // The timer's tick in its last seconds (TypeAudio::SoundTick); none: no tick.
    static constexpr const char* kTickClipName = "tick";
    const platform::AudioClip* tickClip = nullptr;

    struct UiPiece {
        platform::Sprite sprite;   // with its nine-slice border, in texture pixels
        platform::Vector2 faceCentre;  // where a centred label goes, texture pixels from the top-left
    };
    // Every name of UiCatalogue, from the sheet or as its stand-in.
    std::map<std::string, UiPiece, std::less<>> ui;

    // The interface piece of that name; an invalid sprite (drawn as a plain
    // rectangle of the image's colour) for a name the catalogue lacks.
    const platform::Sprite& Ui(std::string_view name) const {
        static const platform::Sprite none;
        const auto it = ui.find(name);
        return it != ui.end() ? it->second.sprite : none;
    }
    // Where a centred label or icon goes on that piece, as a fraction of the
    // piece from its bottom-left corner, as pivots are given; the middle for
    // a name the catalogue lacks.
    platform::Vector2 UiFace(std::string_view name) const {
        const auto it = ui.find(name);
        if (it == ui.end() || !it->second.sprite.IsValid()) return {0.5f, 0.5f};
        const platform::PixelRect& r = it->second.sprite.rect;
        return {it->second.faceCentre.x / r.width, 1.0f - it->second.faceCentre.y / r.height};
    }
};

}  // namespace pawpath
