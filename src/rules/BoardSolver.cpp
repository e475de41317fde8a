/*
 * Decides by depth-first search whether a board can be emptied pair by pair, and records the order
 * that does it. The constructor copies the kinds into a flat byte array; Solve resets the per-run
 * state and starts Search, which takes joinable pairs from Moves, tries them on copies changed by
 * ApplyTo and remembers failed boards by hash. The length of path is also the search depth, so it
 * must match the recursion level throughout. Apply and KindsOf stand outside the search and work
 * on grids of kinds.
 */
#include "rules/BoardSolver.h"

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "rules/LineCloser.h"
#include "rules/TypeAction.h"

namespace pawpath {

BoardSolver::BoardSolver(const Grid<int>& kinds, int type)
    : rows(kinds.Rows()), cols(kinds.Cols()), type(type), rules(std::make_unique<TypeAction>()) {
    // The smallest board accepted is 3 x 3, one playable cell inside its ring; for an unsupported
    // one Solve returns Unknown with zero nodes.
    supported = rows * cols <= kMaxCells && rows > 2 && cols > 2;
    start.fill(-1);
    if (!supported) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int kind = kinds(r, c);
            // The kinds are kept in bytes and counted in a small table.
            if (kind < -1 || kind > 127) supported = false;
            start[static_cast<std::size_t>(At(r, c))] = static_cast<std::int8_t>(kind < 0 ? -1 : kind);
        }
    }
    // The search reads only the occupancy and its own scratch grids.
    rules->row = rows;
    rules->col = cols;
    rules->map = Grid<bool>(rows, cols, false);
    rules->SHIT = Grid<bool>(rows, cols, false);
    rules->SHIT_ROOT_POS = Grid<Vec2>(rows, cols);
}

// Defined here, where TypeAction is a complete type, because the unique_ptr member has to delete
// it.
BoardSolver::~BoardSolver() = default;

const char* BoardSolver::Name(Verdict verdict) {
    switch (verdict) {
        case Verdict::Clearable: return "clearable";
        case Verdict::Stuck: return "stuck";
        case Verdict::Unknown: return "unknown";
    }
    return "unknown";
}

BoardSolver::Result BoardSolver::Solve(std::uint64_t nodeBudget) {
    Result result;
    if (!supported) return result;
    budget = nodeBudget;
    nodes = 0;
    exhausted = false;
    deadEnds.clear();
    path.clear();
    int live = 0;
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) live += start[static_cast<std::size_t>(At(r, c))] >= 0 ? 1 : 0;
    }
    // Sized once for the run, as each step takes two tiles: 8 live tiles give 6 slots, and boards
    // are expanded at depths 0 to 3.
    movesAtDepth.assign(static_cast<std::size_t>(live / 2 + 2), {});
    const bool cleared = Search(start, live);
    result.nodes = nodes;
    if (cleared) {
        result.verdict = Verdict::Clearable;
        result.order = path;
    } else {
        result.verdict = exhausted ? Verdict::Unknown : Verdict::Stuck;
    }
    return result;
}

// On success path is left holding the whole order; on failure it is back to its length on entry.
// Known dead ends use up budget too, because nodes rises before the lookup.
bool BoardSolver::Search(const Board& board, int live) {
    if (live <= 0) return true;
    if (nodes >= budget) {
        exhausted = true;
        return false;
    }
    ++nodes;
    const std::uint64_t key = Hash(board);
    if (deadEnds.contains(key)) return false;

    std::vector<Step>& moves = movesAtDepth[path.size()];
    Moves(board, moves);
    // Without movement an emptied cell only ever opens paths, so taking the
    // last two tiles of a kind loses nothing: such a pair needs no choice.
    std::size_t tries = moves.size();
    if (type == 1 && !moves.empty()) {
        // Moves puts the pairs of two-tile kinds in front, so the first move alone tells whether
        // there is one.
        const int kind = board[static_cast<std::size_t>(At(moves[0].first.R, moves[0].first.C))];
        int count = 0;
        for (int i = 0; i < rows * cols; ++i) count += board[static_cast<std::size_t>(i)] == kind ? 1 : 0;
        if (count == 2) tries = 1;
    }
    for (std::size_t i = 0; i < tries; ++i) {
        const Step step = movesAtDepth[path.size()][i];
        Board next = board;
        ApplyTo(next, step);
        path.push_back(step);
        if (Search(next, live - 2)) return true;
        path.pop_back();
        // Must come before the insert below: a board abandoned for lack of budget has not been
        // shown to be a dead end.
        if (exhausted) return false;
    }
    deadEnds.insert(key);
    return false;
}

void BoardSolver::Moves(const Board& board, std::vector<Step>& out) {
    out.clear();
    Grid<bool>& map = rules->map;
    std::array<int, 128> count{};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int kind = board[static_cast<std::size_t>(At(r, c))];
            // SetShit and CheckShit_Fast read the occupancy from this map, so it has to be
            // refilled for each board.
            map(r, c) = kind >= 0;
            if (kind >= 0 && kind < 128) ++count[static_cast<std::size_t>(kind)];
        }
    }
    std::size_t lastTwos = 0;
    for (int a = 0; a < rows * cols; ++a) {
        const int kind = board[static_cast<std::size_t>(a)];
        if (kind < 0) continue;
        const Vec2 from(a / cols, a % cols);
        bool marked = false;
        for (int b = a + 1; b < rows * cols; ++b) {
            if (board[static_cast<std::size_t>(b)] != kind) continue;
            // The same test as the hint's: mark from the first tile once,
            // then look straight out from the second for a mark.
            if (!marked) {
                rules->ResetShit();
                rules->SetShit(from, false);
                marked = true;
            }
            const Vec2 to(b / cols, b % cols);
            if (!rules->CheckShit_Fast(to, false)) continue;
            out.push_back({from, to});
            if (kind < 128 && count[static_cast<std::size_t>(kind)] == 2) {
                // With pairs x and y already listed, a last pair z changes places with x, and the
                // list becomes z, y, x.
                std::swap(out[lastTwos], out.back());
                ++lastTwos;
            }
        }
    }
}

void BoardSolver::ApplyTo(Board& board, const Step& step) const {
    // Both cells are emptied before a line closes, because the step's coordinates are those of the
    // board before the movement.
    board[static_cast<std::size_t>(At(step.first.R, step.first.C))] = -1;
    board[static_cast<std::size_t>(At(step.second.R, step.second.C))] = -1;
    const LineCloser::Movement movement = LineCloser::ForType(type);
    if (!movement.moves) return;
    const auto closeLine = [&](int line) {
        const bool alongRow = movement.alongRow;
        const int n = alongRow ? cols - 2 : rows - 2;
        if (n > LineCloser::kMaxLine) return;
        // The rules object's centres: the last cell of each line's first half.
        const int center = alongRow ? (cols - 2) / 2 : (rows - 2) / 2;
        const auto cellAt = [&](int k) { return alongRow ? At(line, k) : At(k, line); };
        std::array<std::int8_t, LineCloser::kMaxLine> before{};
        for (int k = 1; k <= n; ++k) before[static_cast<std::size_t>(k - 1)] = board[static_cast<std::size_t>(cellAt(k))];
        LineCloser::Order order{};
        LineCloser::Close(movement.packing, n, center,
                          [&](int k) { return before[static_cast<std::size_t>(k - 1)] >= 0; }, order);
        for (int k = 0; k < n; ++k) {
            // The order holds source cells counted from 1: order[0] = 3 puts what stood in cell 3
            // into cell 1. Reading from the copy matters, since the board's own cells are being
            // overwritten.
            board[static_cast<std::size_t>(cellAt(k + 1))] =
                before[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - 1)];
        }
    };
    const int first = movement.alongRow ? step.first.R : step.first.C;
    const int second = movement.alongRow ? step.second.R : step.second.C;
    closeLine(first);
    if (second != first) closeLine(second);
}

// The grid must have the shape given to the constructor. To replay a result, apply its steps in
// turn to the same grid.
void BoardSolver::Apply(Grid<int>& kinds, const Step& step) const {
    Board board{};
    board.fill(-1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) board[static_cast<std::size_t>(At(r, c))] = static_cast<std::int8_t>(kinds(r, c));
    }
    ApplyTo(board, step);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) kinds(r, c) = board[static_cast<std::size_t>(At(r, c))];
    }
}

Grid<int> BoardSolver::KindsOf(const GamePlaying& rules) {
    Grid<int> kinds(rules.row, rules.col, -1);
    for (int r = 0; r < rules.row; ++r) {
        for (int c = 0; c < rules.col; ++c) {
            const Tile* tile = rules.cuberCreater->listTileScript(r, c);
            // The map decides, not the tile alone: a pair being removed gives up its cells at
            // once, while its tiles are still on screen.
            if (rules.map(r, c) && tile) kinds(r, c) = tile->index;
        }
    }
    return kinds;
}

std::uint64_t BoardSolver::Hash(const Board& board) const {
    // FNV-1a over the cells: boards that differ in one cell differ here.
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < rows * cols; ++i) {
        // The cast turns an empty cell's -1 into 255, so just the low byte is mixed in, not a
        // sign-extended value.
        h ^= static_cast<std::uint8_t>(board[static_cast<std::size_t>(i)]);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace pawpath
