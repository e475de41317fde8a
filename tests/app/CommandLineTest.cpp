// The program's command line: every option read right, and every mistake
// refused with a message (the program turns it into exit status 2).
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace pawpath {
namespace {

// Mixes "--name value" with "--name=value" in one call, so a value read in one form must not
// disturb the option after it. The seed is the largest 64-bit unsigned number: a parser going
// through a signed integer or a double would lose it.
TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const CommandLineResult r = CommandLine::Parse({"--headless", "--seconds", "2.5", "--screenshot=out.png",
                                                    "--size", "720x1280", "--data-dir=/tmp/d", "--seed", "18446744073709551615",
                                                    "--level=37", "--lang", "vi", "--log-cells", "--no-ads",
                                                    "--renderer", "software"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    // The fallback differs from the expected value, so an option left unset fails the check
    // instead of passing by chance.
    EXPECT_DOUBLE_EQ(r.options.seconds.value_or(-1), 2.5);
    EXPECT_EQ(r.options.screenshotPath, "out.png");
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed.value_or(0), 18446744073709551615ULL);
    EXPECT_EQ(r.options.level, 37);
    EXPECT_EQ(r.options.language, "vi");
    EXPECT_TRUE(r.options.logCells);
    EXPECT_TRUE(r.options.noAds);
    EXPECT_EQ(r.options.renderer, "software");
}

// With no arguments parsing succeeds. Seconds and seed stay empty rather than zero, so a caller
// can tell "not given" from a given 0.
TEST(CommandLineTest, DefaultsAreAWindowOfTheGamesOwnSize) {
    const CommandLineResult r = CommandLine::Parse({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.seconds.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    EXPECT_EQ(r.options.level, 1);
    EXPECT_EQ(r.options.language, "");
    EXPECT_FALSE(r.options.logCells);
}

// One refused command line, with a fragment of the message it must produce. The fragment is looked
// for anywhere in the error, so the wording around it may change freely.
struct BadCase {
    std::vector<std::string> args;
    const char* message;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrorTest, RefusesWithAMessage) {
    const CommandLineResult r = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// The numeric cases sit just past what is allowed or in forms a lenient reader would accept. "nan"
// and "inf" are valid to the standard float parsers, and "1s" would pass if trailing text were
// ignored. The seed of twenty nines exceeds the 64-bit maximum of 18446744073709551615, so it must
// be refused, not wrapped or clamped. The level ranges fail in four ways: 0-3 starts below 1,
// 5-151 ends above 150, 9-3 runs backwards and 1- has no end.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineErrorTest,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option"}, BadCase{{"-x"}, "unknown option"},
                      BadCase{{"--seconds"}, "needs a value"}, BadCase{{"--seconds", "nan"}, "number"},
                      BadCase{{"--seconds", "inf"}, "number"}, BadCase{{"--seconds", "1s"}, "number"},
                      BadCase{{"--size", "15x720"}, "WIDTHxHEIGHT"}, BadCase{{"--size", "1280x9000"}, "WIDTHxHEIGHT"},
                      BadCase{{"--size", "x720"}, "WIDTHxHEIGHT"}, BadCase{{"--size", "1280x"}, "WIDTHxHEIGHT"},
                      BadCase{{"--seed", ""}, "whole number"}, BadCase{{"--seed", "99999999999999999999"}, "whole number"},
                      BadCase{{"--data-dir="}, "folder"}, BadCase{{"--version=2"}, "takes no value"},
                      BadCase{{"--level", "0"}, "level number"}, BadCase{{"--level", "-3"}, "level number"},
                      BadCase{{"--lang", "fr"}, "vi or en"}, BadCase{{"--lang=VI"}, "vi or en"},
                      BadCase{{"--level", "two"}, "level number"},
                      BadCase{{"--renderer", "vulkan"}, "auto, software or gl"},
                      BadCase{{"--levels", "0-3"}, "1 <= A <= B <= 150"}, BadCase{{"--levels", "5-151"}, "1 <= A <= B <= 150"},
                      BadCase{{"--levels", "9-3"}, "1 <= A <= B <= 150"}, BadCase{{"--levels", "1-"}, "1 <= A <= B <= 150"},
                      BadCase{{"--levels", "3-9", "--level", "4"}, "cannot both be given"},
                      // The next option is never taken for a forgotten value.
                      BadCase{{"--data-dir", "--headless"}, "'--headless' is an option"},
                      BadCase{{"--screenshot", "--seconds", "1"}, "'--seconds' is an option"}));

// A single level is stored as a range whose two ends are equal, so 150 gives first 150 and last
// 150. Giving levels switches auto-play on, but auto-play alone leaves levelsGiven false, which
// keeps the two requests apart.
TEST(CommandLineTest, LevelsAreARangeOrOneLevelAndTurnTheAutoPlayOn) {
    const CommandLineResult range = CommandLine::Parse({"--headless", "--levels", "3-14"});
    ASSERT_TRUE(range.Ok()) << range.error;
    EXPECT_TRUE(range.options.levelsGiven);
    EXPECT_TRUE(range.options.autoplay);
    EXPECT_EQ(range.options.firstLevel, 3);
    EXPECT_EQ(range.options.lastLevel, 14);
    const CommandLineResult one = CommandLine::Parse({"--levels=150"});
    ASSERT_TRUE(one.Ok()) << one.error;
    EXPECT_EQ(one.options.firstLevel, 150);
    EXPECT_EQ(one.options.lastLevel, 150);
    const CommandLineResult plain = CommandLine::Parse({"--autoplay"});
    ASSERT_TRUE(plain.Ok()) << plain.error;
    EXPECT_TRUE(plain.options.autoplay);
    EXPECT_FALSE(plain.options.levelsGiven);
}

// After an equals sign the text is taken as it stands, even "--odd". In the separate form two
// leading dashes mark an option, while a single dash does not: "-0" still reaches --seconds as a
// number.
TEST(CommandLineTest, AValueThatLooksLikeAnOptionNeedsTheEqualsForm) {
    const CommandLineResult r = CommandLine::Parse({"--data-dir=--odd", "--seconds", "-0"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, "--odd");
}

// Searches the help text for each name, so layout and wording can change without touching this
// test. An option added to this list is checked from then on, and a failure prints the name that
// was not found.
TEST(CommandLineTest, HelpNamesEveryOption) {
    const std::string help = CommandLine::HelpText("pawpath");
    for (const char* option : {"--help", "--version", "--headless", "--seconds", "--screenshot", "--size", "--data-dir",
                               "--seed", "--level", "--log-cells", "--no-ads", "--renderer", "--autoplay", "--levels"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace pawpath
