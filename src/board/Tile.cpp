#include "board/Tile.h"

#include <algorithm>

#include "board/BoardRules.h"
#include "board/CuberCreater.h"
#include "platform/GameObject.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Time.h"

namespace pawpath {

void Tile::Reset() {
    coroutineMoving.Stop();
    State = state::free;
    // Removed tiles were hidden; a new level shows every one of them again.
    GetGameObject().SetActive(true);
    isMoving = false;
}

void Tile::SetLayer(int layer) {
    if (myRender) myRender->sortingOrder = layer;
    // The picture shares its card's layer. Equal orders draw in creation
    // order and the template makes the picture after the card, so each
    // picture lies right on its own card and under every card above it.
    if (render) render->sortingOrder = layer;
}

void Tile::SetSprite(const platform::Sprite& mySprite) {
    if (render) render->sprite = mySprite;
}

void Tile::MovingToPos(platform::Vector2 to) {
    if (isMoving) coroutineMoving.Stop();
    coroutineMoving = StartCoroutine(StartMoveing(to));
}

platform::Routine Tile::StartMoveing(platform::Vector2 to) {
    isMoving = true;
    // Game time, so a paused game holds the pause and the glide alike.
    co_await platform::WaitForSeconds{waiterTimeToMove};
    const platform::Vector2 startPos = GetTransform().GetPosition().XY();
    const float durationMove = platform::Vector2::Distance(startPos, to) / speedMove;
    float timer = 0.0f;
    while (timer < durationMove) {
        timer += GetTime().deltaTime;
        const float t = std::min(timer / durationMove, 1.0f);
        GetTransform().SetPosition(platform::Vector3(platform::Vector2::Lerp(startPos, to, t), 0.0f));
        co_await platform::NextFrame{};
    }
    GetTransform().SetPosition(platform::Vector3(to, 0.0f));
    isMoving = false;
}

void Tile::Press() {
    if (State != state::free && State != state::selecting) return;
    BoardRules* rules = board ? board->rules : nullptr;
    if (!rules || !rules->TakesTaps() || isMoving) return;
    rules->SetMapValue(row, col);
}

void Tile::OnPointerDown(const platform::PointerEvent&) { Press(); }

}  // namespace pawpath
