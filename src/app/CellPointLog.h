// The program's --log-cells aid for scripts that drive a real window: where
// each cell shows on the screen, which cell is selected, where a hint shows,
// where the HUD's turn button and the first level's button are, and the level
// clock, as log lines, so a script can click a tile or turn the game and see
// the game take it.
#pragma once

#include <cstdint>
#include <optional>

#include "board/Vec2.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/PixelRect.h"

namespace pawpath {

class GameScene;

class CellPointLog : public platform::Component {
public:
    GameScene* game = nullptr;

    void Update() override;

private:
    // The board again whenever the screen changes size, since every point
    // moves, and whenever the tiles the player sees change: a new level, a
    // removal, a slide or a reshuffle; and when the camera is fitted again.
    std::optional<platform::Vector2> loggedFor;
    std::uint64_t loggedBoard = 0;
    std::optional<platform::Vector2> loggedCorner;
    std::optional<Vec2> selected;
    int clockShown = -1;
    std::optional<platform::PixelRect> levelOneAt;
    std::optional<Vec2> hinted;
    std::optional<platform::Vector2> turnButtonAt;
};

}  // namespace pawpath
