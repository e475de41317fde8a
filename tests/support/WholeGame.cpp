/*
 * Runs one start of the game and checks it as it goes. Taps, waits and whole levels all come down
 * to Frame, which steps the harness, reports to the hang watch and tests the board while one is in
 * play. The first fault is kept and makes every later Frame return false, so the drivers built on
 * it stop early and hand the false upwards. Preferences pass through a counting store to the file
 * store, which is how GetCounts knows the number of writes.
 */
#include "support/WholeGame.h"

#include "board/CuberCreater.h"
#include "effects/BoomControl.h"
#include "flow/screens/InGameScript.h"
#include "flow/MainState.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/localads/LocalAdService.h"
#include "platform/ui/RectTransform.h"
#include "rules/TypeAction.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/assets/GameAssetLoader.h"
#include "keyboard/HintShortcut.h"
#include "support/BoardInvariant.h"
#include "support/HangWatch.h"

namespace pawpath {

WholeGame::WholeGame(const std::string& dataFolder, std::uint64_t seed, bool unattendedAds, const GameTuning& tuning)
    : fileStore(dataFolder,
                [this](const std::string& line) {
                    if (h) h->application.Log("preferences: " + line);
                }),
      h(std::make_unique<platform::HeadlessHarness>(store)) {
    h->application.dataPath = dataFolder;
    h->screen.SetSize(1280, 720);
    // Seeded before the scene is built, so that whatever the build or the first frame draws from
    // this source repeats with the seed.
    h->scene.random.Seed(seed);
    ads = &AdsAssembly::MakeLocalAdService(h->scene, false, unattendedAds);
    game = GameScene::Build(h->scene, GameAssetLoader::MakePlaceholders(&h->audio), tuning);
    h->scene.CreateObject("shortcuts").AddComponent<HintShortcut>().hud = game.inGameScript;
    // The pool is looked up once by its component. Without one, bursts stays null and GetCounts
    // reports 0 for it.
    for (const auto& object : h->scene.GetObjects()) {
        if (auto* pool = object->GetComponent<BoomControl>()) bursts = pool;
    }
    Frame();  // the start-up: tiles, level table, the level select screen or the saved level
}

WholeGame::~WholeGame() = default;

void WholeGame::Fail(const std::string& why) {
    // Later faults are dropped, as they may only follow from the first. The number is the count of
    // frames ended so far.
    if (fault.empty()) fault = "frame " + std::to_string(framesStepped) + ": " + why;
}

bool WholeGame::Frame() {
    // The observer's two calls enclose the step alone, which keeps the board checks below out of
    // its measurements.
    if (observer) observer->BeforeStep();
    h->StepFrame();
    if (observer) observer->AfterStep();
    ++framesStepped;
    HangWatch::Reached(store.GetInt("level", 0), framesStepped);
    // Behind the level select screen the board is between levels: the rules
    // object was reset for the next one and the tiles still show the last.
    if (game.selectLevelScript->IsShown()) return fault.empty();
    ++checksMade;
    // Once a fault is kept the checks are skipped, and the pairing check runs only on a board that
    // agrees with the rules.
    if (fault.empty()) {
        if (const ::testing::AssertionResult agrees = BoardAgrees(*game.cubeCreater, *game.typeAction); !agrees) {
            Fail(agrees.message());
        } else if (const ::testing::AssertionResult pairs = EveryKindPairs(*game.cubeCreater, *game.typeAction); !pairs) {
            Fail(pairs.message());
        }
    }
    return fault.empty();
}

bool WholeGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Frame()) return false;
    }
    return true;
}

bool WholeGame::Seconds(double seconds) {
    // The half rounds to the nearest whole frame, so a quotient just under 30 still gives 30
    // frames instead of 29.
    return Frames(static_cast<int>(seconds / h->clock.GetFrameSeconds() + 0.5));
}

bool WholeGame::Tap(platform::Vector2 screenPoint) {
    h->scene.GetInput().QueuePointer(platform::PointerPhase::Down, screenPoint);
    // A fault in the frame of the press returns before the release is queued, so the pointer stays
    // down.
    if (!Frame()) return false;
    h->scene.GetInput().QueuePointer(platform::PointerPhase::Up, screenPoint);
    return Frame();
}

// An object without a RectTransform gives false with no fault recorded, unlike a failed frame.
bool WholeGame::Click(const platform::GameObject& object) {
    const platform::RectTransform* rect = object.GetComponent<platform::RectTransform>();
    if (!rect) return false;
    const platform::PixelRect r = rect->GetScreenRect();
    return Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// Each round waits until the board can take a tap, asks the rules for an open pair and taps it.
// The frame limit is looked at between rounds, so the last taps may run a few frames past it.
bool WholeGame::PlayToTheWin(int maxFrames) {
    TypeAction& rules = *game.typeAction;
    const long until = framesStepped + maxFrames;
    while (!rules.isGameOver && framesStepped < until) {
        // Taps wait while the game is paused, buttons are blocked, tiles slide or a second pick is
        // still set.
        if (rules.isPause || !MainState::allowButton || !rules.IsAllTileStop() || rules.pos2) {
            if (!Frame()) return false;
            continue;
        }
        if (!rules.CheckIsAvailable() || !rules.HINT_POS0 || !rules.HINT_POS1) {
            // No tile left: the last pair is counted a quarter second after its removal.
            if (!Frame()) return false;
            continue;
        }
        // A first pick other than the hint's first cell is tapped again to let it go, and pos1 is
        // then read afresh. If the pick already is that cell, both lines are passed over and the
        // second cell completes the pair.
        if (rules.pos1 && *rules.pos1 != *rules.HINT_POS0 && !TapCell(*rules.pos1)) return false;
        if (!rules.pos1 && !TapCell(*rules.HINT_POS0)) return false;
        if (!TapCell(*rules.HINT_POS1)) return false;
    }
    if (!fault.empty()) return false;
    // isGameOver alone does not tell a win, so the win panel decides. A loss and a run out of
    // frames give the same fault.
    if (!game.winScript->IsShown()) {
        Fail("the level did not end in a win within " + std::to_string(maxFrames) + " frames");
        return false;
    }
    return true;
}

bool WholeGame::WaitOutInterstitial(bool closeIt, int maxFrames) {
    const long until = framesStepped + maxFrames;
    // The interstitial comes a moment after the panel; wait out its loading too.
    if (!Seconds(1.0)) return false;
    while (ads->IsInterstitialOnScreen()) {
        if (framesStepped >= until) {
            Fail("the interstitial stayed on screen");
            return false;
        }
        if (closeIt) {
            // The button's place is asked for again before each tap, and taps repeat until the
            // interstitial is gone.
            const platform::PixelRect r = ads->GetCloseButtonScreenRect();
            if (!Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f})) return false;
        } else if (!Frame()) {
            return false;
        }
    }
    return true;
}

bool WholeGame::PressContinue() {
    const platform::GameObject* panel = game.winScript->GetGameObject().FindChild("Panel");
    const platform::GameObject* button = panel ? panel->FindChild("Continue") : nullptr;
    if (!button) {
        Fail("the win panel has no Continue button");
        return false;
    }
    // The half second gives the flow time to leave the win panel before the state is read.
    if (!Click(*button) || !Seconds(0.5)) return false;
    if (MainState::state != MainState::State::Ingame) {
        Fail("Continue did not start the next level");
        return false;
    }
    return true;
}

// The destructor makes no such call, so a level in play is stored this way only if Close runs
// before the object goes.
void WholeGame::Close() { game.inGameScript->SaveForClose(); }

WholeGame::Counts WholeGame::GetCounts() const {
    Counts c;
    c.objects = h->scene.GetObjects().size();
    c.routines = h->scene.GetRoutines().RunningCount();
    c.bursts = bursts ? bursts->CreatedCount() : 0;
    c.adObjects = ads->GetCounters().liveObjects;
    // A running total for this start, not for a level: LevelSoak subtracts the count it read at
    // the level's start.
    c.preferenceWrites = store.GetWriteCount();
    return c;
}

}  // namespace pawpath
