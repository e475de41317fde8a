#include "board/TilePrefab.h"

#include "board/GameDefine.h"
#include "board/Tile.h"
#include "platform/HitBox.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace pawpath {

platform::GameObject& TilePrefab::Make(platform::Scene& scene, platform::GameObject* parent) const {
    platform::GameObject& object = scene.CreateObject("Tile", parent);
    object.transform.localScale = {GameDefine::tileNormalScale, GameDefine::tileNormalScale, GameDefine::tileYScale};
    Tile& tile = object.AddComponent<Tile>();
    tile.speedMove = speedMove;
    tile.waiterTimeToMove = waiterTimeToMove;

    // The card's renderer is made before the picture's: on equal sorting
    // orders that puts the picture on top of its own card. It stands on an
    // object of its own so that it can turn for portrait while the tile,
    // its cell and its hit box do not.
    platform::GameObject& cardObject = scene.CreateObject("Card", &object);
    tile.myRender = &cardObject.AddComponent<platform::SpriteRenderer>();
    tile.myRender->sprite = card;

    platform::GameObject& picture = scene.CreateObject("Picture", &object);
    picture.transform.localPosition = platform::Vector3(pictureOffset, 0.0f);
    tile.render = &picture.AddComponent<platform::SpriteRenderer>();

    // The box takes its order from the card, so of two overlapping cards
    // the one drawn on top takes the press.
    platform::HitBox& box = object.AddComponent<platform::HitBox>();
    box.center = faceCenter;
    box.size = faceSize;
    box.orderFrom = tile.myRender;
    return object;
}

platform::GameObject& MakeTilePrefab(platform::Scene& scene, platform::GameObject* parent) {
    return TilePrefab{}.Make(scene, parent);
}

}  // namespace pawpath
