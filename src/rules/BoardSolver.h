// Tells whether a dealt board can be cleared, with its level's movement type,
// without a single reshuffle, and finds a clearing order when it can. It
// works on a copy of the board with the rules object's own path search and
// the movement's own line closing, never on the scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/Grid.h"
#include "board/Vec2.h"

namespace pawpath {

class GamePlaying;
class TypeAction;

class BoardSolver {
public:
    enum class Verdict { Clearable, Stuck, Unknown };

    struct Step {
        Vec2 first;   // tapped first: the path is searched from here, as for a player
        Vec2 second;
    };

    struct Result {
        Verdict verdict = Verdict::Unknown;
        std::vector<Step> order;  // when clearable: the pairs in turn, cells as the board then stands
        std::uint64_t nodes = 0;  // boards expanded
    };

    // The board's shape is that of `kinds` (ring included); a kind of -1 is
    // an empty cell. `type` is the movement type, 1 to 7.
    BoardSolver(const Grid<int>& kinds, int type);
    ~BoardSolver();
    BoardSolver(const BoardSolver&) = delete;
    BoardSolver& operator=(const BoardSolver&) = delete;

    // Searches at most `nodeBudget` boards; Unknown when that was not enough.
    Result Solve(std::uint64_t nodeBudget);

    // The two cells emptied and the lines closed up as the game does after
    // this pair. The kinds of the two cells are not checked.
    void Apply(Grid<int>& kinds, const Step& step) const;

    static const char* Name(Verdict verdict);

    // The board a rules object plays now: each live cell's kind, -1 elsewhere.
    static Grid<int> KindsOf(const GamePlaying& rules);

private:
    // Room for a board of 16 x 9 inside its ring, and some more.
    static constexpr int kMaxCells = 256;
    using Board = std::array<std::int8_t, kMaxCells>;

    bool Search(const Board& board, int live);
    // Every joinable pair of equal tiles, in scan order, the kinds that have
    // only these two tiles left first.
    void Moves(const Board& board, std::vector<Step>& out);
    void ApplyTo(Board& board, const Step& step) const;
    std::uint64_t Hash(const Board& board) const;
    int At(int r, int c) const { return r * cols + c; }

    int rows = 0;
    int cols = 0;
    int type = 1;
    bool supported = true;
    Board start{};
    std::unique_ptr<TypeAction> rules;  // a rules object outside any scene: its path search only
    std::unordered_set<std::uint64_t> deadEnds;
    std::vector<Step> path;
    std::vector<std::vector<Step>> movesAtDepth;  // scratch per search depth
    std::uint64_t nodes = 0;
    std::uint64_t budget = 0;
    bool exhausted = false;
};

}  // namespace pawpath
