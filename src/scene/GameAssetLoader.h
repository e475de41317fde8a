// Fills GameAssets: from the folder the asset generator writes (the tile
// sheet, the interface sheet and the ten sounds), or with plain stand-ins
// made in memory, so tests and a build without generated art still play.
#pragma once

#include <optional>
#include <string>

#include "scene/GameAssets.h"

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
    // the ten sounds from `folder`; with highDensity the @2x sheets. Nothing
    // when any of it is missing or unreadable, and `error` names what.
    static std::optional<GameAssets> Load(const platform::ImageService& images, platform::AudioService& audio,
                                          const std::string& folder, std::string& error, bool highDensity = false);

    // Cards, 60 pictures of distinct colour and shape, two ring markers, and
    // silent clips registered under the sounds' names (none without audio).
    static GameAssets MakePlaceholders(platform::AudioService* audio);
};

}  // namespace pawpath
