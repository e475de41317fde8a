// One start of the whole game on the headless backend, on a preference store
// that outlives it, so a test can play a start and then the next one.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/HeadlessHarness.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "scene/GameScene.h"
#include "scene/GameTuning.h"
#include "support/TestTuning.h"

namespace pawpath {

class FlowGame {
public:
    // Builds the scene and runs its first frame (the start-up).
    explicit FlowGame(platform::PreferenceStore& store, const GameTuning& tuning = TuningWithoutWave(), std::uint64_t seed = 3);

    // A click on the level select screen's button of `level`, and the wait
    // before the level starts.
    void PressLevel(int level);
    // A click on an interface object's middle, through the real input.
    void Click(const platform::GameObject& object);

    bool Logged(const std::string& text) const { return h->application.HasLogged(text); }
    int SoundCount(const std::string& clip) const;

    std::unique_ptr<platform::HeadlessHarness> h;
    GameScene game;
};

}  // namespace pawpath
