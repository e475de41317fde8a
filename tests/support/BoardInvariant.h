// The one agreement every scene test checks after every pair: the rules
// object's occupancy, the board's tile per cell and each live tile's own
// row and column tell the same story.
#pragma once

#include <gtest/gtest.h>

namespace pawpath {

class CuberCreater;
class GamePlaying;

// Every ring cell empty and holding no tile; every playable cell holding one
// of 144 distinct tile objects; a cell occupied exactly when its tile is
// alive; a live tile shown and knowing its own cell.
::testing::AssertionResult BoardAgrees(const CuberCreater& board, const GamePlaying& rules);

}  // namespace pawpath
