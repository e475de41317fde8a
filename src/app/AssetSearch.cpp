#include "app/AssetSearch.h"

#include <algorithm>
#include <system_error>

namespace pawpath {

namespace fs = std::filesystem;

std::vector<std::string> AssetSearchResult::LogLines() const {
    std::string order = "assets: looking in";
    for (std::size_t i = 0; i < searched.size(); ++i) order += (i ? ", " : " ") + searched[i].string();
    if (searched.empty()) order += " no folder at all";
    std::vector<std::string> lines{order};
    if (found) {
        lines.push_back("assets: using " + folder.string());
    } else {
        lines.push_back(std::string("assets: no folder holds ") + AssetSearch::kMarker + "; trying " +
                        (folder.empty() ? std::string("none") : folder.string()));
    }
    return lines;
}

AssetSearchResult AssetSearch::Find(const fs::path& programFolder, const fs::path& buildAssetFolder) {
    AssetSearchResult result;
    auto add = [&result](const fs::path& candidate) {
        if (candidate.empty()) return;
        // Lexical only: the folders need not exist, and "bin/.." must read
        // as the prefix in the log.
        const fs::path clean = candidate.lexically_normal();
        if (std::find(result.searched.begin(), result.searched.end(), clean) == result.searched.end()) {
            result.searched.push_back(clean);
        }
    };
    if (!programFolder.empty()) {
        add(programFolder / ".." / "share" / "pawpath");
        add(programFolder / "assets");
    }
    add(buildAssetFolder);

    for (const fs::path& candidate : result.searched) {
        std::error_code ec;
        if (fs::is_regular_file(candidate / kMarker, ec)) {
            result.folder = candidate;
            result.found = true;
            return result;
        }
    }
    if (!result.searched.empty()) result.folder = result.searched.back();
    return result;
}

fs::path AssetSearch::BuildTreeArt(const fs::path& programFolder, const fs::path& buildProgramFolder,
                                   const fs::path& buildAssetFolder) {
    if (programFolder.empty() || buildProgramFolder.empty()) return {};
    std::error_code ec;
    return fs::equivalent(programFolder, buildProgramFolder, ec) && !ec ? buildAssetFolder : fs::path();
}

fs::path AssetSearch::ProgramFolder(const char* argv0) {
    std::error_code ec;
    // The kernel's link names the program file itself, through any symbolic
    // link the user started it by, which argv[0] does not.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path();
    // A bare name came from a PATH lookup the shell did not tell us about.
    const std::string given = argv0 ? argv0 : "";
    if (given.find('/') == std::string::npos) return {};
    const fs::path resolved = fs::weakly_canonical(fs::absolute(given, ec), ec);
    return ec ? fs::path() : resolved.parent_path();
}

}  // namespace pawpath
