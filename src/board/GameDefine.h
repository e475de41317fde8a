// Fixed values shared by the board's parts.
#pragma once

namespace pawpath {

struct GameDefine {
    // A tile at rest: square in the board plane and flat along z.
    static constexpr float tileNormalScale = 0.48f;
    static constexpr float tileYScale = 0.15f;
};

}  // namespace pawpath
