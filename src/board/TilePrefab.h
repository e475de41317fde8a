// The template of a tile object: what the board copies once for every
// playable cell.
#pragma once

namespace pawpath::platform {
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

platform::GameObject& MakeTilePrefab(platform::Scene& scene, platform::GameObject* parent);

}  // namespace pawpath
