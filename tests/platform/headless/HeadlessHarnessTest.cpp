/*
 * Checks the harness that runs a scene from test code, with a stepped clock and services that
 * record what was asked of them. Small components act as the game would, reading input in Update
 * or calling services in Start, and the tests then compare what those components or the services
 * noted. Time moves only when a test steps frames, so results can be stated as exact frame counts
 * and positions. The wave writer supplies a real file for the audio loader, and the last test
 * passes one preference store through two harnesses in turn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/ApplicationService.h"
#include "platform/system/AudioService.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"

using namespace pawpath::platform;

namespace {

// Notes, every frame, what the input reported.
struct InputProbe : Component {
    // One entry for each Update, so an index is the number of the frame since the probe was made.
    std::vector<bool> pointerUp;
    std::vector<bool> backKey;
    void Update() override {
        pointerUp.push_back(GetScene().GetInput().GetPointerUp());
        backKey.push_back(GetScene().GetInput().GetBackKeyDown());
    }
};

// Uses the services the way game code does: only through scene.services.
struct ServiceUser : Component {
    // Held as a member so that the source outlives Start and the test can ask later whether it
    // still plays.
    std::unique_ptr<AudioSource> click;
    void Start() override {
        Services& s = GetScene().services;
        click = s.audio->CreateSource();
        click->SetClip(s.audio->RegisterClip("click", 0.5));
        click->SetVolume(0.8f);
        click->Play();
        s.audio->SetListenerVolume(0.0f);
        // The same source plays again with only the listener volume changed, so the two records
        // differ in that value alone.
        click->Play();
        s.application->Log("saved");
        s.application->OpenURL("https://example.org/store/apps/details?id=" + s.application->GetIdentifier());
        s.application->Quit();
    }
};

// Writes silent 16-bit mono PCM, two bytes a frame. Numbers go out in the machine's own byte
// order, which matches the format only on a little-endian machine.
void WriteWave(const std::string& path, std::uint32_t sampleRate, std::uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes. 36 covers the usual header and 10 the LIST
    // chunk, 8 of header and 2 of body: 11025 frames give 22050 data bytes and a size of 22096.
    u32(36 + dataBytes + 10);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out.write("LIST", 4);  // a chunk a reader has to step over
    u32(2);
    out.write("ab", 2);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

}  // namespace

TEST(HeadlessHarness, TapAndBackKeyReachTheInputInTheRightFrames) {
    HeadlessHarness h;
    InputProbe& probe = h.scene.CreateObject("probe").AddComponent<InputProbe>();
    h.StepFrame();
    h.Tap({100.0f, 200.0f});  // press in the first frame, release in the second
    h.PressBack();
    h.StepFrame();
    // Five frames in all: one plain step, two for the tap, one for the back key and a last plain
    // step. The release shows at index 2 and the back key at index 3, each for one frame.
    EXPECT_EQ(probe.pointerUp, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(probe.backKey, (std::vector<bool>{false, false, false, true, false}));
}

TEST(HeadlessHarness, StepsWholeFramesOfTheClock) {
    HeadlessHarness h;
    EXPECT_EQ(h.StepSeconds(1.0), 60);
    EXPECT_NEAR(h.scene.time.time, 1.0, 1e-9);
    EXPECT_NEAR(h.clock.Now(), 1.0, 1e-9);
    h.clock.SetFrameSeconds(0.1);
    // A part of a frame counts as a whole one: 0.25 s at 0.1 s a frame is 2.5 frames, so 3 are run
    // and scene time reaches 1.3, not 1.25.
    EXPECT_EQ(h.StepSeconds(0.25), 3);
    EXPECT_FLOAT_EQ(h.scene.time.deltaTime, 0.1f);
    h.scene.time.timeScale = 0.0f;
    h.StepFrames(5);
    EXPECT_NEAR(h.scene.time.time, 1.3, 1e-9);
    // Five paused frames of 0.1 s add 0.5 to real time, 1.3 to 1.8, while scene time stays at 1.3.
    EXPECT_NEAR(h.scene.time.realtimeSinceStartup, 1.8, 1e-9);
}

TEST(HeadlessHarness, RecordsSoundsLogLinesAddressesAndQuit) {
    HeadlessHarness h;
    ServiceUser& user = h.scene.CreateObject("user").AddComponent<ServiceUser>();
    h.StepFrame();

    const auto& played = h.audio.GetPlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clipName, "click");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(played[0].HeardVolume(), 0.8f);
    EXPECT_FLOAT_EQ(played[1].listenerVolume, 0.0f);  // started, but silent
    EXPECT_EQ(h.application.GetLogLines(), std::vector<std::string>{"saved"});
    EXPECT_EQ(h.application.GetOpenedUrls(),
              std::vector<std::string>{"https://example.org/store/apps/details?id=com.pawpath.game"});
    // Quit is only counted here, so the scene can be stepped further below.
    EXPECT_EQ(h.application.GetQuitRequests(), 1);

    // The clip plays for its length in clock time, pause or not.
    h.scene.time.timeScale = 0.0f;
    EXPECT_TRUE(user.click->IsPlaying());
    h.StepSeconds(0.5);
    EXPECT_FALSE(user.click->IsPlaying());
    user.click->Play();
    // Half the clip's 0.5 s, so it is Stop and not the clip's end that silences the source below.
    h.StepSeconds(0.25);
    EXPECT_TRUE(user.click->IsPlaying());
    user.click->Stop();
    EXPECT_FALSE(user.click->IsPlaying());
}

TEST(HeadlessAudio, LoadsWaveLengthsAndReportsUnreadableFiles) {
    HeadlessHarness h;
    const std::string path = h.dataFolder / "SoundTrue.wav";
    // 11025 frames at 22050 a second make the 0.5 s expected below.
    WriteWave(path, 22050, 11025);
    const AudioClip* clip = h.audio.LoadClip(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "SoundTrue");
    EXPECT_DOUBLE_EQ(clip->GetLength(), 0.5);
    // A second load of one path gives back the same clip object, and the clip is also found by its
    // file name without folder or extension.
    EXPECT_EQ(h.audio.LoadClip(path), clip);
    EXPECT_EQ(h.audio.FindClip("SoundTrue"), clip);

    std::ofstream(h.dataFolder / "broken.wav") << "RIFF....WAVEjunk";
    EXPECT_EQ(h.audio.LoadClip(h.dataFolder / "broken.wav"), nullptr);
    EXPECT_EQ(h.audio.LoadClip(h.dataFolder / "missing.wav"), nullptr);
    // One line for each file that failed; the good loads wrote none.
    EXPECT_EQ(h.application.GetLogLines().size(), 2u);
    EXPECT_TRUE(h.application.HasLogged("missing.wav"));
}

TEST(HeadlessScreen, OrientationRequestsTurnTheScreen) {
    struct Case {
        ScreenOrientation from, request;
        int width, height;
        ScreenOrientation after;
    };
    // Width and height are those after the request. They swap only between a portrait and a
    // landscape orientation; a half turn keeps them, and AutoRotation keeps the orientation as
    // well.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait, 1080, 1920, ScreenOrientation::Portrait},
        {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, 1080, 1920, ScreenOrientation::LandscapeLeft},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight, 1920, 1080, ScreenOrientation::LandscapeRight},
        {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, 1920, 1080, ScreenOrientation::PortraitUpsideDown},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::AutoRotation, 1920, 1080, ScreenOrientation::LandscapeLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.request));
        HeadlessScreenService screen;
        // Sets the starting orientation without swapping the size: the second row starts as
        // Portrait at 1920 by 1080, and only the request turns it to 1080 by 1920.
        screen.SetOrientation(c.from);
        screen.SetSafeArea({80.0f, 0.0f, 1760.0f, 1080.0f});
        screen.RequestOrientation(c.request);
        EXPECT_EQ(screen.GetWidth(), c.width);
        EXPECT_EQ(screen.GetHeight(), c.height);
        EXPECT_EQ(screen.GetOrientation(), c.after);
        EXPECT_EQ(screen.GetRequests(), std::vector<ScreenOrientation>{c.request});
        const bool turned = c.width != 1920;
        // A turn swaps x with y and width with height, so the 80 pixel inset moves from the left
        // edge to the top.
        const PixelRect expected = turned ? PixelRect{0.0f, 80.0f, 1080.0f, 1760.0f} : PixelRect{80.0f, 0.0f, 1760.0f, 1080.0f};
        EXPECT_EQ(screen.GetSafeArea(), expected);
    }
}

TEST(HeadlessHarness, SharedPreferencesCarryOverToTheNextStart) {
    MemoryPreferenceStore store;
    {
        // The inner block ends the first harness before the second starts, so the value can only
        // come through the store, which outlives both.
        HeadlessHarness first(store);
        first.scene.services.preferences->SetInt("loadsave", 1);
    }
    HeadlessHarness second(store);
    EXPECT_EQ(second.scene.services.preferences->GetInt("loadsave"), 1);
    // The key holds an integer, so reading it as a string gives the default rather than "1".
    EXPECT_EQ(second.scene.services.preferences->GetString("loadsave", "none"), "none");
    EXPECT_EQ(store.GetWriteCount(), 1);
}
