// Plays the music loop while a level's clock runs: from the level's start to
// its end, silent while the clock stands (a pause, the game left for another
// window), and gone on the level select screen and the end panels, which
// have their own jingles.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class BackgroundMusic : public platform::Component {
public:
    ~BackgroundMusic() override;

    void Awake() override;
    // Puts the loop's volume in line with the stored music switch.
    void Start() override;
    // One comparison a frame; the source is touched only when the answer changes.
    void Update() override;

    bool IsPlaying() const { return playing; }

    // Follows the game's state at once rather than at the next frame: a
    // level's start calls it, so the loop begins with the level, before
    // anything the level does is heard.
    static void Follow();

private:
    static BackgroundMusic* main;
    bool playing = false;
};

}  // namespace pawpath
