// The ten generated sounds: 16-bit mono WAV at 44100 Hz that any mixer
// loads, no click where a one-shot starts or stops, a loop whose ends meet,
// and no two sounds alike. The WAV is parsed here independently of the writer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetFiles.h"

namespace pawpath::assettest {
namespace {

const char* const kSounds[] = {"match", "refused", "pick", "hint", "reshuffle", "click", "win", "lose", "background", "star"};

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

Wav Read(const std::string& name) {
    std::ifstream in(AssetPath(name + ".wav"), std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    Wav wav;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return wav;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
        const std::uint32_t size = Le(b, at + 4, 4);
        if (id == "fmt ") {
            wav.format = static_cast<int>(Le(b, at + 8, 2));
            wav.channels = static_cast<int>(Le(b, at + 10, 2));
            wav.rate = static_cast<int>(Le(b, at + 12, 4));
            wav.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data" && wav.bits == 16) {
            for (std::size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Le(b, at + 8 + i, 2)) / 32768.0f);
            }
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(SoundFilesTest, EachIsAudibleMonoSixteenBitAt44100) {
    for (const char* name : kSounds) {
        const Wav wav = Read(name);
        EXPECT_EQ(wav.format, 1) << name << " is not PCM";
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.rate, 44100) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        EXPECT_GT(wav.Seconds(), 0.05) << name;
        EXPECT_LT(wav.Seconds(), 10.0) << name << " is not a short sound";
        EXPECT_GT(Peak(wav.samples, 0, wav.samples.size()), 0.3f) << name << " is too quiet";
        EXPECT_LE(Peak(wav.samples, 0, wav.samples.size()), 0.99f) << name << " clips";
    }
}

TEST(SoundFilesTest, OneShotsStartAndEndInSilence) {
    const std::size_t edge = 44100 / 500;  // 2 ms
    for (const char* name : kSounds) {
        if (std::string(name) == "background") continue;
        const Wav wav = Read(name);
        ASSERT_GT(wav.samples.size(), 4 * edge) << name;
        EXPECT_LT(std::abs(wav.samples.front()), 0.002f) << name;
        // Fading in over a few milliseconds: well under full level after half of one.
        const float peak = Peak(wav.samples, 0, wav.samples.size());
        EXPECT_LT(Peak(wav.samples, 0, edge / 4), 0.25f * peak) << name << " starts with a click";
        EXPECT_LT(Peak(wav.samples, wav.samples.size() - edge, wav.samples.size()), 0.01f) << name << " stops with a click";
    }
}

TEST(SoundFilesTest, BackgroundLoopJoinsWithoutAStep) {
    const Wav wav = Read("background");
    ASSERT_GT(wav.Seconds(), 2.0) << "a loop this short would be heard repeating";
    const std::vector<float>& s = wav.samples;
    // The jump from the last sample to the first, against the ordinary steps
    // inside the clip.
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), usual) << "the loop's ends do not meet";
    // Nor may the music dip where it wraps: a clip merely faded at both ends
    // passes the step check but is heard as a gap every time round.
    auto rms = [&](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
        return std::sqrt(sum / (to - from));
    };
    const std::size_t seam = 44100 / 50;  // 20 ms
    const double whole = rms(0, s.size());
    EXPECT_GT(rms(0, seam), 0.2 * whole) << "the loop fades in";
    EXPECT_GT(rms(s.size() - seam, s.size()), 0.2 * whole) << "the loop fades out";
}

TEST(SoundFilesTest, NoTwoSoundsAlike) {
    // Length, brightness (zero crossings a second) and loudness shape over ten
    // slices together tell copies and near-copies apart.
    struct Signature { double seconds, crossings; std::vector<double> shape; };
    std::vector<Signature> sigs;
    for (const char* name : kSounds) {
        const Wav wav = Read(name);
        Signature sig{wav.Seconds(), 0.0, std::vector<double>(10, 0.0)};
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            if ((wav.samples[i - 1] < 0.0f) != (wav.samples[i] < 0.0f)) sig.crossings += 1.0;
            sig.shape[i * 10 / wav.samples.size()] += wav.samples[i] * wav.samples[i];
        }
        sig.crossings /= std::max(sig.seconds, 1e-3);
        double total = 0.0;
        for (double v : sig.shape) total += v;
        for (double& v : sig.shape) v /= std::max(total, 1e-9);
        sigs.push_back(sig);
    }
    for (std::size_t i = 0; i < sigs.size(); ++i) {
        for (std::size_t j = i + 1; j < sigs.size(); ++j) {
            const Signature &a = sigs[i], &b = sigs[j];
            double shapeDistance = 0.0;
            for (int k = 0; k < 10; ++k) shapeDistance += std::abs(a.shape[k] - b.shape[k]);
            const bool length = std::abs(a.seconds - b.seconds) > 0.1 * std::max(a.seconds, b.seconds);
            const bool brightness = std::abs(a.crossings - b.crossings) > 0.1 * std::max(a.crossings, b.crossings);
            EXPECT_TRUE(length || brightness || shapeDistance > 0.3) << kSounds[i] << " sounds like " << kSounds[j];
        }
    }
}

}  // namespace
}  // namespace pawpath::assettest
