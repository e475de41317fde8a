#include "keyboard/BoardCursor.h"

#include "board/Tile.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/screens/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/system/ScreenSize.h"
#include "rules/TypeAction.h"

namespace pawpath {

namespace {

TypeAction* Rules() {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder ? holder->typeAction : nullptr;
}

}  // namespace

bool BoardCursor::InPlay() {
    const MainCanvas* canvas = MainCanvas::Main();
    return MainState::state == MainState::State::Ingame && canvas && canvas->IsPlaying();
}

void BoardCursor::Hide() {
    if (!shown) return;
    shown = false;
    Place();
}

platform::Vector2 BoardCursor::OnScreen(const Vec2& at) const {
    const TypeAction* rules = Rules();
    if (!rules || !camera) return {};
    return camera->WorldToScreen(platform::Vector3(rules->ScreenPos(at), 0.0f), platform::GetScreenSize(GetScene()));
}

void BoardCursor::Move(platform::Vector2 direction) {
    if (!InPlay()) return;
    if (!shown) {
        shown = true;
        Place();
        return;
    }
    // Of the four neighbours inside the playable cells, the one whose step
    // on the screen goes most the way asked: in portrait the board's rows
    // run down the screen, not across it.
    const platform::Vector2 here = OnScreen(cell);
    const Vec2 steps[] = {{cell.R - 1, cell.C}, {cell.R + 1, cell.C}, {cell.R, cell.C - 1}, {cell.R, cell.C + 1}};
    const Vec2* best = nullptr;
    float bestAlong = 0.0f;
    for (const Vec2& next : steps) {
        if (next.R < 1 || next.R > 16 || next.C < 1 || next.C > 9) continue;
        const platform::Vector2 d = OnScreen(next) - here;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along > bestAlong) {
            bestAlong = along;
            best = &next;
        }
    }
    if (best) cell = *best;
    Place();
}

void BoardCursor::Tap() {
    if (!InPlay() || !shown) return;
    if (TypeAction* rules = Rules()) {
        if (Tile* tile = rules->TileAt(cell)) tile->Press();
    }
}

void BoardCursor::Place() {
    if (!marker) return;
    const TypeAction* rules = Rules();
    // Hidden rather than parked off the view: a mouse player never pays
    // for a ring that is not there.
    marker->SetActive(shown && rules);
    if (shown && rules) marker->transform.SetPosition(platform::Vector3(rules->ScreenPos(cell), 0.0f));
}

void BoardCursor::Update() {
    if (shown && !InPlay()) Hide();
}

}  // namespace pawpath
