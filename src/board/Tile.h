// One tile of the board: its kind, the cell it stands in and whether it is
// free, picked or removed; its picture and drawing layer; the tap handler
// that hands a press to the rules; and the slide to a new cell after a match.
#pragma once

#include <cstdint>

#include "board/Vec2.h"
#include "platform/Component.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/render/Sprite.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {
class SpriteRenderer;
}

namespace pawpath {

class CuberCreater;

class Tile : public platform::Component {
public:
    enum class state : std::int32_t { free = 0, die = 1, selecting = 2 };

    std::int32_t index = 0;  // the kind: which picture, and which tiles pair with it
    std::int32_t row = 0;
    std::int32_t col = 0;
    float speedMove = 9.0f;          // board units a second; set in the template, above 0
    float waiterTimeToMove = 0.25f;  // game seconds a slide waits before it moves
    platform::SpriteRenderer* render = nullptr;    // the picture part, a child object
    platform::RoutineHandle coroutineMoving;       // the slide started last
    bool isMoving = false;   // from the start of a slide until it arrives
    state State = state::free;
    platform::SpriteRenderer* myRender = nullptr;  // the card; its sorting order is the layer
    CuberCreater* board = nullptr;  // the builder that made the tile; its rules take the taps

    // Back on the board for a new level: free, shown and at rest. A slide of
    // the previous board is cancelled here, or the tile would glide on to a
    // cell of the old layout after the new one has placed it.
    void Reset();

    // In portrait the card and its picture turn a quarter with the camera,
    // so both stand upright on screen with the card's base edge at the
    // bottom, drawn UprightScale() times their size; the pressable face
    // turns and shrinks with them. Landscape puts all back.
    void ShowUpright(bool portrait);
    // A card taller than wide, stood up, must fit the footprint it had lying
    // turned: its height shrinks to its width, so no row of the board grows
    // past the screen's edge or onto its neighbours.
    float UprightScale() const;
    // Where the card's middle lies from the point it stands on (its face's
    // centre), in the card's own local units, y up. Stood up, the card is
    // placed by its middle, so it takes the same room above and below its cell.
    platform::Vector2 CardMiddle() const;

    void SetLayer(int layer);
    void SetSprite(const platform::Sprite& mySprite);

    bool isDie() const { return State == state::die; }
    void SetDie() { State = state::die; }
    void SetFree() { State = state::free; }
    void SetSelecting() { State = state::selecting; }

    void SetValue(std::int32_t r, std::int32_t c) {
        row = r;
        col = c;
    }
    Vec2 GetValue() const { return Vec2(row, col); }

    // Starts a slide to `to` (a world position), replacing one under way;
    // the replaced slide stops where it is and the new one starts from there.
    void MovingToPos(platform::Vector2 to);

    // The tap: handed to the rules only for a live tile at rest, in play,
    // while taps are allowed.
    void Press();

    void OnPointerDown(const platform::PointerEvent& e) override;

private:
    platform::Routine StartMoveing(platform::Vector2 to);

    // The landscape placement of the parts that turn, known from the first turn.
    platform::Vector2 restFace;
    platform::Vector2 restFaceCentre;
    platform::Vector3 restPicture;
    bool restKnown = false;
};

}  // namespace pawpath
