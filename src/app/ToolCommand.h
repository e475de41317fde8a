// The program's tools, run instead of the game by `pawpath --tool NAME ...`:
// the gradient panel and the tile icons for the artwork, and the solver that
// tells whether a dealt board can be cleared without a reshuffle.
#pragma once

#include <string>
#include <vector>

namespace pawpath {

class ToolCommand {
public:
    // True when the command line names a tool.
    static bool Wants(const std::vector<std::string>& args);
    // Runs the tool and returns the program's exit status: 0 done, 1 the
    // tool failed (its reasons logged), 2 a command line it did not understand.
    static int Run(const std::vector<std::string>& args);
    static std::string HelpText();
};

}  // namespace pawpath
