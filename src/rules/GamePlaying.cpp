#include "rules/GamePlaying.h"

#include <cstdlib>

#include "board/CuberCreater.h"
#include "flow/MainObjControl.h"

namespace pawpath {

void GamePlaying::PreLoad() {
    if (const MainObjControl* holder = MainObjControl::Instant()) typeAction = holder->typeAction;
    row = cuberCreater->numberRow;
    col = cuberCreater->numberCol;
    centerRow = (row - 2) / 2;
    centerCol = (col - 2) / 2;
    winValue = (row - 2) * (col - 2) / 2;
    map = Grid<bool>(row, col, false);
    SHIT = Grid<bool>(row, col, false);
    SHIT_ROOT_POS = Grid<Vec2>(row, col);
}

void GamePlaying::Reset() {
    number = 0;
    isGameOver = false;
    isPause = false;
    // The ring is never set: it is the free space around the board.
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) map(r, c) = true;
    }
    SHIT_ROOT_POS.Fill(Vec2(0, 0));
    pos1.reset();
    pos2.reset();
}

void GamePlaying::ResetShit() { SHIT.Fill(false); }

void GamePlaying::SetShit(const Vec2& v, bool isneedtotrack) {
    POS1_SAVE = v;
    SHIT[v] = true;
    // Vertical runs before horizontal ones: a cell reachable both ways keeps
    // the turning cell of the vertical-first route.
    for (const int d : D) {
        for (int j = 1; j <= row; ++j) {
            const Vec2 cell(v.R + j * d, v.C);
            if (cell.R < 0 || cell.R >= row || map[cell]) break;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell].R = -1;
            SetShitHorizontal(cell, isneedtotrack);
        }
    }
    for (const int d : D) {
        for (int j = 1; j <= col; ++j) {
            const Vec2 cell(v.R, v.C + j * d);
            if (cell.C < 0 || cell.C >= col || map[cell]) break;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell].R = -1;
            SetShitVerticle(cell, isneedtotrack);
        }
    }
}

void GamePlaying::SetShitHorizontal(const Vec2& v, bool isneedtotrack) {
    for (const int d : D) {
        for (int j = 1; j <= col; ++j) {
            const Vec2 cell(v.R, v.C + j * d);
            if (cell.C < 0 || cell.C >= col || map[cell]) break;
            // Marked cells are passed over: the run continues beyond them.
            if (SHIT[cell]) continue;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell] = v;
        }
    }
}

void GamePlaying::SetShitVerticle(const Vec2& v, bool isneedtotrack) {
    for (const int d : D) {
        for (int j = 1; j <= row; ++j) {
            const Vec2 cell(v.R + j * d, v.C);
            if (cell.R < 0 || cell.R >= row || map[cell]) break;
            if (SHIT[cell]) continue;
            SHIT[cell] = true;
            if (isneedtotrack) SHIT_ROOT_POS[cell] = v;
        }
    }
}

bool GamePlaying::CheckShit_Fast(const Vec2& v, bool is_find_best_way) {
    CheckShit_Fast_temp.reset();
    for (int i = 0; i < 4; ++i) {
        for (int j = 1; j <= 24; ++j) {
            const Vec2 cell(v.R + j * DY[i], v.C + j * DX[i]);
            if (!SHIT.Contains(cell.R, cell.C)) break;
            // The only occupied marked cell is the start tile: a meeting, not a wall.
            if (map[cell] && !SHIT[cell]) break;
            if (!SHIT[cell]) continue;
            if (!is_find_best_way || SHIT_ROOT_POS[cell].R == -1) {
                POS_SAVE_MIDDLE = cell;
                return true;
            }
            if (!CheckShit_Fast_temp) CheckShit_Fast_temp = cell;
        }
    }
    if (!CheckShit_Fast_temp) return false;
    POS_SAVE_MIDDLE = *CheckShit_Fast_temp;
    return true;
}

bool GamePlaying::CheckShit_Slow(const Vec2& v) {
    if (pos1 && pos1->R == v.R) {
        return CheckShit_Slow_Child(v, 0, 1) || CheckShit_Slow_Child(v, 0, -1) || CheckShit_Slow_Child(v, 1, 0) ||
               CheckShit_Slow_Child(v, -1, 0);
    }
    if (pos1 && pos1->C == v.C) {
        return CheckShit_Slow_Child(v, 1, 0) || CheckShit_Slow_Child(v, -1, 0) || CheckShit_Slow_Child(v, 0, 1) ||
               CheckShit_Slow_Child(v, 0, -1);
    }
    return CheckShit_Fast(v, true);
}

bool GamePlaying::CheckShit_Slow_Child(const Vec2& v, int dx, int dy) {
    for (int k = 1; k <= 19; ++k) {
        const Vec2 cell(v.R + k * dx, v.C + k * dy);
        if (!map.Contains(cell.R, cell.C)) return false;
        if (pos1 && cell == *pos1) {
            POS_SAVE_MIDDLE = *pos1;
            return true;
        }
        if (map[cell]) return false;
        if (SHIT[cell]) {
            POS_SAVE_MIDDLE = cell;
            return true;
        }
    }
    return false;
}

std::optional<LPath> GamePlaying::CheckShit(const Vec2& v, bool is_slow) {
    const bool met = is_slow ? CheckShit_Slow(v) : CheckShit_Fast(v, false);
    if (!met) return std::nullopt;
    const Vec2 p = POS1_SAVE;
    const Vec2 m = POS_SAVE_MIDDLE;
    if ((p.R == m.R && m.R == v.R) || (p.C == m.C && m.C == v.C)) return LPath(p, v);
    if (m.R == p.R || m.C == p.C) return LPath(p, m, v);
    return LPath(p, SHIT_ROOT_POS[m], m, v);
}

std::optional<LPath> GamePlaying::CheckpairOnly(const Vec2& v0, const Vec2& v1) {
    ResetShit();
    SetShit(v0, true);
    return CheckShit(v1, true);
}

std::int32_t GamePlaying::GetDistance(const Vec2& disVec1, const Vec2& disVec2) const {
    if (disVec1.R == disVec2.R) return std::abs(disVec1.C - disVec2.C);
    return std::abs(disVec1.R - disVec2.R);
}

}  // namespace pawpath
