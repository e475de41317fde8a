/*
 * Pins down the small value types under the path search as text, with no board or scene. A table
 * pairs a label and a lambda with the exact string expected, and one loop at the end runs the
 * lambdas and compares. The path cases build an LPath from two to four points, so they show which
 * points its constructor drops, and then what Remove does to a finished path. The distance cases
 * also read the static Vec2::r and Vec2::c, which FastDistance leaves behind for its caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Vec2.h"
#include "rules/LPath.h"

using namespace pawpath;

namespace {

// The work sits in a lambda, so nothing is computed while the table is built; each case runs in
// the loop, just before its comparison.
struct ValueCase {
    const char* what;
    std::function<std::string()> run;
    std::string expected;
};

// Adds N to the printed points, so a case fails if either the points or the count is wrong.
std::string Describe(const LPath& p) { return p.Print() + " N=" + std::to_string(p.N); }

}  // namespace

TEST(PathValues, SmallCases) {
    const std::vector<ValueCase> cases{
        {"print of the origin", [] { return Vec2().Print(); }, "(0,0)"},
        {"print of a negative row", [] { return Vec2(-1, 12).Print(); }, "(-1,12)"},
        {"from a vector: y is the row, x the column, truncated toward zero",
         [] { return Vec2(platform::Vector2(2.9f, -1.7f)).Print(); }, "(-1,2)"},
        {"distance of a cell to itself",
         [] {
             // The call needs its own statement: within one + expression the statics could be read
             // before FastDistance has set them.
             const int d = Vec2::FastDistance(Vec2(4, 4), Vec2(4, 4));
             return std::to_string(d) + " r=" + std::to_string(Vec2::r) + " c=" + std::to_string(Vec2::c);
         },
         "0 r=0 c=0"},
        {"distance in king moves, differences kept",
         [] {
             // Rows differ by 3 and columns by 2; a king covers both at once, so the larger, 3, is
             // the distance.
             const int d = Vec2::FastDistance(Vec2(1, 1), Vec2(4, 3));
             return std::to_string(d) + " r=" + std::to_string(Vec2::r) + " c=" + std::to_string(Vec2::c);
         },
         "3 r=3 c=2"},
        {"distance the other way round is the same",
         [] { return std::to_string(Vec2::FastDistance(Vec2(4, 3), Vec2(1, 9))); }, "6"},
        {"straight path", [] { return Describe(LPath(Vec2(2, 1), Vec2(2, 9))); }, "lpath=(2,1)(2,9) N=2"},
        {"three points in one row: the middle goes",
         [] { return Describe(LPath(Vec2(5, 1), Vec2(5, 4), Vec2(5, 6))); }, "lpath=(5,1)(5,6) N=2"},
        {"three points in one column: the middle goes",
         [] { return Describe(LPath(Vec2(1, 3), Vec2(7, 3), Vec2(9, 3))); }, "lpath=(1,3)(9,3) N=2"},
        {"one turn stays",
         [] { return Describe(LPath(Vec2(1, 1), Vec2(1, 4), Vec2(6, 4))); }, "lpath=(1,1)(1,4)(6,4) N=3"},
        {"two turns stay",
         [] { return Describe(LPath(Vec2(3, 2), Vec2(0, 2), Vec2(0, 7), Vec2(3, 7))); },
         "lpath=(3,2)(0,2)(0,7)(3,7) N=4"},
        {"last three in one column: the meeting cell goes",
         [] { return Describe(LPath(Vec2(1, 1), Vec2(1, 5), Vec2(3, 5), Vec2(8, 5))); },
         "lpath=(1,1)(1,5)(8,5) N=3"},
        {"first three in one row: the first turn goes",
         [] { return Describe(LPath(Vec2(4, 1), Vec2(4, 3), Vec2(4, 6), Vec2(9, 6))); },
         "lpath=(4,1)(4,6)(9,6) N=3"},
        {"four points in one row trim down to the ends",
         [] { return Describe(LPath(Vec2(2, 1), Vec2(2, 3), Vec2(2, 5), Vec2(2, 9))); }, "lpath=(2,1)(2,9) N=2"},
        {"remove the first of four",
         [] {
             // No three neighbouring points here share a row or column, so the constructor keeps
             // all four and Remove starts from N=4.
             LPath p(Vec2(3, 2), Vec2(0, 2), Vec2(0, 7), Vec2(3, 7));
             p.Remove(0);
             return Describe(p);
         },
         "lpath=(0,2)(0,7)(3,7) N=3"},
        {"remove the last of four",
         [] {
             LPath p(Vec2(3, 2), Vec2(0, 2), Vec2(0, 7), Vec2(3, 7));
             p.Remove(3);
             return Describe(p);
         },
         "lpath=(3,2)(0,2)(0,7) N=3"},
        {"remove beyond the points of a short path still shortens it",
         [] {
             // Index 3 is past the two points held, yet N still drops to 1 and the end (2,9) is
             // lost: the index is not checked against N.
             LPath p(Vec2(2, 1), Vec2(2, 9));
             p.Remove(3);
             return Describe(p);
         },
         "lpath=(2,1) N=1"},
        {"remove outside 0 to 3 changes nothing",
         [] {
             LPath p(Vec2(3, 2), Vec2(0, 2), Vec2(0, 7), Vec2(3, 7));
             p.Remove(4);
             p.Remove(-1);
             return Describe(p);
         },
         "lpath=(3,2)(0,2)(0,7)(3,7) N=4"},
    };
    // EXPECT_EQ lets the remaining cases run after a failure, and the label tells which one
    // failed.
    for (const ValueCase& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}
