// The wave that brings a freshly dealt board onto the screen: every tile of
// the inner board starts hidden or displaced and is brought home row by row,
// column by column or tile by tile, in one of seven patterns.
#pragma once

#include <cstdint>
#include <functional>

#include "board/Grid.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class CuberCreater;

class TypeWater : public platform::Component {
public:
    static constexpr int kPatternCount = 7;

    Grid<platform::Vector3> listPost;          // each cell's home local position
    Grid<platform::GameObject*> listTile;      // the tile object in each cell
    std::int32_t numberRow = 0;                // ring included
    std::int32_t numberCol = 0;

    // Wired in the scene: the board whose tiles the wave brings in, and the
    // game above it: the tap gate the wave closes and opens, and whether the
    // level the wave was started for is still on the board and not over.
    CuberCreater* cubeCreater = nullptr;
    std::function<void(bool)> setAllowButton;
    std::function<bool()> isLevelInPlay;
    // Whether a panel (the pause, a question) covers the board right now.
    std::function<bool()> isBoardCovered;

    // The camera looks straight along z, so a wave that sends tiles along z
    // shows their depth as size: every depthHalving units away from the
    // camera halve a tile, every one toward it doubles it, up to nearestScale.
    float depthHalving = 8.0f;
    float nearestScale = 2.0f;

    // The wave for a board just dealt: the grids are read from the board,
    // the stored counter "typemove" advances (0, 1, ..., 7, 0, ...) and its
    // value before the advance picks the pattern. Taps close until the end.
    void AnimationTile();
    // Pattern 0 to 6 on the grids as they stand, replacing a wave under way.
    // Taps close now and open when every tile rests at home, unless the
    // level left play in the meantime.
    void Play(int pattern);
    // Ends a wave under way at once, every tile at home; taps stay as they are.
    void Stop();
    bool IsRunning() const { return wave.IsRunning(); }

    // The pattern a stored counter value picks; a damaged value counts as 0.
    static int PatternFor(int counter);
    // The counter's value after `counter`.
    static int NextCounter(int counter);
    // A tile at rest on the board.
    static platform::Vector3 RestScale();
    // How large a tile at depth z shows, as a share of its rest size.
    float DepthFactor(float z) const;

    // While the wave runs: depth shown as size, and a level that left play
    // (lost, or back to the level select screen) ends it.
    void Update() override;
    void OnDisable() override;

private:
    enum class Start { Origin, FarAway, RightOfRow, LeftNear, Shrunk, DeepRow };
    enum class Order { RowGroups, ColumnGroups, TilesByRow, SerpentineRows, SerpentineColumns };
    enum class Action { Move, Place, Grow };
    struct Pattern {
        Start start;
        Order order;
        Action action;
        float seconds;  // each tile's tween
        float wait;     // after each group
    };
    static const Pattern kPatterns[kPatternCount];

    platform::Routine Waiter0();
    platform::Routine Waiter1();
    platform::Routine Waiter2();
    platform::Routine Waiter3();
    platform::Routine Waiter4();
    platform::Routine Waiter5();
    platform::Routine Waiter6();
    // The frame every pattern shares: start state, the visits in order with
    // a wait after each group, then taps once every tile rests at home.
    platform::Routine Run(Pattern pattern);

    bool HasInnerCells() const { return numberRow > 2 && numberCol > 2; }
    void PutInStart(Start start, int r, int c);
    void Visit(const Pattern& pattern, int r, int c);
    bool AllHome() const;
    void PutAllHome();
    void ShowDepth();
    bool LevelInPlay() const { return !isLevelInPlay || isLevelInPlay(); }
    void AllowButton(bool allow) const {
        if (setAllowButton) setAllowButton(allow);
    }

    platform::RoutineHandle wave;
    bool showsDepth = false;  // the running pattern moves tiles along z
};

}  // namespace pawpath
