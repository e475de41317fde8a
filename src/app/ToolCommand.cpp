/*
 * Runs the artwork tools and the board solver in place of the game, and turns their outcome into
 * an exit code: 0 when done, 1 when a tool failed, 2 for a command line it did not understand. Run
 * reads the arguments into a ToolArgs, checks it and picks the tool by name. The two artwork tools
 * go through WithPlatform, which starts a headless platform for the length of one call. The solver
 * starts no platform: it builds a scene for each board, deals from the seed and searches that
 * board.
 */
#include "app/ToolCommand.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "app/CommandLine.h"
#include "authoring/AuthoringOutput.h"
#include "authoring/CreateGradienImage.h"
#include "authoring/ToolSplitSprite.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/FileBytes.h"
#include "platform/system/ImageService.h"
#include "rules/BoardSolver.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

namespace pawpath {

namespace {

constexpr int kUsage = 2;
constexpr int kFailed = 1;
constexpr std::uint64_t kDefaultBudget = 200000;

std::string Shown(const std::string& argument) { return CommandLine::Shown(argument); }

// The optionals keep an option that was not given apart from one given with its default value,
// which is how Solve chooses between one board and many. A non-empty error means the other fields
// may be half read and must not be used.
struct ToolArgs {
    std::string name;
    std::string dataDir;
    std::vector<std::string> words;  // the tool's own positional arguments
    std::optional<int> level;
    std::optional<std::uint64_t> seed;
    std::optional<std::array<int, 2>> levels;
    std::optional<std::array<std::uint64_t, 2>> seeds;
    std::uint64_t budget = kDefaultBudget;
    std::string error;
};

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A single number is a range of one: "7" gives 7 and 7. "3-5" is cut at the dash, "5-3" fails the
// order test, and "-3" fails on its empty first part. out may be partly written on failure.
template <typename T>
bool ParseRange(const std::string& text, std::array<T, 2>& out) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return ParseNumber(text, out[0]) && ParseNumber(text, out[1]);
    return ParseNumber(text.substr(0, dash), out[0]) && ParseNumber(text.substr(dash + 1), out[1]) && out[0] <= out[1];
}

// Stops at the first error, which Run then prints. --tool may stand anywhere on the line, before
// or after the tool's own words.
ToolArgs Parse(const std::vector<std::string>& args) {
    ToolArgs t;
    for (std::size_t i = 0; i < args.size() && t.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        }
        // Can step i past the value it takes, so each option calls it once. With no value to give
        // it sets t.error, which also ends the loop.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            // "--level --data-dir x" is a forgotten value, not a level named
            // like an option; the = form still allows one.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) return args[++i];
            t.error = "option " + Shown(name) + " needs a value";
            if (i + 1 < args.size()) t.error += ", and '" + Shown(args[i + 1]) + "' is an option";
            return std::nullopt;
        };
        if (name == "--tool") {
            if (const auto v = value()) t.name = *v;
        } else if (name == "--data-dir") {
            if (const auto v = value()) t.dataDir = *v;
        } else if (name == "--level") {
            int level = 0;
            // When value() has nothing, its own error stands and this message is not written over
            // it. level then stays 0, but with an error set Run never gets to use it.
            if (const auto v = value(); v && (!ParseNumber(*v, level) || level < 1 || level > 150)) {
                t.error = "--level wants a level from 1 to 150, not '" + Shown(*v) + "'";
            }
            t.level = level;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (const auto v = value(); v && !ParseNumber(*v, seed)) t.error = "--seed wants a whole number, not '" + Shown(*v) + "'";
            t.seed = seed;
        } else if (name == "--levels") {
            std::array<int, 2> range{};
            if (const auto v = value(); v && (!ParseRange(*v, range) || range[0] < 1 || range[1] > 150)) {
                t.error = "--levels wants A-B within 1 to 150, not '" + Shown(*v) + "'";
            }
            t.levels = range;
        } else if (name == "--seeds") {
            std::array<std::uint64_t, 2> range{};
            if (const auto v = value(); v && !ParseRange(*v, range)) t.error = "--seeds wants A-B, not '" + Shown(*v) + "'";
            t.seeds = range;
        } else if (name == "--budget") {
            // Reads straight into t.budget, so the default stays when the option is absent.
            if (const auto v = value(); v && (!ParseNumber(*v, t.budget) || t.budget == 0)) {
                t.error = "--budget wants a number of boards above 0, not '" + Shown(*v) + "'";
            }
        } else if (name.rfind("--", 0) == 0) {
            t.error = "unknown option '" + Shown(name) + "' for a tool";
        } else {
            t.words.push_back(args[i]);
        }
    }
    if (t.error.empty() && t.name.empty()) t.error = "--tool wants a tool name: gradient, split-icons or solve";
    return t;
}

// "RRGGBBAA" or "RRGGBB" (opaque), with or without a leading '#'.
std::optional<platform::Color> ParseColour(std::string text) {
    // For "#ffcc00" the mark goes, the length of 6 adds "ff" for full opacity, and the pairs
    // become 255, 204, 0 and 255.
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() == 6) text += "ff";
    if (text.size() != 8) return std::nullopt;
    std::array<int, 4> bytes{};
    for (std::size_t k = 0; k < 4; ++k) {
        const char* from = text.data() + 2 * k;
        // Each pair must be used up to its last character: "fg" stops after the f and fails.
        auto [ptr, ec] = std::from_chars(from, from + 2, bytes[k], 16);
        if (ec != std::errc() || ptr != from + 2) return std::nullopt;
    }
    return platform::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Prints the error and the tools' help to stderr and returns the exit code, so a caller can end
// with its result.
int Usage(const std::string& error) {
    std::fprintf(stderr, "pawpath: %s\n%s", error.c_str(), ToolCommand::HelpText().c_str());
    return kUsage;
}

// The artwork tools need the platform's data folder and image service.
template <typename Body>
int WithPlatform(const ToolArgs& t, Body body) {
    platform::SdlPlatformConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 64;
    config.dataDir = t.dataDir;
    // platform has to outlive body, because the services and the output come from it. The body
    // must not keep them, as they end with this call.
    platform::SdlPlatform platform(config);
    if (!platform.Start()) return kFailed;
    const platform::Services services = platform.GetServices();
    const AuthoringOutput output(*services.images, *services.application);
    return body(services, output) ? 0 : kFailed;
}

// A folder, a named pipe or a missing file gives nothing and `why` says which.
std::optional<std::string> ReadFile(const std::string& path, std::string& why) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::FileBytes::Read(path, why);
    if (!bytes) return std::nullopt;
    // The string keeps the byte count, so zero bytes inside a PNG do not cut it short.
    return std::string(bytes->begin(), bytes->end());
}

// The arguments are checked before the platform starts, so a mistake in them ends with the usage
// text and paints nothing.
int Gradient(const ToolArgs& t) {
    if (t.words.size() != 4) return Usage("gradient wants W H TOPRGBA BOTTOMRGBA");
    CreateGradienImage tool;
    // Beyond this the picture would not be a panel but a memory hog.
    constexpr int kLimit = 8192;
    // Parsed before they are compared, and both limits are inclusive. At four bytes a pixel, 8192
    // x 8192 already takes 256 MiB.
    if (!ParseNumber(t.words[0], tool.width) || !ParseNumber(t.words[1], tool.height) || tool.width < 1 ||
        tool.height < 1 || tool.width > kLimit || tool.height > kLimit) {
        return Usage("gradient size '" + Shown(t.words[0]) + " " + Shown(t.words[1]) + "': two whole numbers from 1 to 8192");
    }
    const auto top = ParseColour(t.words[2]);
    const auto bottom = ParseColour(t.words[3]);
    if (!top || !bottom) return Usage("gradient colours are RRGGBBAA in hexadecimal, e.g. ffcc00ff");
    tool.topColor = *top;
    tool.bottomColor = *bottom;
    return WithPlatform(t, [&](const platform::Services&, const AuthoringOutput& output) { return tool.Run(output); });
}

// The wrong number of words is a usage error, but a file that cannot be read or understood is a
// failed run: the body logs one line and returns false, which becomes exit code 1. Both files are
// read before Split is called, so a bad list cuts no icons.
int SplitIcons(const ToolArgs& t) {
    if (t.words.size() != 2) return Usage("split-icons wants SHEET.png RECTS.json");
    return WithPlatform(t, [&](const platform::Services& services, const AuthoringOutput& output) {
        const std::string& sheetPath = t.words[0];
        const std::string& rectsPath = t.words[1];
        ToolSplitSprite tool;
        std::string why;
        const std::optional<std::string> sheetBytes = ReadFile(sheetPath, why);
        std::optional<platform::PixelImage> sheet;
        if (sheetBytes) {
            // A view of the string's own bytes, with no copy; sheetBytes has to live until the
            // decoding is done.
            const auto* data = reinterpret_cast<const std::uint8_t*>(sheetBytes->data());
            sheet = services.images->DecodePng(std::span<const std::uint8_t>(data, sheetBytes->size()));
        }
        if (!sheet) {
            // why is added only when the file itself could not be read, since a failed decode
            // gives no reason.
            output.Log("tool: cannot read the sheet " + sheetPath + " as PNG" + (sheetBytes ? "" : ": " + why));
            return false;
        }
        tool.alias = std::move(*sheet);
        const std::optional<std::string> rectsText = ReadFile(rectsPath, why);
        if (!rectsText) {
            output.Log("tool: cannot read the rectangle list " + rectsPath + ": " + why);
            return false;
        }
        std::string error;
        std::optional<std::vector<platform::Vector4>> rects = ToolSplitSprite::ReadRects(*rectsText, error);
        if (!rects) {
            output.Log("tool: " + rectsPath + ": " + error);
            return false;
        }
        tool.listTileIconRect = std::move(*rects);
        return tool.Split(output);
    });
}

// What Deal hands back once its scene is gone: the board's kinds and the movement type the solver
// must play it with.
struct DealtBoard {
    Grid<int> kinds;
    int type = 1;
};

// The board `pawpath --level L --seed N` deals: the same seed, the same
// scene built and its first frame, which makes the tiles (dealing a level-1
// board on the way) and starts the level. Pictures and sounds take no part
// in the deal, so plain stand-ins do.
DealtBoard Deal(int level, std::uint64_t seed, const GameAssets& assets) {
    platform::Scene scene;
    // Seeded before the scene is built, so that numbers drawn while building or in the first frame
    // come from this seed. Seeding later could give a different board from the game's.
    scene.random.Seed(seed);
    GameScene game = GameScene::Build(scene, assets, {}, level);
    scene.Step(0.0);
    return {BoardSolver::KindsOf(*game.typeAction), game.typeAction->checkType};
}

// Solves one board and prints its clearing order, or, as soon as --levels or --seeds is given,
// runs every pair of level and seed and prints totals. A stuck board is an answer, not a failure,
// so the exit code is 0 either way.
int Solve(const ToolArgs& t) {
    const GameAssets assets = GameAssetLoader::MakePlaceholders(nullptr);
    if (!t.levels && !t.seeds) {
        const int level = t.level.value_or(1);
        const std::uint64_t seed = t.seed.value_or(1);
        const DealtBoard board = Deal(level, seed, assets);
        BoardSolver solver(board.kinds, board.type);
        const BoardSolver::Result result = solver.Solve(t.budget);
        std::printf("level %d seed %llu movement %d: %s (%llu boards searched)\n", level,
                    static_cast<unsigned long long>(seed), board.type, BoardSolver::Name(result.verdict),
                    static_cast<unsigned long long>(result.nodes));
        for (std::size_t i = 0; i < result.order.size(); ++i) {
            std::printf("%3zu %s %s\n", i + 1, result.order[i].first.Print().c_str(),
                        result.order[i].second.Print().c_str());
        }
        return 0;
    }
    // A missing range falls back to the single option and then to 1: "--levels 1-10 --seed 4"
    // deals ten boards, all with seed 4.
    const std::array<int, 2> levels = t.levels.value_or(std::array<int, 2>{t.level.value_or(1), t.level.value_or(1)});
    const std::array<std::uint64_t, 2> seeds =
        t.seeds.value_or(std::array<std::uint64_t, 2>{t.seed.value_or(1), t.seed.value_or(1)});
    struct Tally {
        int boards = 0;
        std::array<int, 3> verdicts{};  // by Verdict
    };
    // Each board is counted twice, in slot 0 and in the slot of its movement type. A type
    // therefore has to lie in 1 to 7; a larger one would index past the array.
    std::array<Tally, 8> byType{};  // [0] all types
    const auto started = std::chrono::steady_clock::now();
    for (int level = levels[0]; level <= levels[1]; ++level) {
        for (std::uint64_t seed = seeds[0]; seed <= seeds[1]; ++seed) {
            const DealtBoard board = Deal(level, seed, assets);
            const BoardSolver::Result result = BoardSolver(board.kinds, board.type).Solve(t.budget);
            std::printf("level %d seed %llu movement %d: %s (%llu boards searched)\n", level,
                        static_cast<unsigned long long>(seed), board.type, BoardSolver::Name(result.verdict),
                        static_cast<unsigned long long>(result.nodes));
            for (const int k : {0, board.type}) {
                ++byType[static_cast<std::size_t>(k)].boards;
                ++byType[static_cast<std::size_t>(k)].verdicts[static_cast<std::size_t>(result.verdict)];
            }
            // Without the break, ++seed on the largest number wraps to 0 and the loop condition
            // holds for good.
            if (seed == seeds[1]) break;  // the last seed of the range may be the largest number there is
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto line = [](const char* what, const Tally& tally) {
        const auto share = [&](BoardSolver::Verdict v) {
            const int n = tally.verdicts[static_cast<std::size_t>(v)];
            // 100.0 makes the division a floating one: 3 of 8 gives 37.5. With no boards the share
            // is 0 instead of a division by zero.
            return std::make_pair(n, tally.boards ? 100.0 * n / tally.boards : 0.0);
        };
        const auto [clear, clearShare] = share(BoardSolver::Verdict::Clearable);
        const auto [stuck, stuckShare] = share(BoardSolver::Verdict::Stuck);
        const auto [unknown, unknownShare] = share(BoardSolver::Verdict::Unknown);
        std::printf("%s: %d boards, clearable %d (%.1f%%), stuck %d (%.1f%%), unknown %d (%.1f%%)\n", what,
                    tally.boards, clear, clearShare, stuck, stuckShare, unknown, unknownShare);
    };
    line("all", byType[0]);
    for (int type = 1; type <= 7; ++type) {
        if (byType[static_cast<std::size_t>(type)].boards == 0) continue;
        const std::string what = "movement " + std::to_string(type);
        line(what.c_str(), byType[static_cast<std::size_t>(type)]);
    }
    std::printf("searched in %.1f s with a budget of %llu boards each\n", seconds,
                static_cast<unsigned long long>(t.budget));
    return 0;
}

}  // namespace

// Looks through the whole line, so --tool counts wherever it stands. CommandLine::Parse has no
// such option, so this has to be asked first.
bool ToolCommand::Wants(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--tool" || a.rfind("--tool=", 0) == 0) return true;
    }
    return false;
}

std::string ToolCommand::HelpText() {
    return "Tools:\n"
           "  --tool gradient W H TOPRGBA BOTTOMRGBA\n"
           "                       paint a vertical gradient into Panel.png in the data folder\n"
           "  --tool split-icons SHEET.png RECTS.json\n"
           "                       cut 60 square icons into Icons/0.png ... Icons/59.png; RECTS.json\n"
           "                       is an array of [x, y, side, unused], x and y the lower-left corner\n"
           "  --tool solve --level L --seed N [--budget B]\n"
           "                       can the board dealt for level L with seed N be cleared without a\n"
           "                       reshuffle? Prints a clearing order when it can\n"
           "  --tool solve --levels A-B --seeds C-D [--budget B]\n"
           "                       the same for many boards, one line each, and the totals\n"
           "  --data-dir DIR       where the artwork tools write\n";
}

int ToolCommand::Run(const std::vector<std::string>& args) {
    const ToolArgs t = Parse(args);
    if (!t.error.empty()) return Usage(t.error);
    // The artwork tools count their words themselves; these two take none.
    if ((t.name == "help" || t.name == "solve") && !t.words.empty()) {
        return Usage(t.name + " takes options only, not '" + Shown(t.words[0]) + "'");
    }
    if (t.name == "help") {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    // A tool reads files a user names; whatever they hold, it ends with a
    // line that says why, never with an abort.
    try {
        if (t.name == "gradient") return Gradient(t);
        if (t.name == "split-icons") return SplitIcons(t);
        if (t.name == "solve") return Solve(t);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawpath: tool %s failed: %s\n", t.name.c_str(), e.what());
        return kFailed;
    }
    return Usage("unknown tool '" + Shown(t.name) + "'");
}

}  // namespace pawpath
