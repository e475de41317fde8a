// How each movement type closes up the lines of a removed pair: which lines
// move and the new order of a line's cells. The rules object moves its tiles
// by it and the solver moves the kinds of its copy of the board the same way.
#pragma once

#include <array>
#include <cstdint>

namespace pawpath {

class LineCloser {
public:
    // Which tiles of a line come first once it has closed up.
    enum class Packing { LiveFirst, DeadFirst, LiveToBothEnds };

    struct Movement {
        bool moves = false;     // type 1 leaves the board as it is
        bool alongRow = false;  // rows close up, else columns
        Packing packing = Packing::LiveFirst;
    };

    // The longest line a board may have; the board is 16 x 9 inside its ring.
    static constexpr int kMaxLine = 32;
    using Order = std::array<std::int32_t, kMaxLine>;

    // The movement of type 1 to 7; any other type moves nothing.
    static Movement ForType(int type);

    // Fills order[0 .. n-1] with the positions (1 to n) of the line's cells
    // in their closed-up order, each part keeping its order along the line.
    // `center` is the last position of the line's first half.
    template <typename IsLive>
    static void Close(Packing packing, int n, int center, IsLive isLive, Order& order) {
        int k = 0;
        const auto take = [&](int from, int to, bool live) {
            for (int p = from; p <= to; ++p) {
                if (static_cast<bool>(isLive(p)) == live) order[static_cast<std::size_t>(k++)] = p;
            }
        };
        switch (packing) {
            case Packing::LiveFirst:
                take(1, n, true);
                take(1, n, false);
                break;
            case Packing::DeadFirst:
                take(1, n, false);
                take(1, n, true);
                break;
            case Packing::LiveToBothEnds:
                take(1, center, true);
                take(1, n, false);
                take(center + 1, n, true);
                break;
        }
    }
};

}  // namespace pawpath
