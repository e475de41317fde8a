// The game's mixer, rendered by hand without a device: voices add up and
// clip, loops wrap without a seam, stop and pause silence the output, volumes
// scale, and clips of other rates and channel counts are converted on load.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestWave.h"
#include "platform/headless/TempFolder.h"
#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlAudioMixer.h"

namespace pawpath::platform {
namespace {

using testing::WaveFormat;
using testing::WriteWave;

constexpr int kRate = 44100;

class SdlAudioMixerTest : public ::testing::Test {
protected:
    // A clip at the mixer's own format, so its samples come back unchanged.
    const SdlAudioClip& Clip(const std::vector<std::int16_t>& stereo) {
        const std::string path = folder.Path() + "/clip" + std::to_string(clips.size()) + ".wav";
        WriteWave(path, stereo);
        clips.push_back(std::make_unique<SdlAudioClip>("clip", 0.0, path));
        std::string error;
        EXPECT_TRUE(clips.back()->Decode(kRate, error)) << error;
        EXPECT_EQ(clips.back()->GetSamples(), stereo);
        return *clips.back();
    }
    const SdlAudioClip& Constant(std::int16_t value, int frames = 64) {
        return Clip(std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, value));
    }
    // Frame i: left i * 20 - 2000, right its negative, so a slip of one
    // frame or a swapped channel shows (in range up to 1000 frames).
    const SdlAudioClip& Ramp(int frames) {
        std::vector<std::int16_t> s;
        for (int i = 0; i < frames; ++i) {
            s.push_back(static_cast<std::int16_t>(i * 20 - 2000));
            s.push_back(static_cast<std::int16_t>(2000 - i * 20));
        }
        return Clip(s);
    }
    std::vector<std::int16_t> Render(int frames) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 12345);  // SDL's buffers are not cleared
        mixer.Render(reinterpret_cast<std::uint8_t*>(out.data()), frames * SdlAudioMixer::kFrameBytes);
        return out;
    }
    static bool Silent(const std::vector<std::int16_t>& out) {
        for (const std::int16_t s : out) {
            if (s != 0) return false;
        }
        return true;
    }

    TempFolder folder{"pawpath-mixer"};
    std::vector<std::unique_ptr<SdlAudioClip>> clips;
    SdlAudioMixer mixer;
};

TEST_F(SdlAudioMixerTest, SoundsAtOnceAddUpAndClipInsteadOfWrapping) {
    struct Case {
        std::int16_t a, b, heard;
    };
    for (const Case c : {Case{1000, 2000, 3000}, Case{-1000, 2500, 1500}, Case{30000, 10000, 32767},
                         Case{-30000, -10000, -32768}}) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        const int first = mixer.AddVoice();
        const int second = mixer.AddVoice();
        mixer.Play(first, Constant(c.a), false);
        mixer.Play(second, Constant(c.b), false);
        const std::vector<std::int16_t> out = Render(64);
        for (const std::int16_t s : out) ASSERT_EQ(s, c.heard);
        EXPECT_FALSE(mixer.IsPlaying(first));  // both 64-frame clips have ended
        mixer.RemoveVoice(first);
        mixer.RemoveVoice(second);
    }
}

TEST_F(SdlAudioMixerTest, ALoopWrapsWithoutAGapAndAClipPlayedOnceEnds) {
    const SdlAudioClip& ramp = Ramp(100);
    const std::vector<std::int16_t>& samples = ramp.GetSamples();
    const int looped = mixer.AddVoice();
    mixer.Play(looped, ramp, true);
    // Buffers of 257 frames meet the clip's end at a different place each time.
    std::vector<std::int16_t> heard;
    for (int b = 0; b < 4; ++b) {
        const std::vector<std::int16_t> out = Render(257);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], samples[i % samples.size()]) << "sample " << i;
    EXPECT_TRUE(mixer.IsPlaying(looped));

    mixer.RemoveVoice(looped);
    const int once = mixer.AddVoice();
    mixer.Play(once, ramp, false);
    const std::vector<std::int16_t> out = Render(150);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), out.begin()));
    EXPECT_TRUE(Silent({out.begin() + static_cast<std::ptrdiff_t>(samples.size()), out.end()}));
    EXPECT_FALSE(mixer.IsPlaying(once));
}

TEST_F(SdlAudioMixerTest, StopSilencesAtOnceAndPauseHoldsThePlace) {
    const SdlAudioClip& ramp = Ramp(100);
    const std::vector<std::int16_t>& samples = ramp.GetSamples();
    const int voice = mixer.AddVoice();
    mixer.Play(voice, ramp, true);
    Render(30);
    mixer.SetPaused(true);
    EXPECT_TRUE(Silent(Render(64)));
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetPaused(false);
    std::vector<std::int16_t> out = Render(1);
    EXPECT_EQ(out[0], samples[30 * 2]);  // on from the frame where the pause began
    EXPECT_EQ(out[1], samples[30 * 2 + 1]);

    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(Silent(Render(300)));
    mixer.Play(voice, ramp, false);  // a new Play starts from the first frame
    out = Render(1);
    EXPECT_EQ(out[0], samples[0]);
}

TEST_F(SdlAudioMixerTest, VoiceAndMasterVolumesScaleTheOutput) {
    struct Case {
        float voice, master;
        std::int16_t heard;
    };
    const SdlAudioClip& loud = Constant(10000);
    for (const Case c : {Case{1.0f, 1.0f, 10000}, Case{0.5f, 1.0f, 5000}, Case{0.5f, 0.5f, 2500},
                         Case{1.0f, 0.0f, 0}, Case{0.0f, 1.0f, 0}, Case{4.0f, 1.0f, 10000}}) {
        SCOPED_TRACE(std::to_string(c.voice) + " at master " + std::to_string(c.master));
        const int voice = mixer.AddVoice();
        mixer.SetVolume(voice, c.voice);
        mixer.SetMasterVolume(c.master);
        mixer.Play(voice, loud, false);
        const std::vector<std::int16_t> out = Render(16);
        for (const std::int16_t s : out) ASSERT_EQ(s, c.heard);
        mixer.RemoveVoice(voice);
    }
}

TEST_F(SdlAudioMixerTest, AMutedVoiceKeepsItsPlace) {
    // The music switched off and on again goes on where it would be.
    const SdlAudioClip& ramp = Ramp(100);
    const int voice = mixer.AddVoice();
    mixer.Play(voice, ramp, true);
    mixer.SetVolume(voice, 0.0f);
    EXPECT_TRUE(Silent(Render(130)));
    mixer.SetVolume(voice, 1.0f);
    const std::vector<std::int16_t> out = Render(1);
    EXPECT_EQ(out[0], ramp.GetSamples()[30 * 2]);
}

TEST_F(SdlAudioMixerTest, ClipsOfAnotherRateOrChannelCountAreConverted) {
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{22050, 1}, Case{44100, 1}, Case{48000, 2}, Case{11025, 2}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        // Half a second of a steady level: left 6000, right -3000 when there are two.
        std::vector<std::int16_t> in;
        for (int i = 0; i < c.rate / 2; ++i) {
            in.push_back(6000);
            if (c.channels == 2) in.push_back(-3000);
        }
        const std::string path = folder.Path() + "/other.wav";
        WriteWave(path, in, WaveFormat{.rate = c.rate, .channels = c.channels});
        SdlAudioClip clip("other", 0.5, path);
        std::string error;
        ASSERT_TRUE(clip.Decode(kRate, error)) << error;
        EXPECT_EQ(clip.GetChannels(), c.channels);  // a mono clip is kept mono: half the memory
        const std::vector<std::int16_t>& out = clip.GetSamples();
        const std::size_t width = static_cast<std::size_t>(c.channels);
        EXPECT_NEAR(static_cast<double>(clip.GetFrames()), kRate / 2, kRate * 0.01);  // the same half second at the mixer's rate
        // Away from the ends, where a resampler rings, and within half a percent.
        for (std::size_t f = 1000; f + 1000 < clip.GetFrames(); f += 97) {
            ASSERT_NEAR(out[f * width], 6000, 30) << "frame " << f;
            if (c.channels == 2) {
                ASSERT_NEAR(out[f * width + 1], -3000, 30) << "frame " << f;
            }
        }
    }
}

TEST_F(SdlAudioMixerTest, AMonoClipIsHeardOnBothSidesAlongsideAStereoOne) {
    // Long enough that the mono clip passes through several stretches of the
    // mixer's stack buffer within one rendered buffer.
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 1000; ++i) ramp.push_back(static_cast<std::int16_t>(i * 10 - 5000));
    const std::string path = folder.Path() + "/mono.wav";
    WriteWave(path, ramp, WaveFormat{.channels = 1});
    SdlAudioClip mono("mono", 0.0, path);
    std::string error;
    ASSERT_TRUE(mono.Decode(kRate, error)) << error;
    ASSERT_EQ(mono.GetChannels(), 1);
    const SdlAudioClip& stereo = Ramp(1000);

    mixer.Play(mixer.AddVoice(), mono, false);
    const int both = mixer.AddVoice();
    mixer.Play(both, stereo, false);
    const std::vector<std::int16_t> out = Render(1000);
    for (std::size_t f = 0; f < 1000; ++f) {
        ASSERT_EQ(out[2 * f], ramp[f] + stereo.GetSamples()[2 * f]) << "left of frame " << f;
        ASSERT_EQ(out[2 * f + 1], ramp[f] + stereo.GetSamples()[2 * f + 1]) << "right of frame " << f;
    }
}

}  // namespace
}  // namespace pawpath::platform
