// The music loop on the headless scene: it plays while a level's clock runs,
// at the music volume, stops for a pause, a lost focus, the end panels and
// the level select screen, and its own switch, stored under "music", silences
// it without touching the sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/BackgroundMusic.h"
#include "flow/MainCanvas.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/WinScript.h"
#include "flow/widgets/MusicButton.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Image.h"
#include "services/MainAudio.h"
#include "support/FlowGame.h"

namespace pawpath {
namespace {

// Dereferences the source directly, so the game must already have given the background sound one.
const platform::AudioSource& Music(const FlowGame& g) { return *g.game.audio->GetSource(TypeAudio::SoundBG); }

// What a listener hears of the loop now: nothing unless it plays.
float Heard(const FlowGame& g) {
    // Multiplies the source's volume by the listener's, so music silenced on its own and music
    // silenced with all sound both read as 0. In play, 0.65 x 1 gives 0.65.
    const platform::AudioSource& music = Music(g);
    return music.IsPlaying() ? music.GetVolume() * g.h->audio.GetListenerVolume() : 0.0f;
}

// Walks all objects of the scene, hidden ones included, so the buttons of a layout that is not on
// screen are found too. The pointers belong to the scene and end with the game.
std::vector<const platform::GameObject*> MusicButtons(const FlowGame& g) {
    std::vector<const platform::GameObject*> out;
    for (const auto& object : g.h->scene.GetObjects()) {
        if (object->GetComponent<MusicButton>()) out.push_back(object.get());
    }
    return out;
}

TEST(BackgroundMusic, LoopsWhileTheClockOfALevelRunsAndNowhereElse) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    EXPECT_EQ(Heard(g), 0.0f) << "the level select screen has no music";
    // The fallback of -1 is neither on nor off, so reading 1 proves that the key was really
    // written.
    EXPECT_EQ(store.GetInt("music", -1), 1) << "a fresh store reads the switch as on and keeps it";

    g.PressLevel(1);
    EXPECT_TRUE(Music(g).IsPlaying());
    EXPECT_TRUE(Music(g).GetLoop());
    EXPECT_FLOAT_EQ(Heard(g), 0.65f);
    EXPECT_EQ(g.SoundCount("background"), 1);
    g.h->StepSeconds(20.0);  // past the clip's length: the loop goes on, not started again
    EXPECT_TRUE(Music(g).IsPlaying());
    EXPECT_EQ(g.SoundCount("background"), 1);

    // Each entry must leave the level running again, since the next one starts from there. The
    // members are plain function pointers, so the lambdas cannot capture; they get the game as an
    // argument.
    struct Stop {
        const char* what;
        void (*stop)(FlowGame&);
        void (*resume)(FlowGame&);
    };
    const Stop stops[] = {
        {"pause", [](FlowGame& f) { f.game.inGameScript->Pause(); }, [](FlowGame& f) { f.game.pauseScript->UnPause(); }},
        {"focus lost", [](FlowGame& f) { f.h->scene.SendApplicationFocus(false); },
         [](FlowGame& f) {
             // Regaining focus leaves the pause panel up, so the music comes back only after
             // UnPause.
             f.h->scene.SendApplicationFocus(true);
             f.h->StepFrame();
             f.game.pauseScript->UnPause();
         }},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        s.stop(g);
        g.h->StepFrames(2);
        EXPECT_EQ(Heard(g), 0.0f);
        s.resume(g);
        g.h->StepFrames(2);
        EXPECT_FLOAT_EQ(Heard(g), 0.65f);
    }

    // A question leaves the clock running, and the music with it.
    g.game.inGameScript->New();
    g.h->StepFrames(2);
    EXPECT_FLOAT_EQ(Heard(g), 0.65f);
    g.game.inGameScript->Cancel();

    g.game.winScript->GameWin();
    // The music is given two frames to follow a change of state before it is measured.
    g.h->StepFrames(2);
    EXPECT_EQ(Heard(g), 0.0f) << "the win panel has its own jingle";
    g.game.mainCanvas->Reset(false, false);
    g.h->StepFrames(2);
    EXPECT_EQ(Heard(g), 0.0f);
}

TEST(BackgroundMusic, ItsOwnSwitchIsStoredAndLeavesTheSoundsAlone) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    const std::vector<const platform::GameObject*> buttons = MusicButtons(g);
    ASSERT_EQ(buttons.size(), 3u) << "one beside each sound switch: both HUD layouts and the level select screen";
    const platform::Sprite on = buttons[0]->GetComponent<MusicButton>()->musicOnTexture;
    const platform::Sprite off = buttons[0]->GetComponent<MusicButton>()->musicOffTexture;
    // If both pictures were the same, the comparisons in pictures() would prove nothing.
    ASSERT_FALSE(on == off);
    // Reads the sprites afresh at each call and gives one flag per button, true for the "on"
    // picture.
    auto pictures = [&] {
        std::vector<bool> shown;
        for (const auto* b : buttons) shown.push_back(b->GetComponent<MusicButton>()->musicImage->sprite == on);
        return shown;
    };
    EXPECT_EQ(pictures(), (std::vector<bool>{true, true, true}));

    g.PressLevel(1);
    const platform::GameObject* hudButton = nullptr;
    // The HUD button exists once per layout, and a click needs the one on screen: active with all
    // its parents, and under the landscape layout.
    for (const auto* b : buttons) {
        if (b->IsActiveInHierarchy() && b->GetParent()->name == "Landscape") hudButton = b;
    }
    ASSERT_NE(hudButton, nullptr);
    g.Click(*hudButton);
    g.h->StepFrame();
    EXPECT_EQ(store.GetInt("music", -1), 0);
    EXPECT_EQ(Heard(g), 0.0f);
    // The listener's volume is shared by all sounds. Still at 1, it shows that the music was
    // silenced at its own source.
    EXPECT_EQ(g.h->audio.GetListenerVolume(), 1.0f) << "the sounds stay on";
    EXPECT_EQ(store.GetInt("sound", -1), 1);
    EXPECT_EQ(pictures(), (std::vector<bool>{false, false, false})) << "every copy shows the switch";

    g.Click(*hudButton);
    g.h->StepFrame();
    EXPECT_EQ(store.GetInt("music", -1), 1);
    EXPECT_FLOAT_EQ(Heard(g), 0.65f);
    EXPECT_EQ(pictures(), (std::vector<bool>{true, true, true}));

    // The sound switch silences everything, the music with it.
    g.game.inGameScript->SoundClick();
    EXPECT_EQ(Heard(g), 0.0f);
    EXPECT_EQ(store.GetInt("music", -1), 1) << "the music's own switch is left as it was";
}

TEST(BackgroundMusic, AStoredOffStartsSilentAndAnOddValueCountsAsOff) {
    // 0 is the stored "off"; 7 is neither of the two values the switch writes and must not be
    // taken for "on".
    for (const int stored : {0, 7}) {
        SCOPED_TRACE(stored);
        platform::MemoryPreferenceStore store;
        // Stored before the game is built, because the switch is read from the store at the start.
        store.SetInt("music", stored);
        FlowGame g(store);
        g.PressLevel(1);
        EXPECT_EQ(Heard(g), 0.0f);
        for (const auto* b : MusicButtons(g)) {
            const MusicButton& music = *b->GetComponent<MusicButton>();
            EXPECT_TRUE(music.musicImage->sprite == music.musicOffTexture);
        }
        EXPECT_EQ(store.GetInt("sound", -1), 1);
    }
}

}  // namespace
}  // namespace pawpath
