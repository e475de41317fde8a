// Keyboard play on the board: a ring on one cell, moved a cell at a time by
// screen direction whichever way the board is turned, and a tap of the
// tile under it as a pointer's press would make.
#pragma once

#include "board/Vec2.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class Camera;
class GameObject;
}  // namespace pawpath::platform

namespace pawpath {

class BoardCursor : public platform::Component {
public:
    platform::GameObject* marker = nullptr;  // the ring, drawn over the tiles
    platform::Camera* camera = nullptr;

    // One cell that way on the screen (x right, y down); the first move
    // only shows the ring.
    void Move(platform::Vector2 direction);
    // Taps the tile under the ring; the rules decide what the tap means.
    void Tap();
    // A pointer took over: the ring goes until the keys are used again,
    // keeping its cell.
    void Hide();
    // Whether the arrows would move the ring now: a level is in play.
    static bool InPlay();

    Vec2 GetCell() const { return cell; }
    bool IsShown() const { return shown; }

    // The ring shows only while a level is played, and follows its cell
    // when the board turns.
    void Update() override;

private:
    platform::Vector2 OnScreen(const Vec2& at) const;
    void Place();

    Vec2 cell{1, 1};
    bool shown = false;
};

}  // namespace pawpath
