#include "board/TilePrefab.h"

#include "board/GameDefine.h"
#include "board/Tile.h"
#include "platform/Scene.h"

namespace pawpath {

platform::GameObject& MakeTilePrefab(platform::Scene& scene, platform::GameObject* parent) {
    platform::GameObject& object = scene.CreateObject("Tile", parent);
    object.transform.localScale = {GameDefine::tileNormalScale, GameDefine::tileNormalScale, GameDefine::tileYScale};
    object.AddComponent<Tile>();
    return object;
}

}  // namespace pawpath
