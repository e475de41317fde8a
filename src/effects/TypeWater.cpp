/*
 * A wave starts in AnimationTile, which copies tiles and homes from the board and picks a pattern,
 * or in Play, which uses the grids already held. Run is the one routine behind all the patterns: a
 * table row tells it where tiles start, in which order they are visited and what a visit does. The
 * tweens run as coroutines of this component, so Stop can end them together with the wave.
 * Meanwhile Update turns depth into size and watches for the level leaving play, and Run checks
 * the tiles' actual positions and scales before it opens the taps.
 */
#include "effects/TypeWater.h"

#include <algorithm>
#include <cmath>

#include "board/CuberCreater.h"
#include "board/GameDefine.h"
#include "board/Tile.h"
#include "effects/EffectControl.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ApplicationService.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::GameObject;
using platform::Routine;
using platform::Vector3;

// The index is the pattern number. Tweens overlap where seconds exceed the wait: pattern 0 moves a
// row for 0.2 s and starts the next after 0.05 s, so about four rows fly at once. Pattern 1 places
// its tiles without a tween, so its 0 seconds is not read.
const TypeWater::Pattern TypeWater::kPatterns[kPatternCount] = {
    {Start::Origin, Order::RowGroups, Action::Move, 0.2f, 0.05f},
    {Start::FarAway, Order::TilesByRow, Action::Place, 0.0f, 0.002f},
    {Start::RightOfRow, Order::ColumnGroups, Action::Move, 0.4f, 0.13f},
    {Start::LeftNear, Order::TilesByRow, Action::Move, 0.3f, 0.008f},
    {Start::Shrunk, Order::SerpentineRows, Action::Grow, 0.9f, 0.008f},
    {Start::Shrunk, Order::SerpentineColumns, Action::Grow, 0.9f, 0.008f},
    {Start::DeepRow, Order::RowGroups, Action::Move, 0.6f, 0.1f},
};

// Eight counter values share seven patterns: 7 % 7 is 0, so pattern 0 plays for 7 and again for
// the 0 that follows.
int TypeWater::PatternFor(int counter) {
    if (counter < 0 || counter > 7) return 0;
    return counter % kPatternCount;
}

// A damaged value plays as pattern 0, so 1 comes next, just as it does after 0.
int TypeWater::NextCounter(int counter) {
    // A damaged stored value restarts the cycle instead of counting up from it.
    if (counter < 0 || counter > 7) return 1;
    return counter < 7 ? counter + 1 : 0;
}

Vector3 TypeWater::RestScale() {
    return {GameDefine::tileNormalScale, GameDefine::tileNormalScale, GameDefine::tileYScale};
}

// With the default fields, z = 8 gives 0.5, z = 0 gives 1, and z = -10 would give about 2.4 but is
// capped at 2. A halving distance of zero or less becomes 1, which avoids a division by zero.
float TypeWater::DepthFactor(float z) const {
    const float halving = depthHalving > 0.0f ? depthHalving : 1.0f;
    return std::min(nearestScale, std::exp2(-z / halving));
}

void TypeWater::AnimationTile() {
    if (!cubeCreater) {
        // No board to bring in: the level must still take taps.
        AllowButton(true);
        return;
    }
    const CuberCreater& board = *cubeCreater;
    numberRow = board.numberRow;
    numberCol = board.numberCol;
    if (listTile.Rows() != numberRow || listTile.Cols() != numberCol) {
        Stop();
        listTile = Grid<GameObject*>(numberRow, numberCol, nullptr);
        listPost = Grid<Vector3>(numberRow, numberCol);
    }
    // The outer ring is left out: with numberRow 8, r runs from 1 to 6.
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            Tile* tile = board.listTileScript(r, c);
            listTile(r, c) = tile ? &tile->GetGameObject() : nullptr;
            listPost(r, c) = Vector3(board.listPos(r, c), 0.0f);
        }
    }
    const int counter = Settings::GetTypeMove();
    // Stored before the wave plays, so one cut short still moves the cycle on.
    Settings::SetTypeMove(NextCounter(counter));
    Play(PatternFor(counter));
}

void TypeWater::Play(int pattern) {
    // Must come before StartCoroutine: Stop ends every coroutine hosted here and would take the
    // new wave with it.
    Stop();
    AllowButton(false);
    showsDepth = false;
    switch (std::clamp(pattern, 0, kPatternCount - 1)) {
        case 0: wave = StartCoroutine(Waiter0()); break;
        case 1: wave = StartCoroutine(Waiter1()); break;
        case 2: wave = StartCoroutine(Waiter2()); break;
        case 3: wave = StartCoroutine(Waiter3()); break;
        case 4: wave = StartCoroutine(Waiter4()); break;
        case 5: wave = StartCoroutine(Waiter5()); break;
        default: wave = StartCoroutine(Waiter6()); break;
    }
}

Routine TypeWater::Waiter0() { return Run(kPatterns[0]); }
Routine TypeWater::Waiter1() { return Run(kPatterns[1]); }
Routine TypeWater::Waiter2() { return Run(kPatterns[2]); }
Routine TypeWater::Waiter3() { return Run(kPatterns[3]); }
Routine TypeWater::Waiter4() { return Run(kPatterns[4]); }
Routine TypeWater::Waiter5() { return Run(kPatterns[5]); }
Routine TypeWater::Waiter6() { return Run(kPatterns[6]); }

Routine TypeWater::Run(Pattern p) {
    // These three starts set a z other than 0. The flag must stay off for Shrunk, because
    // ShowDepth rewrites the scale each frame and would fight the Grow tween.
    showsDepth = p.start == Start::FarAway || p.start == Start::LeftNear || p.start == Start::DeepRow;
    const int lastRow = numberRow - 2;
    const int lastCol = numberCol - 2;
    // A board with no inner row has nothing to bring in, whatever the order.
    if (lastRow >= 1) {
        for (int r = 1; r <= lastRow; ++r) {
            for (int c = 1; c <= lastCol; ++c) PutInStart(p.start, r, c);
        }
        const platform::WaitForSeconds wait{p.wait};
        switch (p.order) {
            case Order::RowGroups:
                for (int r = 1; r <= lastRow; ++r) {
                    for (int c = 1; c <= lastCol; ++c) Visit(p, r, c);
                    co_await wait;
                }
                break;
            case Order::ColumnGroups:
                for (int c = 1; c <= lastCol; ++c) {
                    for (int r = 1; r <= lastRow; ++r) Visit(p, r, c);
                    co_await wait;
                }
                break;
            case Order::TilesByRow:
                for (int r = 1; r <= lastRow; ++r) {
                    for (int c = 1; c <= lastCol; ++c) {
                        Visit(p, r, c);
                        co_await wait;
                    }
                }
                break;
            case Order::SerpentineRows:
                for (int r = 1; r <= lastRow; ++r) {
                    // Odd rows run backwards: with lastCol 6, row 1 goes from column 6 to 1 and
                    // row 2 from 1 to 6, so the path never jumps.
                    const bool back = r % 2 == 1;
                    for (int k = 0; k < lastCol; ++k) {
                        Visit(p, r, back ? lastCol - k : 1 + k);
                        co_await wait;
                    }
                }
                break;
            case Order::SerpentineColumns:
                for (int c = 1; c <= lastCol; ++c) {
                    const bool back = c % 2 == 1;
                    for (int k = 0; k < lastRow; ++k) {
                        Visit(p, back ? lastRow - k : 1 + k, c);
                        co_await wait;
                    }
                }
                break;
        }
    }
    // The last tweens are still landing when the order runs out: a tile
    // matched now would be taken from a cell it has not reached yet.
    while (!AllHome()) co_await platform::NextFrame{};
    showsDepth = false;
    // The level may have ended in the frame the last tile landed, before Update could stop the
    // wave.
    if (!LevelInPlay()) co_return;
    // A pause taken during the wave keeps the taps: closing it opens them.
    if (isBoardCovered && isBoardCovered()) co_return;
    AllowButton(true);
    // Scripts that click tiles wait for this line.
    if (auto* app = GetScene().services.application) app->Log("tile wave over, taps open");
}

void TypeWater::PutInStart(Start start, int r, int c) {
    GameObject* tile = listTile(r, c);
    if (!tile) return;
    const Vector3 home = listPost(r, c);
    Vector3& at = tile->transform.localPosition;
    switch (start) {
        case Start::Origin: at = {0.0f, 0.0f, 0.0f}; break;
        case Start::FarAway: at = {-100.0f, -100.0f, -100.0f}; break;
        // All tiles of a row start stacked on one point, and each row starts one unit further
        // right: row 1 at x = 31, row 2 at 32.
        case Start::RightOfRow: at = {static_cast<float>(r) + 30.0f, home.y, home.z}; break;
        case Start::LeftNear: at = {-10.0f, 0.0f, -10.0f}; break;
        case Start::Shrunk:
            // The tile waits at its home with no size, so Grow has only the scale to change.
            tile->transform.localScale = {0.0f, 0.0f, 0.0f};
            at = home;
            break;
        case Start::DeepRow: at = {home.x, home.y, static_cast<float>(r) + 25.0f}; break;
    }
}

void TypeWater::Visit(const Pattern& p, int r, int c) {
    GameObject* tile = listTile(r, c);
    if (!tile) return;
    switch (p.action) {
        case Action::Move: StartCoroutine(EffectControl::MoveLocal(*tile, listPost(r, c), p.seconds)); break;
        case Action::Place: tile->transform.localPosition = listPost(r, c); break;
        case Action::Grow: StartCoroutine(EffectControl::Scale(tile->transform, RestScale(), p.seconds)); break;
    }
}

// Empty cells count as home. The comparison is exact, so a tween has to end on its very target. In
// depth patterns the scale matches once z is 0, where the factor is 1, provided nearestScale is at
// least 1.
bool TypeWater::AllHome() const {
    const Vector3 rest = RestScale();
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            const GameObject* tile = listTile(r, c);
            if (!tile) continue;
            const Vector3 at = tile->transform.localPosition;
            const Vector3 home = listPost(r, c);
            const Vector3 scale = tile->transform.localScale;
            if (at.x != home.x || at.y != home.y || at.z != home.z) return false;
            if (scale.x != rest.x || scale.y != rest.y || scale.z != rest.z) return false;
        }
    }
    return true;
}

void TypeWater::PutAllHome() {
    const Vector3 rest = RestScale();
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            if (GameObject* tile = listTile(r, c)) {
                tile->transform.localPosition = listPost(r, c);
                tile->transform.localScale = rest;
            }
        }
    }
}

void TypeWater::ShowDepth() {
    const Vector3 rest = RestScale();
    for (int r = 1; r <= numberRow - 2; ++r) {
        for (int c = 1; c <= numberCol - 2; ++c) {
            if (GameObject* tile = listTile(r, c)) {
                const float f = DepthFactor(tile->transform.localPosition.z);
                // Only width and height follow the depth; z keeps its rest scale.
                tile->transform.localScale = {rest.x * f, rest.y * f, rest.z};
            }
        }
    }
}

void TypeWater::Stop() {
    // Read before the handle is cleared below. An idle board is left alone, so stopping twice does
    // not move tiles again.
    const bool wasRunning = IsRunning();
    // The tweens of the wave are hosted here too: they all go with it.
    StopAllCoroutines();
    wave = {};
    showsDepth = false;
    if (wasRunning) PutAllHome();
}

void TypeWater::Update() {
    if (!IsRunning()) return;
    GetScene().KeepAwake();
    // Run ends here without reaching its last lines, so the taps stay closed.
    if (!LevelInPlay()) {
        Stop();
        return;
    }
    if (showsDepth) ShowDepth();
}

void TypeWater::OnDisable() { Stop(); }

}  // namespace pawpath
