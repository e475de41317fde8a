// Fills GameAssets: from the folder the asset generator writes (the tile
// sheet, the interface sheet and the ten sounds), or with plain stand-ins
// made in memory, so tests and a build without generated art still play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/assets/GameAssets.h"

namespace pawpath::platform {
class AudioService;
class ImageService;
}  // namespace pawpath::platform

namespace pawpath {

class GameAssetLoader {
public:
    // Sheet pixels a world unit at scale 1. The scene resizes the board's
    // sprites to its own card width, so this only keeps sheets of different
    // scales in proportion to one another.
    static constexpr float kPixelsPerUnit = 100.0f;

    // Reads tiles.json + its sheet, ui.json + its sheet and <name>.wav for
    // the ten sounds from `folder`; with highDensity the @2x sheets. Always a
    // full set: when the board's art cannot be used as a whole (missing,
    // malformed, a rectangle outside its sheet) the stand-in art replaces
    // all of it, an interface piece that is missing or damaged is replaced
    // by its own stand-in, and a sound that cannot be read leaves only its
    // own kind silent. `problems` gets one line for each.
    static GameAssets Load(const platform::ImageService& images, platform::AudioService& audio,
                           const std::string& folder, std::vector<std::string>& problems, bool highDensity = false);

    // The interface sheet as a screen of `screenSize` pixels draws it (its
    // denser copy once the interface is scaled more than half a step past
    // the sheet's pixels, as the renderer picks), so the platform can start
    // decoding it before the first frame asks: every screen shows it. Null
    // when the interface is made of stand-ins.
    static std::shared_ptr<const platform::Texture> InterfaceSheetFor(const GameAssets& assets,
                                                                      platform::Vector2 screenSize);

    // Cards, 60 pictures of distinct colour and shape, three ring markers,
    // every interface piece as a plain rectangle of its size, and silent
    // clips registered under the sounds' names (none without audio).
    static GameAssets MakePlaceholders(platform::AudioService* audio);
};

}  // namespace pawpath
