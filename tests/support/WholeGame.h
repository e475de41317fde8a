// One start of the whole game on the headless backend as a player meets it:
// the scene with the local ad network and the hint key, on a preference
// file in a data folder that outlives the start, so the next start reads
// what this one stored. Every frame it steps with a board in play (the
// level select screen not shown) is followed by the board invariant; the first failure is kept with the frame it happened on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/HeadlessHarness.h"
#include "platform/math/Vector2.h"
#include "platform/system/FilePreferenceStore.h"
#include "scene/GameScene.h"
#include "scene/GameTuning.h"
#include "support/CountingPreferenceStore.h"

namespace pawpath::platform {
class GameObject;
class LocalAdService;
}  // namespace pawpath::platform

namespace pawpath {

class BoomControl;

class WholeGame {
public:
    // What a long run must not grow.
    struct Counts {
        std::size_t objects = 0;   // scene objects
        std::size_t routines = 0;  // routines running
        std::size_t bursts = 0;    // bursts the pool has made
        int adObjects = 0;         // banner views and interstitials alive
        int preferenceWrites = 0;  // changes sent to the store so far

        bool operator==(const Counts&) const = default;
    };

    // Told around every frame's step, for a benchmark that times frames or
    // counts their allocations without timing the checks.
    struct FrameObserver {
        virtual ~FrameObserver() = default;
        virtual void BeforeStep() = 0;
        virtual void AfterStep() = 0;
    };

    // With `unattendedAds` interstitials close themselves, as in the
    // program's headless runs; otherwise they wait for a tap on their close button.
    WholeGame(const std::string& dataFolder, std::uint64_t seed, bool unattendedAds, const GameTuning& tuning = {});
    WholeGame(const WholeGame&) = delete;
    WholeGame& operator=(const WholeGame&) = delete;
    ~WholeGame();

    // One frame, then the check. False once any check has failed.
    bool Frame();
    bool Frames(int count);
    bool Seconds(double seconds);
    // Pointer down in one frame, up in the next, both checked.
    bool Tap(platform::Vector2 screenPoint);
    bool Click(const platform::GameObject& object);  // the middle of an interface object
    bool TapCell(const Vec2& cell) { return Tap(game.CellToScreen(cell)); }

    // Plays the level in play to its end by the pairs the availability test
    // finds, as a player following the hints would. True when it was won.
    bool PlayToTheWin(int maxFrames = 30000);
    // After a win: waits for the interstitial to come and go, closing it
    // by its button when `closeIt`. True once it is off the screen.
    bool WaitOutInterstitial(bool closeIt, int maxFrames = 1200);
    // The win panel's Continue; true once the next level is in play.
    bool PressContinue();

    // The window closes: a level in play is kept, as the program does.
    void Close();

    Counts GetCounts() const;
    bool Failed() const { return !fault.empty(); }
    const std::string& GetFault() const { return fault; }
    void Fail(const std::string& why);

    long framesStepped = 0;
    long checksMade = 0;      // frames with a board in play, each checked
    FrameObserver* observer = nullptr;

    platform::FilePreferenceStore fileStore;
    CountingPreferenceStore store{fileStore};
    std::unique_ptr<platform::HeadlessHarness> h;
    platform::LocalAdService* ads = nullptr;
    GameScene game;

private:
    BoomControl* bursts = nullptr;
    std::string fault;
};

}  // namespace pawpath
