// The program's command line: what a run should do, read from argv, with the
// help text that lists every option.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pawpath {

struct ProgramOptions {
    bool headless = false;
    std::optional<double> seconds;        // game time to run, then quit
    std::string screenshotPath;           // written when the run ends
    int width = 1280;
    int height = 720;
    std::string dataDir;                  // empty: the platform's own folder
    std::optional<std::uint64_t> seed;
    int level = 1;                        // the level the game starts on, when levelGiven
    bool levelGiven = false;              // otherwise the game starts as it does for a player
    bool autoplay = false;                // the game plays itself; the back key switches it in play
    int firstLevel = 0;                   // --levels: auto-play these, print a summary, quit
    int lastLevel = 0;
    bool levelsGiven = false;
    double levelSeconds = 0.0;            // above 0: every level's time limit, in seconds
    std::string language;                 // "vi" or "en" whatever the device says; empty: the device's
    bool logCells = false;                // log where each cell shows and what is selected
    bool logLayout = false;               // log every control's and text's box when a layout changes
    bool noAds = false;                   // an ad network that never fills
    bool portrait = false;                // turn to portrait once the game has started
    std::string renderer = "auto";        // the window's renderer: auto, software or gl
    bool showHelp = false;
    bool showVersion = false;
};

struct CommandLineResult {
    ProgramOptions options;
    std::string error;                    // empty when the line was understood

    bool Ok() const { return error.empty(); }
};

class CommandLine {
public:
    static CommandLineResult Parse(const std::vector<std::string>& args);  // args without the program name
    static std::string HelpText(const std::string& programName);
    // An argument as an error message echoes it: whole when short, else its
    // start and its length, so a mistyped paste does not flood the terminal.
    static std::string Shown(const std::string& argument);
    // The languages the game can show: "vi" and "en".
    static bool IsLanguage(const std::string& code);
};

}  // namespace pawpath
