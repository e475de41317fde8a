/*
 * Reads the program's arguments into a ProgramOptions and builds the help text from the same table
 * of options. Parse goes through the arguments from left to right, looks each name up in kOptions,
 * works out where its value comes from and passes it to the row's apply function, which checks it
 * and fills in the options. The first problem stops the walk and goes back to the caller as text
 * in the result; nothing is printed here. The number helpers read a whole text or refuse it, so
 * trailing characters are an error.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

namespace pawpath {

namespace {

// Succeeds only when the number is the whole text: "2.5" passes, "2.5s" stops before the end and
// fails. The words inf and nan also parse as doubles, so isfinite turns them away. out may already
// be written when this returns false, so callers pass a local.
bool ParseDouble(const std::string& text, double& out) {
    // std::from_chars for double is in libstdc++ 12, and unlike strtod it
    // ignores the locale, so "0.5" means the same everywhere.
#if defined(__cpp_lib_to_chars)
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
#else
    // The browser build's C++ library has no from_chars for double; a stream
    // on the classic locale reads the same numbers, whole text or nothing.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> out;
    // The stream is tested before peek, because peek on a stream that has already reached its end
    // sets the fail bit. Reading "0.5" leaves the stream at its end but not failed, so the test
    // passes.
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
#endif
}

// A leading space or plus fails, and so does a number that T cannot hold: "-1" is refused for an
// unsigned T, and a value past the range comes back as an error rather than wrapped.
template <typename T>
bool ParseInteger(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Cuts at the first x of either case, so "800x600" gives 800 and 600, while "800x600x2" fails
// because "600x2" is not a whole number. width and height are written only after both parts pass,
// so a refused size leaves the caller's values as they were.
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


// One row per option: its name, the value it takes (none for a switch), its
// help lines, and what it does with its value. The parser and the help text
// are both made from this table, so an option is added in one place.
struct Option {
    const char* name;
    const char* valueName;  // nullptr: a switch
    const char* help;       // '\n' starts a new help line
    // Empty when the value was taken, else what is wrong with it.
    std::string (*apply)(ProgramOptions& o, const std::string& value);
};

// The help row has to stay first, because FindOption answers -h with row 0. The order of the rows
// is also the order of the help text. The lambdas capture nothing, which is what lets them convert
// to the plain function pointer in apply. A refused value leaves the options untouched.
const Option kOptions[] = {
    {"--help", nullptr, "show this text and exit",
     [](ProgramOptions& o, const std::string&) { o.showHelp = true; return std::string(); }},
    {"--version", nullptr, "show the version and exit",
     [](ProgramOptions& o, const std::string&) { o.showVersion = true; return std::string(); }},
    {"--headless", nullptr, "run without a window, drawing offscreen, as fast as\nthe machine allows with a fixed frame step",
     [](ProgramOptions& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--seconds", "S", "quit after S seconds of game time (unpaused clock)",
     [](ProgramOptions& o, const std::string& v) {
         double s = 0.0;
         if (!ParseDouble(v, s) || s < 0.0) return "--seconds wants a number of seconds, not '" + CommandLine::Shown(v) + "'";
         o.seconds = s;
         return std::string();
     }},
    {"--screenshot", "FILE", "write the last frame to FILE (PNG) when the run ends",
     [](ProgramOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot wants a file name");
         o.screenshotPath = v;
         return std::string();
     }},
    {"--size", "WxH", "window or offscreen size in pixels (default 1280x720)",
     [](ProgramOptions& o, const std::string& v) {
         if (!ParseSize(v, o.width, o.height)) return "--size wants WIDTHxHEIGHT between 16 and 8192, not '" + CommandLine::Shown(v) + "'";
         return std::string();
     }},
    {"--data-dir", "DIR", "keep settings and saved games in DIR\n(default: the user's data folder for the game)",
     [](ProgramOptions& o, const std::string& v) {
         // An empty dataDir stands for the platform's own folder, so "--data-dir=" would pass for
         // an option that was not given.
         if (v.empty()) return std::string("--data-dir wants a folder");
         o.dataDir = v;
         return std::string();
     }},
    {"--seed", "N", "seed the random numbers so a run can be repeated",
     [](ProgramOptions& o, const std::string& v) {
         std::uint64_t seed = 0;
         if (!ParseInteger(v, seed)) return "--seed wants a whole number, not '" + CommandLine::Shown(v) + "'";
         o.seed = seed;
         return std::string();
     }},
    {"--level", "L", "start playing level L at once (without it the game starts\nat the level select screen, or continues the saved game)",
     [](ProgramOptions& o, const std::string& v) {
         std::uint64_t level = 0;
         // The number is read as 64 bits and checked before the cast, so the cast to int below
         // cannot lose digits.
         if (!ParseInteger(v, level) || level < 1 || level > 9999) return "--level wants a level number from 1, not '" + CommandLine::Shown(v) + "'";
         o.level = static_cast<int>(level);
         o.levelGiven = true;
         return std::string();
     }},
    {"--autoplay", nullptr, "the game plays itself from the first level it starts;\nin play the back key switches it off and on",
     [](ProgramOptions& o, const std::string&) { o.autoplay = true; return std::string(); }},
    {"--levels", "A-B", "auto-play levels A to B (1 to 150), print one line per\nlevel and a total, then quit (implies --autoplay)",
     [](ProgramOptions& o, const std::string& v) {
         const auto dash = v.find('-');
         int first = 0;
         int last = 0;
         bool parsed = false;
         if (dash == std::string::npos) {
             parsed = ParseInteger(v, first);
             last = first;
         } else {
             // Cut at the first dash, so "3-5-7" fails on "5-7", and "-5" fails on its empty first
             // part.
             parsed = ParseInteger(v.substr(0, dash), first) && ParseInteger(v.substr(dash + 1), last);
         }
         if (!parsed || first < 1 || last > 150 || first > last) {
             return "--levels wants A-B with 1 <= A <= B <= 150, not '" + CommandLine::Shown(v) + "'";
         }
         o.firstLevel = first;
         o.lastLevel = last;
         o.levelsGiven = true;
         o.autoplay = true;
         return std::string();
     }},
    {"--level-seconds", "S", "give every level S seconds, to try the end of a level",
     [](ProgramOptions& o, const std::string& v) {
         std::uint64_t limit = 0;
         // The lower bound of 1 matters beyond the message: levelSeconds counts only when above 0,
         // so a 0 would read as no limit given.
         if (!ParseInteger(v, limit) || limit < 1 || limit > 100000) {
             return "--level-seconds wants a whole number of seconds from 1, not '" + CommandLine::Shown(v) + "'";
         }
         o.levelSeconds = static_cast<double>(limit);
         return std::string();
     }},
    {"--lang", "vi|en", "show the game in Vietnamese or English whatever the\nsystem language (default: PAWPATH_LANG, else the system's)",
     [](ProgramOptions& o, const std::string& v) {
         if (!CommandLine::IsLanguage(v)) return "--lang wants vi or en, not '" + CommandLine::Shown(v) + "'";
         o.language = v;
         return std::string();
     }},
    {"--log-cells", nullptr, "log where each cell and the turn button show on the\nscreen and which cell is selected (for scripts that click)",
     [](ProgramOptions& o, const std::string&) { o.logCells = true; return std::string(); }},
    {"--log-layout", nullptr, "log, whenever a screen's layout changes, one line per\ncontrol shown (layout SCREEN NAME X Y W H, window pixels)\nand per text (text SCREEN NAME X Y W H INKW INKH)",
     [](ProgramOptions& o, const std::string&) { o.logLayout = true; return std::string(); }},
    {"--no-ads", nullptr, "play with an ad network that never fills: no ad shows",
     [](ProgramOptions& o, const std::string&) { o.noAds = true; return std::string(); }},
    {"--portrait", nullptr, "turn the game to portrait once it has started, as the\nHUD's orientation button (or the O key) does",
     [](ProgramOptions& o, const std::string&) { o.portrait = true; return std::string(); }},
    {"--renderer", "R", "the window's renderer: auto (GL, unless GL runs on the\nprocessor), software or gl (default auto)",
     [](ProgramOptions& o, const std::string& v) {
         if (v != "auto" && v != "software" && v != "gl") return "--renderer wants auto, software or gl, not '" + CommandLine::Shown(v) + "'";
         o.renderer = v;
         return std::string();
     }},
};

// Names match exactly, with no shortened forms. The result points into the static table, so it
// stays valid, and null means an unknown option.
const Option* FindOption(const std::string& name) {
    if (name == "-h") return &kOptions[0];
    for (const Option& option : kOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

// On an error the options hold whatever was read before it, so a caller checks Ok first. An option
// given twice is applied twice and the later value stays: "--seed 1 --seed 2" runs with 2.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only a name with two dashes is split, and at the first equals sign, so "--data-dir=a=b"
        // gives the value "a=b". The optional keeps an empty value, as in "--data-dir=", apart
        // from no value at all.
        if (arg.rfind("--", 0) == 0) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        const Option* option = FindOption(name);
        if (!option) {
            result.error = "unknown option '" + Shown(arg) + "'";
            return result;
        }
        std::string value;
        if (!option->valueName) {
            if (inlineValue) {
                result.error = "option " + Shown(name) + " takes no value";
                return result;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 >= args.size()) {
            result.error = "option " + Shown(name) + " needs a value";
            return result;
        } else if (args[i + 1].rfind("--", 0) == 0) {
            // "--data-dir --headless" is a forgotten value far more often than
            // a folder named like an option; the = form still allows one.
            result.error = "option " + Shown(name) + " needs a value, and '" + Shown(args[i + 1]) +
                           "' is an option (write " + Shown(name + "=" + args[i + 1]) + " if that is the value)";
            return result;
        } else {
            // Stepping i takes the value out of the walk, or the next round would look it up as an
            // option. A single dash does not stop a value here: "--seconds -1" reaches apply,
            // which refuses it with its own message.
            value = args[++i];
        }
        result.error = option->apply(result.options, value);
        if (!result.Ok()) return result;
    }
    // Checked after the walk so that the order of the two options makes no difference.
    if (result.options.levelGiven && result.options.levelsGiven) {
        result.error = "--level and --levels cannot both be given: --levels starts at its first level";
    }
    return result;
}

std::string CommandLine::Shown(const std::string& argument) {
    constexpr std::size_t kLongest = 60;
    if (argument.size() <= kLongest) return argument;
    // argument[cut] is the first byte left out. When a two-byte letter begins at byte 59, byte 60
    // is its second half, so the cut moves back to 59 and the letter is dropped whole.
    std::size_t cut = kLongest;
    // Never in the middle of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
    return argument.substr(0, cut) + "... (" + std::to_string(argument.size()) + " bytes)";
}

std::string CommandLine::HelpText(const std::string& programName) {
    constexpr std::size_t kColumn = 23;
    std::string options;
    for (const Option& option : kOptions) {
        std::string head = std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
        // Pads the name to the help column, or to one space past a longer name: "  --seed N" is 10
        // characters and gets 13 spaces, while a name of 23 or more would still be parted from its
        // help by one.
        head.resize(std::max(kColumn, head.size() + 1), ' ');
        options += head;
        for (const char* c = option.help; *c; ++c) {
            options += *c;
            if (*c == '\n') options += std::string(kColumn, ' ');
        }
        options += '\n';
    }
    // The --tool lines are written by hand, padded to the same 23 columns, since that option has
    // no row in kOptions and Parse would call it unknown.
    return "Usage: " + programName + " [options]\n"
           "\n"
           "Pawpath, a tile-matching puzzle: join two equal animals with a path of\n"
           "at most three straight lines.\n"
           "\n"
           "Options:\n" +
           options +
           // The tools read their own command line; see ToolCommand.
           "  --tool NAME ...      run an artwork tool or the board solver instead of the\n"
           "                       game; '--tool help' lists them\n"
           "\n"
           "Keys: H asks for a hint, U or Ctrl+Z undoes (a plain Z does nothing), O\n"
           "turns the game between landscape and portrait, F11 switches the window to\n"
           "fullscreen and back, R switches relaxed mode on the level select screen,\n"
           "Escape is the back key. In play the arrows move a ring over the board and\n"
           "Enter or Space taps the tile under it; Tab and Shift+Tab walk the HUD's\n"
           "buttons (past the last, back to the board). On every other screen the\n"
           "arrows and Tab move a ring over the buttons and Enter or Space presses;\n"
           "the mouse wheel scrolls the level table. A click hides the board's ring.\n"
           "\n"
           "Exit codes: 0 on success, 1 when the platform could not start or a\n"
           "screenshot could not be written, 2 for a command line it did not\n"
           "understand. SIGINT, SIGTERM and SIGHUP end a run in order (a level in\n"
           "play is saved, as the quit question saves it), then by the signal.\n";
}

bool CommandLine::IsLanguage(const std::string& code) { return code == "vi" || code == "en"; }

}  // namespace pawpath
