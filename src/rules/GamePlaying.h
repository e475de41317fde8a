// The rules object: the selection, the occupancy of every cell and the pair
// counters of the level; the search for a path of at most two turns through
// empty cells that joins two tiles; the removal of a joined pair; and the
// test that a move is left, with the hint and the reshuffle built on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/BoardRules.h"
#include "board/Grid.h"
#include "board/Vec2.h"
#include "platform/Component.h"
#include "platform/routine/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "rules/LPath.h"
#include "rules/UndoHistory.h"

namespace pawpath {

class CuberCreater;
class FaceCrt;
class LineControl;
class PlayFlow;
class Tile;
class TypeAction;

class GamePlaying : public platform::Component, public BoardRules {
public:
    CuberCreater* cuberCreater = nullptr;  // wired in the scene
    LineControl* lineCtr = nullptr;        // the path line; wired in the scene
    PlayFlow* flow = nullptr;              // the game flow above; wired in the scene
    std::optional<Vec2> pos1;              // the selected cell
    std::optional<Vec2> pos2;              // the second tapped cell, while its pair is resolved
    std::int32_t row = 0;                  // board size, ring included
    std::int32_t col = 0;
    Grid<bool> map;                        // true where a live tile stands and blocks paths
    bool isGameOver = false;
    bool isPause = false;
    std::int32_t winValue = 0;             // pairs to remove to win the level
    std::int32_t checkType = 1;            // the level's movement type, 1 to 7
    platform::Vector4 rectView;            // the drawn path is kept inside: x in [x, y], y in [w, z]
    std::int32_t centerCol = 0;
    std::int32_t centerRow = 0;

    // Scratch state of the most recent search; read it before the next one.
    Vec2 POS1_SAVE;                        // start cell of the last marking
    Grid<Vec2> SHIT_ROOT_POS;              // per marked cell: R = -1 if reached straight, else the turning cell
    Grid<bool> SHIT;                       // cells the start reaches with at most one turn
    Vec2 POS_SAVE_MIDDLE;                  // where the scan from the target met a mark
    std::optional<Vec2> CheckShit_Fast_temp;

    std::int32_t tcount = 0;               // live tiles seen by the last availability check
    std::optional<Vec2> HINT_POS0;
    std::optional<Vec2> HINT_POS1;
    std::optional<Vec2> found0;            // the pair shown as a hint
    std::optional<Vec2> found1;
    platform::Vector2 fixCenterTile;       // picture offset added to cell positions for markers and lines
    TypeAction* typeAction = nullptr;
    std::array<std::int32_t, 4> DX{0, 0, -1, 1};  // column step of direction i
    std::array<std::int32_t, 4> DY{-1, 1, 0, 0};  // row step of direction i
    std::array<std::int32_t, 2> D{-1, 1};
    FaceCrt* faceCrt = nullptr;            // the selection and hint markers
    std::int32_t number = 0;               // pairs removed so far
    std::int64_t reshuffleCount = 0;       // reshuffles since the scene began, for run summaries

    // Once, after the board's tiles exist: sizes and makes the grids, and
    // reads the picture offset from the tile of cell (1, 1).
    void PreLoad();
    // Before every level: nothing selected, nothing removed, every playable
    // cell occupied, no hint. Removals still waiting for their second step
    // are cancelled and their path line taken down: that step would hide two
    // tiles of the next board and count its pair there.
    void Reset();

    // The level's movement type: level mod 7, and 7 for the multiples of 7.
    void SetTypePlay(int currentLevel);

    // --- What the board asks.
    int GetCheckType() const override { return checkType; }
    void SetWinValue(int pairs) override { winValue = pairs; }
    void SetCellEmpty(int nRow, int nCol) override { map(nRow, nCol) = false; }
    // The global state is Ingame and taps are allowed.
    bool TakesTaps() const override;

    // --- Taps on tiles. Every tap ends with nothing selected or one tile
    // selected; a refused pair is only heard.

    // A press on a live tile at rest, while in play and taps are allowed.
    void SetMapValue(int nRow, int nCol) override;
    void Clicked(int nRow, int nCol);
    void Select(Vec2 newVec2);
    void DeSelect();
    void Check(Vec2 newVec2);
    // The tiles at pos1 and pos2 are of one kind.
    bool CheckSame() const;
    // The removal of the pair at pos1, pos2: its first step runs when it is
    // started (cells emptied, line, sounds), its second a quarter second later
    // (tiles hidden, pair counted).
    platform::Routine CollectTile();
    // A refused pair: the refusal sound, both tiles shake, nothing stays selected.
    void CheckFail();
    // Counts a removed pair: the last one wins the level, any other is
    // followed by the test that a move is left.
    void CheckGameWin();
    // Shows the path of the pair just tested, from pos1 to pos2.
    void drawALine();
    // Keeps the points inside rectView and puts them behind the board (z = -1).
    void SetLine(platform::Vector3 p1, platform::Vector3 p2, platform::Vector3 p3, platform::Vector3 p4);

    // --- Moves left, hint and reshuffle.

    // Finds the first joinable pair of equal tiles in scan order and keeps it
    // in HINT_POS0, HINT_POS1; true when one exists or no tile is left.
    bool CheckIsAvailable();
    // Reshuffles until a joinable pair exists. A loop, not a chain of calls.
    void CheckImposible() override;
    // The live tiles keep their cells and exchange kinds and pictures at
    // random, until a pair can be joined.
    void ResetMap();
    // The hint: its sound and the two markers. True only when it marked a
    // pair not shown already: nothing happens once the level is over, while
    // paused or while no live tile is left (the quarter second before the
    // win), so a hint is spent only on something the player can see.
    bool Find();
    void FindTile();
    void ResetFind();
    // False while any live tile is still sliding.
    bool IsAllTileStop() const;
    // A reshuffle on request, with its sound.
    void ReNew();

    // --- Taking moves back.

    // The board before each pair and each reshuffle of this level; emptied
    // at every level start and once the level is won.
    UndoHistory undoHistory;
    // Pairs removed whose quarter second is not over yet.
    int RemovalsUnderWay() const { return removalsUnderWay; }
    // An undo would be taken now: a step is kept, the level is neither over
    // nor paused, no removal is in its quarter second and every tile rests.
    // Cells restored while tiles still glide to older targets would leave
    // the board and the screen telling different stories.
    bool CanUndo() const;
    // Takes back the newest step: the selection and a shown hint go, the
    // board returns to how it stood and moved tiles slide back. A reshuffle
    // forced by a pair goes back together with that pair, since the board
    // between the two had no move left. False, and nothing changed, when
    // CanUndo is false.
    bool Undo();

    // Where markers and the line put cell v: its position plus the picture offset.
    platform::Vector2 ScreenPos(const Vec2& v) const;
    Tile* TileAt(const Vec2& v) const;

    // --- Path search. Each search overwrites the scratch state above.

    void ResetShit();
    // Marks the start cell and every empty cell it reaches with at most one turn.
    void SetShit(const Vec2& v, bool isneedtotrack);
    void SetShitHorizontal(const Vec2& v, bool isneedtotrack);
    void SetShitVerticle(const Vec2& v, bool isneedtotrack);
    // Scans straight from the target for a marked cell, 24 cells at most per
    // direction. With is_find_best_way a meeting that makes a path of at most
    // one turn is preferred over the first one met.
    bool CheckShit_Fast(const Vec2& v, bool is_find_best_way);
    // The scan for the player's pair: a pair in one row or column looks along
    // its line first, so a clear straight line is drawn as such. pos1 must be
    // the start cell of the current marking.
    bool CheckShit_Slow(const Vec2& v);
    // One straight scan of at most 19 cells; dx steps rows and dy columns.
    bool CheckShit_Slow_Child(const Vec2& v, int dx, int dy);
    // Runs a scan and, when it meets, builds the path from the marking's start to v.
    std::optional<LPath> CheckShit(const Vec2& v, bool is_slow);
    // The whole test for one pair; pos1 must be v0. Allocates nothing.
    std::optional<LPath> CheckpairOnly(const Vec2& v0, const Vec2& v1);
    // Along the row when both cells share one, else along the column.
    std::int32_t GetDistance(const Vec2& disVec1, const Vec2& disVec2) const;

protected:
    // The pair at pos1, pos2, as every movement type resolves it: removed
    // when a path joins two tiles of one kind, refused otherwise. True when
    // the removal started, so the movement can follow.
    bool ResolvePair();

private:
    // One shuffle of the live tiles' kinds and pictures, without the test.
    void ShuffleLiveTiles();
    bool HasLiveTile() const;
    // The tile's shaker, when the scene gave it one, swings its "no".
    void ShakeTile(const Vec2& v) const;

    int removalsUnderWay = 0;
    std::vector<Tile*> shuffleList;                         // scratch of a reshuffle
    Grid<std::int32_t> liveKinds;                           // scratch of the availability test: kind, or -1 where empty
};

}  // namespace pawpath
