// The rules object that lives in the scene: the search and the level state of
// GamePlaying, plus the movement that closes the gaps after each match.
#pragma once

#include "rules/GamePlaying.h"
#include "rules/LineCloser.h"

namespace pawpath {

class TypeAction : public GamePlaying {
public:
    // Resolves the pair pos1, pos2 with the movement of `type` (1 to 7);
    // any other type does nothing.
    void CallAction(int type, Vec2 newVec2);

    // Each resolves the pair and, after a removal, closes up the lines of
    // the two removed tiles. The argument is not used: the cells are pos1 and pos2.
    void CheckType1(Vec2 pos);  // nothing moves
    void CheckType2(Vec2 pos);  // rows close up toward column 1
    void CheckType3(Vec2 pos);  // rows close up toward the last column
    void CheckType4(Vec2 pos);  // columns close up toward row 1
    void CheckType5(Vec2 pos);  // columns close up toward the last row
    void CheckType6(Vec2 pos);  // columns close up away from their middle
    void CheckType7(Vec2 pos);  // rows close up away from their middle

private:
    // The pair resolved, then its lines closed up as `type` moves them.
    void ResolveAndClose(int type);
    // The line of pos1 and, when pos2 lies in another one, that line too.
    void CloseLinesOfPair(const LineCloser::Movement& movement);
    // One row (alongRow) or column: the logical board changes at once and
    // the moved tiles slide to their new cells.
    void CloseLine(bool alongRow, int line, LineCloser::Packing packing);
};

}  // namespace pawpath
