// The template of a tile object, which the board copies once for every
// playable cell: a card whose renderer carries the tile's layer, the picture
// as a child object just above it, and the pressable face.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

struct TilePrefab {
    platform::Sprite card;             // none: the tile draws only its picture
    platform::Vector2 pictureOffset;   // where the picture's pivot sits on the card, in tile units
    platform::Vector2 faceCenter;      // the pressable face, in tile units
    platform::Vector2 faceSize{1.0f, 1.0f};
    float speedMove = 9.0f;
    float waiterTimeToMove = 0.25f;

    platform::GameObject& Make(platform::Scene& scene, platform::GameObject* parent) const;
};

// A tile with the default look: no art, a face of one tile unit.
platform::GameObject& MakeTilePrefab(platform::Scene& scene, platform::GameObject* parent);

}  // namespace pawpath
