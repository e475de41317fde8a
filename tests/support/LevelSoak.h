// Levels played one after another in one start of the game, each to its
// win by the hints' pairs, through the win panel and its interstitial to
// the next, with the board invariant after every frame and, per level,
// what the game holds once the level is won.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/WholeGame.h"

namespace pawpath {

class LevelSoak {
public:
    struct LevelRecord {
        int level = 0;
        WholeGame::Counts counts;  // once the level is won and its interstitial gone
        int preferenceWrites = 0;  // changes stored from the level's start to then
        long frames = 0;           // frames the level took, from its start to then
    };

    LevelSoak(const std::string& dataFolder, std::uint64_t seed) : game(dataFolder, seed, true) {}

    // Starts `first` as its button on the level select screen would and plays
    // on to `last`, each next level by the win panel's Continue. False at
    // the first fault, which the game keeps.
    bool Play(int first, int last);

    std::vector<LevelRecord> records;
    WholeGame game;
};

}  // namespace pawpath
