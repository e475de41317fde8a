// The playable scene on the headless backend, built from the in-memory
// stand-in art on a 1280 x 720 landscape screen, with the moves a test
// makes: start a level, lay out a board, tap cells at their screen points.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Grid.h"
#include "board/Vec2.h"
#include "platform/math/Vector3.h"
#include "platform/headless/HeadlessHarness.h"
#include "scene/GameScene.h"
#include "support/TestTuning.h"

namespace pawpath {

class CuberCreater;
class Tile;
class TypeAction;

// The 16 x 9 playable cells, row 1 first. '.' is an empty cell (a removed
// tile); a letter or digit is a live tile of that kind: 'a' to 'z' are kinds
// 0 to 25, 'A' to 'Z' 26 to 51, '0' to '6' 52 to 58, and '#' is kind 59,
// the filler whose many tiles keep a move always open.
using BoardPicture = std::array<std::string, 16>;

// A full board of filler.
BoardPicture FullBoard();
// The picture with some cells changed.
BoardPicture WithCells(const BoardPicture& picture, std::initializer_list<std::pair<Vec2, char>> cells);

class GameTestScene {
public:
    explicit GameTestScene(std::uint64_t seed = 1, const GameTuning& tuning = TuningWithoutWave());

    CuberCreater& Board() const;
    TypeAction& Rules() const;
    Tile& TileAt(const Vec2& cell) const;

    void StartLevel(int level);
    // Relabels the board of a level just started, which still stands in its
    // dealt order: kinds and pictures for live cells, and empty cells left
    // as a removal leaves them. The board's last pair then wins.
    void LoadBoard(const BoardPicture& picture);
    void LoadKinds(const Grid<int>& kinds);  // a kind of -1 is an empty cell
    // The board of a level just started cut down to one pair side by side,
    // cells 1,1 and 1,2: its removal wins the level.
    void LeaveOnePair();

    // Interstitials close themselves after a while, as in a headless run:
    // an auto-played run has nobody to close them.
    void UnattendedAds();

    // A tap at the cell's point on the screen, through the real input path.
    void TapCell(const Vec2& cell);
    // The two taps of a pair, then the board invariant.
    void TapPair(const Vec2& first, const Vec2& second);
    // Steps frames until no live tile slides; returns the frames stepped.
    int StepUntilStill(int maxFrames = 600);

    // The names of the sounds played since the last ClearSounds.
    std::vector<std::string> Sounds() const;
    void ClearSounds() { h.audio.ClearPlayed(); }

    platform::Vector3 WorldOf(const Vec2& cell) const;  // where markers stand over the cell

    platform::HeadlessHarness h;
    GameScene game;
};

}  // namespace pawpath
