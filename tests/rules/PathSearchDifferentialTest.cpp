#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/BoardTestScene.h"

using namespace pawpath;

namespace {

constexpr int kRows = 18;
constexpr int kCols = 11;
constexpr int kDirR[4] = {-1, 1, 0, 0};
constexpr int kDirC[4] = {0, 0, -1, 1};
constexpr int kUnreached = 99;

bool Inside(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < kCols; }

// The fewest turns from `start` to every cell, by a breadth-first search over
// (cell, direction) where going on costs nothing and turning costs a turn.
// Paths run through empty cells only and never leave the grid; a live tile
// can be arrived at but not passed. Two results: the turns to stand on each
// empty cell, and the turns to arrive at each live tile.
struct TurnSearch {
    Grid<int> toEmpty{kRows, kCols, kUnreached};
    Grid<int> toTile{kRows, kCols, kUnreached};

    TurnSearch(const Grid<bool>& occupied, const Vec2& start) {
        struct State {
            int r, c, dir, turns;
        };
        Grid<std::array<int, 4>> best(kRows, kCols, {kUnreached, kUnreached, kUnreached, kUnreached});
        std::deque<State> open;
        for (int d = 0; d < 4; ++d) open.push_back({start.R + kDirR[d], start.C + kDirC[d], d, 0});
        while (!open.empty()) {
            const State s = open.front();
            open.pop_front();
            if (s.turns > 2 || !Inside(s.r, s.c) || (s.r == start.R && s.c == start.C)) continue;
            if (occupied(s.r, s.c)) {
                toTile(s.r, s.c) = std::min(toTile(s.r, s.c), s.turns);
                continue;
            }
            if (best(s.r, s.c)[s.dir] <= s.turns) continue;
            best(s.r, s.c)[s.dir] = s.turns;
            toEmpty(s.r, s.c) = std::min(toEmpty(s.r, s.c), s.turns);
            for (int d = 0; d < 4; ++d) {
                if (d == (s.dir ^ 1)) continue;  // turning back is no path
                const State next{s.r + kDirR[d], s.c + kDirC[d], d, s.turns + (d == s.dir ? 0 : 1)};
                if (d == s.dir) open.push_front(next);
                else open.push_back(next);
            }
        }
    }
};

// A returned path must be one the player could draw: from the first tile to
// the second, straight segments through empty cells or the ring, at most two
// turns, and no point left that is not a turn.
std::string PathFault(const LPath& p, const Grid<bool>& occupied, const Vec2& from, const Vec2& to) {
    if (p.N < 2 || p.N > 4) return "point count " + std::to_string(p.N);
    if (!(p.PATH[0] == from) || !(p.PATH[p.N - 1] == to)) return "ends are not the two tiles";
    for (int i = 0; i < p.N; ++i) {
        if (!Inside(p.PATH[i].R, p.PATH[i].C)) return "point outside the grid";
        if (i > 0 && i < p.N - 1 && occupied[p.PATH[i]]) return "turn on a live tile";
    }
    for (int i = 0; i + 1 < p.N; ++i) {
        const Vec2 a = p.PATH[i];
        const Vec2 b = p.PATH[i + 1];
        if (a == b || (a.R != b.R && a.C != b.C)) return "segment is not straight";
        const int dr = (b.R > a.R) - (b.R < a.R);
        const int dc = (b.C > a.C) - (b.C < a.C);
        for (Vec2 cell(a.R + dr, a.C + dc); !(cell == b); cell = Vec2(cell.R + dr, cell.C + dc)) {
            if (occupied[cell]) return "segment crosses a live tile at " + cell.Print();
        }
    }
    for (int i = 0; i + 2 < p.N; ++i) {
        const Vec2 a = p.PATH[i], b = p.PATH[i + 1], c = p.PATH[i + 2];
        if ((a.R == b.R && b.R == c.R) || (a.C == b.C && b.C == c.C)) return "three points in one line";
    }
    return {};
}

}  // namespace

struct DensityBand {
    float low;
    float high;
};

void PrintTo(const DensityBand& band, std::ostream* out) { *out << band.low << " to " << band.high; }

class PathSearchDifferential : public ::testing::TestWithParam<DensityBand> {};

std::string BandName(const ::testing::TestParamInfo<DensityBand>& info) {
    return "Density" + std::to_string(static_cast<int>(info.param.low * 100 + 0.5f)) + "To" +
           std::to_string(static_cast<int>(info.param.high * 100 + 0.5f));
}

// Thousands of random boards, from nearly empty to nearly full (in four bands
// that run as separate tests), and every pair of live tiles on each: the pair
// test joins a pair exactly when some path of at most two turns exists, and
// every path it gives is a real one.
TEST_P(PathSearchDifferential, AgreesWithBreadthFirstSearchOnRandomBoards) {
    const DensityBand band = GetParam();
    BoardTestScene s(1, false);
    GamePlaying& rules = *s.rules;
    std::mt19937 random(static_cast<std::uint32_t>(20240611u + band.low * 1000));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    constexpr int kBoards = 500;
    long pairsJoined = 0;
    long pairsRefused = 0;

    for (int board = 0; board < kBoards; ++board) {
        const float density = band.low + (band.high - band.low) * static_cast<float>(board) / kBoards;
        std::vector<Vec2> live;
        for (int r = 1; r <= kRows - 2; ++r) {
            for (int c = 1; c <= kCols - 2; ++c) {
                rules.map(r, c) = unit(random) < density;
                if (rules.map(r, c)) live.emplace_back(r, c);
            }
        }
        const Grid<bool> before = rules.map;

        for (const Vec2& v0 : live) {
            const TurnSearch truth(before, v0);

            // The marking is exactly the start and what it reaches with one turn.
            Grid<bool> expectedMarks(kRows, kCols, false);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kCols; ++c) expectedMarks(r, c) = !before(r, c) && truth.toEmpty(r, c) <= 1;
            }
            expectedMarks[v0] = true;
            rules.ResetShit();
            rules.SetShit(v0, true);
            ASSERT_TRUE(rules.SHIT == expectedMarks) << "marking, board " << board << " from " << v0.Print();

            // The availability check scans the same marking once per partner.
            for (const Vec2& v1 : live) {
                if (v1 == v0) continue;
                const bool joinable = truth.toTile[v1] <= 2;
                const auto fast = rules.CheckShit(v1, false);
                if (fast.has_value() != joinable) {
                    FAIL() << "fast scan, board " << board << " " << v0.Print() << " to " << v1.Print()
                           << (joinable ? ": path missed" : ": path invented");
                }
                if (fast) {
                    const std::string fault = PathFault(*fast, before, v0, v1);
                    if (!fault.empty()) FAIL() << fault << " in " << fast->Print() << ", board " << board;
                }
            }

            for (const Vec2& v1 : live) {
                if (v1 == v0) continue;
                const bool joinable = truth.toTile[v1] <= 2;
                rules.pos1 = v0;
                const auto path = rules.CheckpairOnly(v0, v1);
                if (path.has_value() != joinable) {
                    FAIL() << "board " << board << " " << v0.Print() << " to " << v1.Print()
                           << (joinable ? ": path missed" : ": path invented");
                }
                if (!path) {
                    ++pairsRefused;
                    continue;
                }
                const std::string fault = PathFault(*path, before, v0, v1);
                if (!fault.empty()) FAIL() << fault << " in " << path->Print() << ", board " << board;
                ++pairsJoined;
            }
        }
        ASSERT_TRUE(rules.map == before) << "the search changed the board";
    }
    // Both outcomes must have been exercised in earnest.
    EXPECT_GT(pairsJoined, 10000);
    EXPECT_GT(pairsRefused, 10000);
}

INSTANTIATE_TEST_SUITE_P(DensityBands, PathSearchDifferential,
                         ::testing::Values(DensityBand{0.05f, 0.3f}, DensityBand{0.3f, 0.55f},
                                           DensityBand{0.55f, 0.8f}, DensityBand{0.8f, 0.97f}),
                         BandName);
