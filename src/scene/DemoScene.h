// The demo shown until the game scene lands: every tile picture in a grid,
// the level line, and a button that plays the game's sounds one after another.
// It proves the backend end to end: art, text, hit boxes, buttons, sound, keys.
#pragma once

#include <string>

namespace pawpath::platform {
class Scene;
}

namespace pawpath {

class DemoScene {
public:
    static constexpr int kTileCount = 60;
    static constexpr int kColumns = 12;
    // The sound kinds in the order the button plays them.
    static constexpr const char* kSoundNames[] = {"match", "refused", "pick",       "hint", "reshuffle",
                                                  "click", "win",     "lose",       "background", "star"};

    // Builds the demo into an empty scene whose services are set. Art and
    // sounds come from `assetDir`; what is missing there is replaced by
    // plain stand-ins, so the demo always runs.
    static void Build(platform::Scene& scene, const std::string& assetDir);
};

}  // namespace pawpath
