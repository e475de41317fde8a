/*
 * Builds burst objects from a set of flight values and sets up their pool. Make creates the parent
 * with its OrangeMest and nine child pieces, and stores each piece's transform and renderer under
 * one index, which OrangeMest relies on to place and texture them. MakePool gives the pool a copy
 * of the template, so it can build more bursts later.
 */
#include "effects/BoomPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "board/CreaterMesh.h"
#include "effects/BoomControl.h"
#include "effects/OrangeMest.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace pawpath {

platform::GameObject& BoomPrefab::Make(platform::Scene& scene, platform::GameObject* parent) const {
    platform::GameObject& object = scene.CreateObject("Boom", parent);
    OrangeMest& burst = object.AddComponent<OrangeMest>();
    burst.unit = unit;
    burst.duration = duration;
    burst.speedRange = speedRange;
    burst.JumpHeightMin = JumpHeightMin;
    burst.jumpHeightMax = jumpHeightMax;
    burst.JumpTimeMin = JumpTimeMin;
    burst.JumpTimeMax = JumpTimeMax;
    for (int k = 0; k < 9; ++k) {
        platform::GameObject& piece = scene.CreateObject("Piece" + std::to_string(k), &object);
        auto& renderer = piece.AddComponent<platform::MeshRenderer>();
        // Its own material: every burst in flight shows its own picture.
        renderer.material = std::make_shared<platform::Material>();
        renderer.sortingOrder = sortingOrder;
        // The lists count from 0 and the mesh argument from 1: the middle piece of the grid is k =
        // 4 and gets 5.
        piece.AddComponent<CreaterMesh>(k + 1);
        burst.listTrans[static_cast<std::size_t>(k)] = &piece.transform;
        burst.listRender[static_cast<std::size_t>(k)] = &renderer;
    }
    return object;
}

BoomControl& BoomPrefab::MakePool(platform::Scene& scene, int prefilled) const {
    BoomControl& pool = scene.CreateObject("BoomControl").AddComponent<BoomControl>();
    // Captured by value, as the pool may call this long after the BoomPrefab that made it is gone.
    pool.boomPrefab = [prefab = *this](platform::Scene& s, platform::GameObject* parent) -> platform::GameObject& {
        return prefab.Make(s, parent);
    };
    // All made before any is put back, or the second would reuse the first.
    std::vector<platform::GameObject*> made;
    for (int i = 0; i < prefilled; ++i) made.push_back(&pool.GetBoom());
    for (platform::GameObject* boom : made) pool.SetBoom(*boom);
    return pool;
}

}  // namespace pawpath
