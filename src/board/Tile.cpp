#include "board/Tile.h"

#include <algorithm>

#include "board/BoardRules.h"
#include "board/CuberCreater.h"
#include "platform/GameObject.h"
#include "platform/HitBox.h"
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

float Tile::UprightScale() const {
    if (!myRender || !myRender->sprite.IsValid()) return 1.0f;
    const platform::Vector2 size = myRender->sprite.WorldSize();
    return size.y > size.x ? size.x / size.y : 1.0f;
}

platform::Vector2 Tile::CardMiddle() const {
    if (!myRender || !myRender->sprite.IsValid()) return {};
    const platform::Sprite& card = myRender->sprite;
    const platform::Vector2 size = card.WorldSize();
    return {(0.5f - card.pivot.x) * size.x, (0.5f - card.pivot.y) * size.y};
}

void Tile::ShowUpright(bool portrait) {
    platform::HitBox* box = GetGameObject().GetComponent<platform::HitBox>();
    if (!restKnown) {
        if (box) {
            restFace = box->size;
            restFaceCentre = box->center;
        }
        if (render) restPicture = render->GetTransform().localPosition;
        restKnown = true;
    }
    const float scale = portrait ? UprightScale() : 1.0f;
    // A quarter turn, (x, y) to (-y, x), at the card's drawn size.
    const auto turned = [portrait, scale](platform::Vector2 v) {
        return portrait ? platform::Vector2{-v.y * scale, v.x * scale} : v;
    };
    const platform::Vector2 middle = turned(CardMiddle());
    const platform::Vector2 shift = portrait ? platform::Vector2{-middle.x, -middle.y} : platform::Vector2{};
    const platform::Vector3 turn{0.0f, 0.0f, portrait ? 90.0f : 0.0f};
    const platform::Vector3 size{scale, scale, 1.0f};
    // The tile object itself never turns: its cell, its slide and its hit
    // test stay in board terms. Only what it draws turns.
    if (myRender && &myRender->GetTransform() != &GetTransform()) {
        platform::Transform& card = myRender->GetTransform();
        card.localEulerAngles = turn;
        card.localScale = size;
        card.localPosition = platform::Vector3(shift, 0.0f);
    }
    if (render) {
        platform::Transform& picture = render->GetTransform();
        picture.localEulerAngles = turn;
        picture.localScale = size;
        picture.localPosition = platform::Vector3(turned(restPicture.XY()) + shift, restPicture.z);
    }
    if (box) {
        box->size = portrait ? platform::Vector2{restFace.y * scale, restFace.x * scale} : restFace;
        box->center = turned(restFaceCentre) + shift;
    }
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
