// The fallback tints of the interface: what a button or a panel shows in
// when the sheet has no picture for it, and the ink of the panels' words.
#pragma once

#include "platform/math/Color.h"

namespace pawpath {

struct InterfaceColours {
    static constexpr platform::Color green = platform::Color::FromBytes(70, 170, 90);
    static constexpr platform::Color orange = platform::Color::FromBytes(240, 150, 40);
    static constexpr platform::Color blue = platform::Color::FromBytes(60, 130, 220);
    static constexpr platform::Color red = platform::Color::FromBytes(220, 70, 70);
    static constexpr platform::Color purple = platform::Color::FromBytes(150, 90, 200);
    static constexpr platform::Color brown = platform::Color::FromBytes(110, 70, 40);
};

}  // namespace pawpath
