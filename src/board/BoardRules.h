// What the board builder and its tiles ask of the rules object above them:
// the level's movement type, the pairs to win, the cells a restored board
// leaves empty, and the tap on a tile. The rules object answers it; the scene
// hands it to the board when it assembles the game.
#pragma once

namespace pawpath {

class BoardRules {
public:
    virtual ~BoardRules() = default;

    // The level's movement type, 1 to 7; it decides the tiles' drawing order.
    virtual int GetCheckType() const = 0;
    virtual void SetWinValue(int pairs) = 0;
    // A restored board left this cell empty: paths may run through it.
    virtual void SetCellEmpty(int row, int col) = 0;
    // Reshuffles until a joinable pair exists.
    virtual void CheckImposible() = 0;
    // The game state lets taps through to the tiles: in play, taps allowed.
    virtual bool TakesTaps() const = 0;
    // A press on a live tile at rest.
    virtual void SetMapValue(int nRow, int nCol) = 0;

protected:
    BoardRules() = default;
    BoardRules(const BoardRules&) = default;
    BoardRules& operator=(const BoardRules&) = default;
};

}  // namespace pawpath
