// The one agreement every scene test checks after every pair, and the soak
// and the monkey after every frame: the rules object's occupancy, the
// board's tile per cell and each live tile's own row and column tell the
// same story; and, on a real board, every kind left can still be paired.
#pragma once

#include <gtest/gtest.h>

namespace pawpath {

class CuberCreater;
class GamePlaying;

// Every ring cell empty and holding no tile; every playable cell holding one
// of 144 distinct tile objects; a cell occupied exactly when its tile is
// alive; a live tile shown and knowing its own cell.
// Allocates nothing when the board agrees (nor does the next one), so a run
// can call it every frame and still count the game's own allocations.
::testing::AssertionResult BoardAgrees(const CuberCreater& board, const GamePlaying& rules);

// Every kind among the live tiles an even number of times, so the board can
// still be cleared. True of every dealt, restored or reshuffled board; the
// small boards that scene tests draw by hand need not keep it.
::testing::AssertionResult EveryKindPairs(const CuberCreater& board, const GamePlaying& rules);

}  // namespace pawpath
