#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pawpath {

namespace {

bool ParseDouble(const std::string& text, double& out) {
    // std::from_chars for double is in libstdc++ 12, and unlike strtod it
    // ignores the locale, so "0.5" means the same everywhere.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

template <typename T>
bool ParseInteger(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) return false;
    // A texture or surface larger than this is refused by the renderers anyway.
    constexpr int kLimit = 8192;
    if (w < 16 || h < 16 || w > kLimit || h > kLimit) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineResult result;
    ProgramOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        // Fetches the option's value from "--name=value" or the next word.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = "option " + name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto noValue = [&] {
            if (inlineValue) result.error = "option " + name + " takes no value";
            return !inlineValue;
        };

        std::string v;
        if (name == "--help" || name == "-h") {
            if (!noValue()) return result;
            o.showHelp = true;
        } else if (name == "--version") {
            if (!noValue()) return result;
            o.showVersion = true;
        } else if (name == "--headless") {
            if (!noValue()) return result;
            o.headless = true;
        } else if (name == "--seconds") {
            if (!value(v)) return result;
            double s = 0.0;
            if (!ParseDouble(v, s) || s < 0.0) {
                result.error = "--seconds wants a number of seconds, not '" + v + "'";
                return result;
            }
            o.seconds = s;
        } else if (name == "--screenshot") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--screenshot wants a file name";
                return result;
            }
            o.screenshotPath = v;
        } else if (name == "--size") {
            if (!value(v)) return result;
            if (!ParseSize(v, o.width, o.height)) {
                result.error = "--size wants WIDTHxHEIGHT between 16 and 8192, not '" + v + "'";
                return result;
            }
        } else if (name == "--data-dir") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--data-dir wants a folder";
                return result;
            }
            o.dataDir = v;
        } else if (name == "--seed") {
            if (!value(v)) return result;
            std::uint64_t seed = 0;
            if (!ParseInteger(v, seed)) {
                result.error = "--seed wants a whole number, not '" + v + "'";
                return result;
            }
            o.seed = seed;
        } else if (name == "--level") {
            if (!value(v)) return result;
            std::uint64_t level = 0;
            if (!ParseInteger(v, level) || level < 1 || level > 9999) {
                result.error = "--level wants a level number from 1, not '" + v + "'";
                return result;
            }
            o.level = static_cast<int>(level);
        } else if (name == "--renderer") {
            if (!value(v)) return result;
            if (v != "auto" && v != "software" && v != "gl") {
                result.error = "--renderer wants auto, software or gl, not '" + v + "'";
                return result;
            }
            o.renderer = v;
        } else if (name == "--demo") {
            if (!noValue()) return result;
            o.demo = true;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

std::string CommandLine::HelpText(const std::string& programName) {
    return "Usage: " + programName + " [options]\n"
           "\n"
           "Pawpath, a tile-matching puzzle: join two equal animals with a path of\n"
           "at most three straight lines.\n"
           "\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "  --headless           run without a window, drawing offscreen, as fast as\n"
           "                       the machine allows with a fixed frame step\n"
           "  --seconds S          quit after S seconds of game time (unpaused clock)\n"
           "  --screenshot FILE    write the last frame to FILE (PNG) when the run ends\n"
           "  --size WxH           window or offscreen size in pixels (default 1280x720)\n"
           "  --data-dir DIR       keep settings and saved games in DIR\n"
           "                       (default: the user's data folder for the game)\n"
           "  --seed N             seed the random numbers so a run can be repeated\n"
           "  --level L            start playing level L (default 1)\n"
           "  --renderer R         the window's renderer: auto (GL unless GL runs on the\n"
           "                       processor), software or gl (default auto)\n"
           "  --demo               show the art and sound check instead of the game\n"
           "\n"
           "Keys: H asks for a hint, Escape is the back key.\n"
           "\n"
           "Exit codes: 0 on success, 1 when the platform could not start, 2 for a\n"
           "command line it did not understand.\n";
}

}  // namespace pawpath
