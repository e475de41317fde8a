// Feeds arbitrary bytes to the saved board's reader: it must never crash,
// read out of bounds or hang, and whatever it accepts must be a board that
// can be played to its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/SavedBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pawpath::SavedBoard board = pawpath::SavedBoard::Parse(text, 60);
    if (!board.Ok()) return 0;
    int counts[60] = {};
    int live = 0;
    for (const std::int8_t kind : board.kinds) {
        if (kind == pawpath::SavedBoard::kEmpty) continue;
        if (kind < 0 || kind >= 60) std::abort();
        ++counts[kind];
        ++live;
    }
    if (live == 0 || live != board.liveTiles) std::abort();
    for (const int n : counts) {
        if (n % 2 != 0) std::abort();
    }
    return 0;
}
