// The template of a burst object and the burst pool of the game scene: the
// nine pieces, each a ninth of the picture with a material of its own, and
// the flight values every burst starts with.
#pragma once

namespace pawpath::platform {
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class BoomControl;

struct BoomPrefab {
    float unit = 0.33f;
    float duration = 0.6f;
    float speedRange = 1.5f;
    float JumpHeightMin = 0.35f;
    float jumpHeightMax = 0.8f;
    float JumpTimeMin = 0.18f;
    float JumpTimeMax = 0.3f;
    int sortingOrder = 200;  // over every tile, under the markers and the path line

    platform::GameObject& Make(platform::Scene& scene, platform::GameObject* parent) const;

    // The scene's pool, with `prefilled` bursts at rest: two pairs in flight
    // at once, as quick play makes them, need no new object.
    BoomControl& MakePool(platform::Scene& scene, int prefilled = 4) const;
};

}  // namespace pawpath
