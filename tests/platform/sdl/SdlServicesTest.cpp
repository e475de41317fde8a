// The SDL services: which addresses may be opened, the system language (the locale
// variables, then SDL's list), PNG
// round trips, sound on the disk driver into /dev/null (deferred device, one
// channel per source, the listener volume) and on the dummy one and orientation requests on the offscreen screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "TestWave.h"
#include "platform/headless/TempFolder.h"
#include "platform/sdl/SdlApplicationService.h"
#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlAudioMixer.h"
#include "platform/sdl/SdlAudioService.h"
#include "platform/sdl/SdlAudioSource.h"
#include "platform/sdl/SdlScreenService.h"

namespace pawpath::platform {
namespace {

// Runs the SDL services through their own interfaces and compares what comes back, with tables of
// inputs where one rule has many cases. The audio tests share a fixture that starts SDL, picks a
// driver and writes a short tone; each builds its own service, and several differ mainly in
// whether clips and sources are made before or after the device opens. SDL hints and environment
// variables belong to the whole process, so their order against the calls under test matters. For
// orientation, the size arithmetic is tested alone first, then a full request on an offscreen
// surface, which takes effect at Refresh.
struct AddressCase {
    const char* url;
    bool allowed;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

// The scheme may be in either case but something must follow the slashes. A space, a line break or
// a quote anywhere refuses the whole address, and a leading space is not trimmed away first.
TEST_P(WebAddressTest, OnlyPlainWebAddressesMayLeaveTheGame) {
    EXPECT_EQ(SdlApplicationService::IsWebAddress(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"https://play.example.org/store/apps/details?id=com.pawpath.game", true},
                      AddressCase{"http://example.org/", true}, AddressCase{"HTTPS://EXAMPLE.ORG", true},
                      AddressCase{"https://", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"market://details?id=x", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"https://example.org/a b", false}, AddressCase{"https://example.org/\"$(x)\"", false},
                      AddressCase{"https://example.org/\n", false}, AddressCase{"", false},
                      AddressCase{" https://example.org", false}));

TEST(SdlApplicationServiceTest, RefusedAndHeadlessAddressesAreLoggedNotOpened) {
    SdlApplicationService app("com.pawpath.game", "/tmp", false);
    ::testing::internal::CaptureStderr();
    app.OpenURL("file:///etc/passwd");
    app.OpenURL("https://example.org/");
    // Ends the capture and returns everything written since it began, so both OpenURL calls have
    // to come before it.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("refused to open address (only http and https): file:///etc/passwd"), std::string::npos);
    EXPECT_NE(log.find("not opening address in a headless run: https://example.org/"), std::string::npos);
}

// The locale variables as a test sets them, put back as they were after it.
class LocaleVariables {
public:
    // A null argument unsets the variable, while an empty string sets it to nothing; the cases
    // below need both. The arguments are put in the same order as kNames, since both arrays are
    // walked with one index.
    LocaleVariables(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {language, lcAll, lcMessages, lang};
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            const char* before = std::getenv(kNames[k]);
            // The value is copied because the pointer from getenv may no longer hold it once
            // setenv or unsetenv has run.
            saved[k] = before ? std::optional<std::string>(before) : std::nullopt;
            if (values[k]) setenv(kNames[k], values[k], 1);
            else unsetenv(kNames[k]);
        }
    }
    // A variable that was not set before is unset again rather than left empty, so later tests see
    // the environment as they would have without this object.
    ~LocaleVariables() {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (saved[k]) setenv(kNames[k], saved[k]->c_str(), 1);
            else unsetenv(kNames[k]);
        }
    }
    // A copy would restore the same variables a second time, at the end of its own life.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional means the variable was not set, which is different from one set to an
    // empty string.
    std::array<std::optional<std::string>, 4> saved;
};

// One row of the table: null stands for a variable that is not set.
struct LocaleCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    // The lower-case language code alone, or empty when the variable that decides names no
    // language.
    const char* expected;
};

// A desktop names its language in the locale variables, in the order the C
// library reads them; the preferred-locale list (here English) only answers
// where none is set.
TEST(SdlApplicationServiceTest, SystemLanguageFollowsTheLocaleVariablesInTheirOrder) {
    SdlApplicationService app("com.pawpath.game", "/tmp", false);
    // SDL reads its preferred-locale hint from this variable. English here makes a wrong
    // fall-through visible: the "C" and "POSIX" rows must give an empty string, not "en".
    setenv("SDL_PREFERRED_LOCALES", "en_US", 1);
    // LANGUAGE is a list and its first entry counts: "vi_VN:en" is cut at the colon, then at the
    // underscore, and gives "vi". An empty variable is passed over, so {"", "vi_VN.UTF-8", ...} is
    // decided by LC_ALL. "C" is an answer, not a gap: the Vietnamese LANG behind it is not used.
    // Encoding, modifier and capitals go too, so "VI_vn.utf8@mod" becomes "vi".
    const LocaleCase cases[] = {
        {"vi", nullptr, nullptr, "en_US.UTF-8", "vi"},
        {"vi_VN:en", nullptr, nullptr, "en_US.UTF-8", "vi"},
        {"en:vi", nullptr, nullptr, "vi_VN.UTF-8", "en"},
        {":vi", "en_GB.UTF-8", nullptr, nullptr, "en"},  // an empty first entry names nothing
        {nullptr, "vi_VN.UTF-8", nullptr, "en_US.UTF-8", "vi"},
        {"", "vi_VN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "vi"},
        {nullptr, nullptr, "vi_VN.UTF-8", "en_US.UTF-8", "vi"},
        {nullptr, "", "", "vi_VN.UTF-8", "vi"},
        {nullptr, "C", nullptr, "vi_VN.UTF-8", ""},
        {nullptr, nullptr, "POSIX", nullptr, ""},
        {nullptr, nullptr, nullptr, "VI_vn.utf8@mod", "vi"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
    };
    for (const LocaleCase& c : cases) {
        // Lives for one turn of the loop, so each row starts from the environment as it was, not
        // from the row before.
        const LocaleVariables variables(c.language, c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(app.GetSystemLanguage(), c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
    unsetenv("SDL_PREFERRED_LOCALES");
}

TEST(SdlApplicationServiceTest, SystemLanguageIsTheFirstPreferredLocalesLanguage) {
    SdlApplicationService app("com.pawpath.game", "/tmp", false);
    // A phone: no locale variable at all.
    const LocaleVariables none(nullptr, nullptr, nullptr, nullptr);
    // Only the first entry counts, without its region: "vi_VN,en_US" gives "vi".
    setenv("SDL_PREFERRED_LOCALES", "vi_VN,en_US", 1);
    EXPECT_EQ(app.GetSystemLanguage(), "vi");
    // An entry with no region is accepted too, and its capitals are lowered.
    setenv("SDL_PREFERRED_LOCALES", "EN", 1);
    EXPECT_EQ(app.GetSystemLanguage(), "en");
    unsetenv("SDL_PREFERRED_LOCALES");
    EXPECT_EQ(app.GetIdentifier(), "com.pawpath.game");
}

using testing::WriteTone;

// Each test holds its service and sources as locals, so they are gone before TearDown quits SDL
// and while the log they write to still exists. Sources are declared after the service and
// therefore destroyed before it.
class SdlAudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Needed before SDL_Init because the test program has its own main and does not go through
        // SDL's.
        SDL_SetMainReady();
        // Starts no subsystem, so whether audio runs is left to the service under test.
        SDL_Init(0);
        // The disk driver mixes in real time like a sound card; its output
        // is of no interest here. Over any driver the environment names.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        // The 0.3 s written here is the length the tests below compare against.
        WriteTone(folder.Path() + "/tone.wav", 0.3);
    }
    void TearDown() override { SDL_Quit(); }

    TempFolder folder{"pawpath-audio"};
    // GoogleTest builds a new fixture for each test, so a message found here was logged by that
    // test.
    HeadlessApplicationService log;
};

TEST_F(SdlAudioServiceTest, ClipsKeepTheirLengthBeforeAndAfterTheDeviceOpens) {
    auto audio = std::make_unique<SdlAudioService>(log);
    const AudioClip* clip = audio->LoadClip(folder.Path() + "/tone.wav");
    ASSERT_NE(clip, nullptr);
    // The name is the file's name without its folder and extension, and FindClip looks it up by
    // that.
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_NEAR(clip->GetLength(), 0.3, 0.001);
    EXPECT_EQ(audio->LoadClip(folder.Path() + "/tone.wav"), clip);  // loaded once
    EXPECT_EQ(audio->FindClip("tone"), clip);
    // A file that cannot be read gives null and a log line; the clip already loaded is not
    // affected.
    EXPECT_EQ(audio->LoadClip(folder.Path() + "/missing.wav"), nullptr);
    EXPECT_TRUE(log.HasLogged("audio: cannot read"));

    audio->OpenDevice();
    ASSERT_TRUE(audio->IsOpen());
    EXPECT_EQ(audio->GetDriverName(), "disk");
    EXPECT_NEAR(clip->GetLength(), 0.3, 0.001);
    const AudioClip* later = audio->LoadClip(folder.Path() + "/tone.wav");
    EXPECT_EQ(later, clip);
    // HasSamples belongs to the SDL class, hence the cast; a length alone would not show that the
    // sound was decoded.
    EXPECT_TRUE(static_cast<const SdlAudioClip*>(clip)->HasSamples());  // decoded when the device opened
}

// Follows two sources from creation to the end of their sound: distinct channels, independent
// stopping, a natural end, and the return of a channel.
TEST_F(SdlAudioServiceTest, EverySourceHasItsOwnChannelAndItsSoundEnds) {
    auto audio = std::make_unique<SdlAudioService>(log);
    const AudioClip* clip = audio->LoadClip(folder.Path() + "/tone.wav");
    auto early = audio->CreateSource();  // made before the device: plays on it once it opens
    audio->OpenDevice();
    auto second = audio->CreateSource();
    // The early source must have a valid channel as well, although no device was open when it was
    // made.
    const int a = static_cast<SdlAudioSource&>(*early).GetChannel();
    const int b = static_cast<SdlAudioSource&>(*second).GetChannel();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_NE(a, b);

    early->SetClip(clip);
    second->SetClip(clip);
    early->Play();
    second->Play();
    EXPECT_TRUE(early->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    second->Stop();
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(early->IsPlaying());  // stopping one voice leaves the other

    // The driver mixes in real time: the 0.3 s tone is over within a second or two.
    const Uint64 start = SDL_GetTicks64();
    while (early->IsPlaying() && SDL_GetTicks64() - start < 3000) SDL_Delay(20);
    // The wait above gives up after 3000 ms so that a stuck sound cannot hang the run; this line
    // tells a finished sound from a wait that ran out.
    EXPECT_FALSE(early->IsPlaying());

    // Destroying the source is what gives its channel back, so this must come before the third is
    // created. The early source still holds its own channel, which leaves b as the one to reuse.
    second.reset();
    auto third = audio->CreateSource();
    EXPECT_EQ(static_cast<SdlAudioSource&>(*third).GetChannel(), b);  // a freed channel is reused
}

TEST_F(SdlAudioServiceTest, LoopStartedBeforeTheDeviceOpensIsHeardAfterwards) {
    auto audio = std::make_unique<SdlAudioService>(log);
    const AudioClip* clip = audio->LoadClip(folder.Path() + "/tone.wav");
    auto music = audio->CreateSource();
    music->SetClip(clip);
    // A loop has no natural end, so the check after opening cannot fail just because the device
    // took long to start.
    music->SetLoop(true);
    music->Play();
    // Without a device the source still reports that it plays; opening then has to carry that
    // state over to the mixer.
    EXPECT_TRUE(music->IsPlaying());
    audio->OpenDevice();
    const int voice = static_cast<SdlAudioSource&>(*music).GetChannel();
    ASSERT_GE(voice, 0);
    // On the mixer, not only keeping time by the clip's length.
    EXPECT_TRUE(audio->WithMixer([&](const SdlAudioMixer& m) { return m.IsPlaying(voice); }));
}

TEST_F(SdlAudioServiceTest, VolumesAreClampedAndReachTheMixer) {
    auto audio = std::make_unique<SdlAudioService>(log);
    // Asks the mixer itself, so a volume that was stored in the service but not passed on would be
    // noticed.
    auto master = [&] { return audio->WithMixer([](const SdlAudioMixer& m) { return m.GetMasterVolume(); }); };
    audio->SetListenerVolume(0.5f);  // before the device: the mixer has it when it opens
    audio->OpenDevice();
    EXPECT_FLOAT_EQ(master(), 0.5f);
    // Volumes are held to 0 to 1: 3.0 becomes 1.0, and -1.0 below becomes 0.0. Both the stored
    // value and the mixer's must show it.
    audio->SetListenerVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->GetListenerVolume(), 1.0f);
    EXPECT_FLOAT_EQ(master(), 1.0f);
    audio->SetListenerVolume(-1.0f);
    EXPECT_FLOAT_EQ(master(), 0.0f);

    auto source = audio->CreateSource();
    const int voice = static_cast<SdlAudioSource&>(*source).GetChannel();
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->WithMixer([&](const SdlAudioMixer& m) { return m.GetVolume(voice); }), 0.25f);
    source->SetVolume(7.0f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
}

TEST_F(SdlAudioServiceTest, AFailingDriverFallsBackToTheDummyOne) {
    // Replaces the driver chosen in SetUp, so it has to be set before OpenDevice.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    auto audio = std::make_unique<SdlAudioService>(log);
    audio->OpenDevice();
    EXPECT_EQ(audio->GetDriverName(), "dummy");
    EXPECT_TRUE(log.HasLogged("audio: no sound device"));
    // Nobody hears the dummy driver: no device thread wakes for its silence.
    EXPECT_FALSE(audio->IsOpen());
    // The driver is reported as "dummy" although SDL's audio subsystem is not running at all.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// One clip is loaded before the device opens and one after, because decoding could happen at
// either moment and must be skipped at both.
TEST_F(SdlAudioServiceTest, TheDummyDriverDecodesNothingYetSoundsLastTheirLength) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    auto audio = std::make_unique<SdlAudioService>(log);
    const AudioClip* early = audio->LoadClip(folder.Path() + "/tone.wav");
    audio->OpenDevice();
    ASSERT_EQ(audio->GetDriverName(), "dummy");
    WriteTone(folder.Path() + "/late.wav", 0.3);
    const AudioClip* late = audio->LoadClip(folder.Path() + "/late.wav");
    ASSERT_NE(late, nullptr);
    for (const AudioClip* clip : {early, late}) {
        EXPECT_FALSE(static_cast<const SdlAudioClip*>(clip)->HasSamples());
        EXPECT_NEAR(clip->GetLength(), 0.3, 0.001);
    }

    auto voice = audio->CreateSource();
    // A source gets a channel number here too, so callers need no special case for silence.
    ASSERT_GE(static_cast<SdlAudioSource&>(*voice).GetChannel(), 0);
    voice->SetClip(late);
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    const Uint64 start = SDL_GetTicks64();
    while (voice->IsPlaying() && SDL_GetTicks64() - start < 3000) SDL_Delay(20);
    EXPECT_FALSE(voice->IsPlaying());
    // The clock is read only after Play, so the measured time can fall a little short of the
    // tone's 300 ms; 250 leaves room for that and still catches a sound that ends at once.
    EXPECT_GE(SDL_GetTicks64() - start, 250u);  // not over before the clip's length
}

TEST_F(SdlAudioServiceTest, ADamagedWaveIsLoggedAndPlaysSilently) {
    // Headers that pass the length check and name samples SDL cannot read.
    struct Case {
        std::string name;
        testing::WaveFormat format;
    };
    // Each row changes only the fields it names and leaves the rest of the format at its defaults.
    const std::vector<Case> cases = {{"unknown-encoding", {.encoding = 0x1234}},
                                     {"odd-bits", {.bits = 13}},
                                     {"adpcm-without-its-fields", {.encoding = 0x11, .bits = 4}}};
    // The same samples go into each file, so the header is the only thing that differs.
    const std::vector<std::int16_t> samples(4410, 5000);
    auto audio = std::make_unique<SdlAudioService>(log);
    auto voice = audio->CreateSource();
    // Read before the device opens and used after it, so this also relies on opening not
    // renumbering the channels.
    const int mixerVoice = static_cast<SdlAudioSource&>(*voice).GetChannel();
    std::vector<const AudioClip*> damaged;
    for (const Case& c : cases) {
        testing::WriteWave(folder.Path() + "/" + c.name + ".wav", samples, c.format);
        damaged.push_back(audio->LoadClip(folder.Path() + "/" + c.name + ".wav"));
        // Loading succeeds even for these files: the length comes from the header, and the samples
        // are not decoded until the device opens.
        ASSERT_NE(damaged.back(), nullptr) << c.name;
    }
    // The damaged samples are first decoded here, which is why the log is checked only afterwards.
    audio->OpenDevice();
    // Clips that cannot be decoded must not push the service onto the dummy driver, where the
    // mixer check below would prove nothing.
    ASSERT_EQ(audio->GetDriverName(), "disk");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(log.HasLogged("audio: cannot decode " + folder.Path() + "/" + cases[i].name + ".wav"));
        EXPECT_FALSE(static_cast<const SdlAudioClip*>(damaged[i])->HasSamples());
        // One source goes through all the clips with no Stop between them.
        voice->SetClip(damaged[i]);
        voice->Play();
        EXPECT_TRUE(voice->IsPlaying());  // keeps time by its length, heard by nobody
        EXPECT_FALSE(audio->WithMixer([&](const SdlAudioMixer& m) { return m.IsPlaying(mixerVoice); }));
    }
}

struct OrientationCase {
    ScreenOrientation wanted;
    // The window before the request, then the desktop's room for it; a limit of 0 means none.
    int width, height, maxWidth, maxHeight;
    int expectWidth, expectHeight;
};

class OrientationSizeTest : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationSizeTest, SwapsSidesWhenTheShapeIsWrongAndFitsTheDesktop) {
    const OrientationCase& c = GetParam();
    int w = c.width;
    int h = c.height;
    // Width and height are passed by reference and overwritten with the result.
    SdlScreenService::SizeForOrientation(c.wanted, w, h, c.maxWidth, c.maxHeight);
    EXPECT_EQ(w, c.expectWidth);
    EXPECT_EQ(h, c.expectHeight);
}

// Sides are swapped only when the shape does not match, then shrunk together if they do not fit.
// For 1280x720 to portrait in 1920x1040, the swap gives 720x1280; 1280 is too tall, so both are
// scaled by 1040/1280 = 0.8125, giving 585x1040. With 1400 of height, 720x1280 fits and stays.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OrientationSizeTest,
    ::testing::Values(OrientationCase{ScreenOrientation::Portrait, 1280, 720, 0, 0, 720, 1280},
                      OrientationCase{ScreenOrientation::Portrait, 720, 1280, 0, 0, 720, 1280},
                      OrientationCase{ScreenOrientation::LandscapeLeft, 720, 1280, 0, 0, 1280, 720},
                      OrientationCase{ScreenOrientation::LandscapeRight, 1280, 720, 0, 0, 1280, 720},
                      OrientationCase{ScreenOrientation::PortraitUpsideDown, 1280, 720, 1920, 1040, 585, 1040},
                      OrientationCase{ScreenOrientation::Portrait, 1280, 720, 1920, 1400, 720, 1280}));

// A turn and the turn back: the window comes back at the size it had, even
// when the desktop made the turned window smaller, unless it was resized
// in between (then the shape is simply swapped again).
TEST(WindowTurn, TurningBackRestoresTheSizeTheWindowHad) {
    struct Step {
        ScreenOrientation wanted;
        int width, height;  // the window before the turn
        int expectWidth, expectHeight;
    };
    // On a 1920x1400 desktop, 1600x900 turned to portrait is 900x1600, scaled by 0.875 to
    // 787x1400. Swapping that back would give only 1400x787, so the remembered 1600x900 has to be
    // used. In the resized case the window is 700x1200 instead of 787x1400, the memory no longer
    // applies, and the answer is a plain swap to 1200x700.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"fitted on the way there",
         {{ScreenOrientation::Portrait, 1600, 900, 787, 1400}, {ScreenOrientation::LandscapeLeft, 787, 1400, 1600, 900}}},
        {"twice there and back",
         {{ScreenOrientation::Portrait, 1366, 768, 768, 1366},
          {ScreenOrientation::LandscapeLeft, 768, 1366, 1366, 768},
          {ScreenOrientation::Portrait, 1366, 768, 768, 1366},
          {ScreenOrientation::LandscapeLeft, 768, 1366, 1366, 768}}},
        {"resized by the player while turned",
         {{ScreenOrientation::Portrait, 1600, 900, 787, 1400}, {ScreenOrientation::LandscapeLeft, 700, 1200, 1200, 700}}},
        {"a portrait window turned to landscape and back",
         {{ScreenOrientation::LandscapeLeft, 720, 1280, 1280, 720}, {ScreenOrientation::Portrait, 1280, 720, 720, 1280}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty for each case and is handed from step to step: it is the only way the
        // second turn can know the size before the first.
        std::optional<SdlScreenService::WindowTurn> last;
        for (const Step& step : c.steps) {
            int w = step.width, h = step.height;
            SdlScreenService::SizeForTurn(step.wanted, w, h, 1920, 1400, last);
            EXPECT_EQ(w, step.expectWidth);
            EXPECT_EQ(h, step.expectHeight);
        }
    }
}

TEST(SdlScreenServiceTest, OffscreenOrientationRequestsTurnTheSurfaceBetweenFrames) {
    testing::Offscreen screen(1280, 720);
    SdlScreenService service(*screen.display);
    // With no request made yet, the orientation is read from the shape: 1280 wide by 720 high
    // counts as LandscapeLeft.
    EXPECT_EQ(service.GetOrientation(), ScreenOrientation::LandscapeLeft);
    // Whoever caches things made with the renderer compares this number, so it has to change when
    // the surface is turned.
    const int generation = screen.display->GetRendererGeneration();

    service.RequestOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(service.GetWidth(), 1280);  // nothing changes inside a frame
    // Refresh applies the waiting request and returns true only when something changed, as the
    // AutoRotation request below shows by returning false.
    EXPECT_TRUE(service.Refresh());
    EXPECT_EQ(service.GetWidth(), 720);
    EXPECT_EQ(service.GetHeight(), 1280);
    EXPECT_EQ(service.GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_NE(screen.display->GetRendererGeneration(), generation);
    // An offscreen surface has no notch or bars, so the safe area is the whole of it, at the
    // turned size.
    EXPECT_EQ(service.GetSafeArea(), (PixelRect{0, 0, 720, 1280}));

    service.RequestOrientation(ScreenOrientation::AutoRotation);  // no sensor: stays as it is
    EXPECT_FALSE(service.Refresh());
    service.RequestOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(service.Refresh());
    EXPECT_EQ(service.GetWidth(), 1280);
    EXPECT_EQ(service.GetHeight(), 720);
    EXPECT_GT(service.GetDpi(), 0.0f);  // the fallback: SDL cannot ask an offscreen surface
}

}  // namespace
}  // namespace pawpath::platform
