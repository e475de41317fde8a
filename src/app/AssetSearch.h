// Where the program finds its generated art, sounds and fonts: in the data
// folder of its own install first, then where a build tree keeps them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pawpath {

struct AssetSearchResult {
    std::vector<std::filesystem::path> searched;  // in the order they were tried
    std::filesystem::path folder;                 // the one to load from
    bool found = false;                           // false: no folder held the art

    // What the start-up log says about the search.
    std::vector<std::string> LogLines() const;
};

class AssetSearch {
public:
    // The file whose presence marks a folder as holding the art; the loader
    // reads it first, so a folder without it is of no use.
    static constexpr const char* kMarker = "tiles.json";

    // Tries, in order: `<programFolder>/../share/pawpath` (an install under
    // any prefix), `<programFolder>/assets` (a build tree, where the program
    // sits beside its art) and `buildAssetFolder`. Either input may be empty.
    // With no hit the last folder tried is returned, so the loader's error
    // names a real place.
    static AssetSearchResult Find(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& buildAssetFolder);

    // `buildAssetFolder` for a program that runs from the build tree it was
    // built in (`buildProgramFolder`), else nothing: an installed or copied
    // program must not quietly read a developer's tree.
    static std::filesystem::path BuildTreeArt(const std::filesystem::path& programFolder,
                                              const std::filesystem::path& buildProgramFolder,
                                              const std::filesystem::path& buildAssetFolder);

    // The folder of the running program, links resolved; `argv0` is the
    // fallback where the system cannot say. Empty when neither can.
    static std::filesystem::path ProgramFolder(const char* argv0);
};

}  // namespace pawpath
