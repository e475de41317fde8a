#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "board/Tile.h"
#include "support/BoardTestScene.h"
#include "support/DeadlockedBoard.h"

using namespace pawpath;

namespace {

struct Outcome {
    bool available = false;
    std::int32_t tcount = 0;
    std::optional<Vec2> first;
    std::optional<Vec2> second;

    bool operator==(const Outcome&) const = default;
};

// The availability test as it was before it skipped repeated pairs: from
// every live cell, every later row and the cells to its right in its own and
// the rows above, so a pair lying up-right and down-left is tried from both
// ends. The rules' own path search does the joining.
Outcome TestFromBothEnds(GamePlaying& rules) {
    Outcome out;
    const Grid<Tile*>& tiles = rules.cuberCreater->listTileScript;
    for (int i = 1; i <= rules.row - 2; ++i) {
        for (int j = 1; j <= rules.col - 2; ++j) {
            if (!rules.map(i, j)) continue;
            ++out.tcount;
            const Vec2 a(i, j);
            rules.ResetShit();
            rules.SetShit(a, true);
            for (int k = 1; k <= rules.row - 2; ++k) {
                for (int l = 1; l <= rules.col - 2; ++l) {
                    if (k <= i && l <= j) continue;
                    if (!rules.map(k, l) || tiles(k, l)->index != tiles(i, j)->index) continue;
                    const Vec2 b(k, l);
                    if (rules.CheckShit_Fast(b, false)) {
                        out.available = true;
                        out.first = a;
                        out.second = b;
                        return out;
                    }
                }
            }
        }
    }
    out.available = out.tcount == 0;
    return out;
}

Outcome TestNow(GamePlaying& rules) {
    Outcome out;
    out.available = rules.CheckIsAvailable();
    out.tcount = rules.tcount;
    out.first = rules.HINT_POS0;
    out.second = rules.HINT_POS1;
    return out;
}

std::string Describe(const Outcome& o) {
    return std::string(o.available ? "move" : "no move") + ", tcount " + std::to_string(o.tcount) + ", hint " +
           (o.first ? o.first->Print() + " " + o.second->Print() : "none");
}

}  // namespace

// The random boards of the path search's differential test, from nearly empty
// to nearly full, now with kinds drawn from few to many so the first pair
// found lies anywhere; and full boards with no move at all, where every pair
// is tested. Skipping a repeat must change nothing anyone can see.
TEST(Availability, SkippingRepeatedPairsKeepsResultTcountAndHintPair) {
    BoardTestScene s(7);
    GamePlaying& rules = *s.rules;
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int withMove = 0;
    int withoutMove = 0;
    for (int board = 0; board < 2000; ++board) {
        const float density = 0.05f + 0.92f * static_cast<float>(board % 500) / 500.0f;
        const int kinds = 2 + board % 59;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                rules.map(r, c) = unit(random) < density;
                s.board->listTileScript(r, c)->index = static_cast<int>(random() % static_cast<unsigned>(kinds));
            }
        }
        const Outcome before = TestFromBothEnds(rules);
        const Outcome now = TestNow(rules);
        ASSERT_EQ(now, before) << "board " << board << ": now " << Describe(now) << ", before " << Describe(before);
        (before.available ? withMove : withoutMove)++;
    }
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Grid<int> deadlocked = MakeDeadlockedKinds(seed);
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                rules.map(r, c) = true;
                s.board->listTileScript(r, c)->index = deadlocked(r, c);
            }
        }
        const Outcome before = TestFromBothEnds(rules);
        ASSERT_FALSE(before.available) << "seed " << seed;
        ASSERT_EQ(TestNow(rules), before) << "deadlocked board, seed " << seed;
        ++withoutMove;
    }
    // Both answers must have come up often enough to mean something.
    EXPECT_GT(withMove, 1000);
    EXPECT_GT(withoutMove, 20);
}
