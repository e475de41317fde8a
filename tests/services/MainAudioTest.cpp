/*
 * Runs MainAudio on the headless backend and judges it by the harness's record of started clips,
 * the listener volume and the state of its sources. Clips are registered under the number of their
 * kind, so a count by clip name tells which kind was played. Each test builds its own harness, so
 * plays recorded in one never reach another.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessHarness.h"
#include "services/MainAudio.h"

using namespace pawpath;
using platform::HeadlessHarness;

namespace {

// A sound player wired with one clip per kind, named after the kind's number.
MainAudio& MakeAudio(HeadlessHarness& h) {
    auto& audio = h.scene.CreateObject("audio").AddComponent<MainAudio>();
    return audio;
}

MainAudio& MakeConfiguredAudio(HeadlessHarness& h) {
    platform::GameObject& o = h.scene.CreateObject("audio");
    o.SetActive(false);  // configure before it wakes, as the scene does
    auto& audio = o.AddComponent<MainAudio>();
    for (int k = 0; k <= 9; ++k) {
        audio.listInputAudio.push_back(
            {static_cast<TypeAudio>(k), h.audio.RegisterClip("kind" + std::to_string(k), k == 8 ? 5.0 : 0.5)});
    }
    o.SetActive(true);
    return audio;
}

}  // namespace

TEST(MainAudio, EachKindPlaysItsOwnClipAndRestartsInsteadOfLayering) {
    HeadlessHarness h;
    MainAudio& audio = MakeConfiguredAudio(h);
    ASSERT_EQ(MainAudio::Main(), &audio);
    audio.PlaySound(TypeAudio::SoundClick);
    audio.PlaySound(TypeAudio::SoundClick);
    audio.PlaySound(TypeAudio::SoundTrue);
    // SoundClick is kind 5 and SoundTrue kind 0. The record counts starts, so a restart on the
    // same source still adds one: two clicks give 2.
    EXPECT_EQ(h.audio.CountPlayed("kind5"), 2);
    EXPECT_EQ(h.audio.CountPlayed("kind0"), 1);
    // One source per kind: the second click restarted the first, so only
    // one click is sounding.
    EXPECT_TRUE(audio.GetSource(TypeAudio::SoundClick)->IsPlaying());
    EXPECT_NE(audio.GetSource(TypeAudio::SoundClick), audio.GetSource(TypeAudio::SoundTrue));
}

TEST(MainAudio, SoundSwitchActsOnListenerVolumeAndMuteFlagStopsPlays) {
    HeadlessHarness h;
    MainAudio& audio = MakeConfiguredAudio(h);
    // The argument means sound on: false takes the listener volume to 0, true brings it back to 1.
    audio.MuteSound(false);
    audio.PlaySound(TypeAudio::SoundWin);
    ASSERT_EQ(h.audio.GetPlayed().size(), 1u);
    EXPECT_EQ(h.audio.GetPlayed().back().HeardVolume(), 0.0f);  // started, silently
    audio.MuteSound(true);
    EXPECT_EQ(h.audio.GetListenerVolume(), 1.0f);
    EXPECT_TRUE(audio.GetSource(TypeAudio::SoundWin)->IsPlaying());

    // Unlike the listener volume, this flag stops a play before it is recorded, hence a count of 0
    // and not a silent start.
    audio.isMute = true;
    audio.PlaySound(TypeAudio::SoundLose);
    EXPECT_EQ(h.audio.CountPlayed("kind7"), 0);
}

TEST(MainAudio, MusicVolumeAndUnconfiguredKinds) {
    HeadlessHarness h;
    MainAudio& audio = MakeConfiguredAudio(h);
    // Same sense as MuteSound: true makes the music audible at 0.65, false takes it to 0.
    audio.MuteMusic(true);
    EXPECT_FLOAT_EQ(audio.GetSource(TypeAudio::SoundBG)->GetVolume(), 0.65f);
    audio.MuteMusic(false);
    EXPECT_FLOAT_EQ(audio.GetSource(TypeAudio::SoundBG)->GetVolume(), 0.0f);

    HeadlessHarness bare;
    MainAudio& empty = MakeAudio(bare);
    empty.PlaySound(TypeAudio::SoundFind);  // nothing configured: nothing plays, nothing fails
    EXPECT_TRUE(bare.audio.GetPlayed().empty());
}
