// The board builder: the cell positions, the 144 tile objects it makes once
// and relabels for every level, the generator of a level's layout, the
// tiles' drawing order and the turn of their pictures for portrait.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/Grid.h"
#include "board/Vec2.h"
#include "platform/Component.h"
#include "platform/render/Sprite.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {
class GameObject;
class SpriteRenderer;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class BoardRules;
class Tile;
struct SavedBoard;

class CuberCreater : public platform::Component {
public:
    using TileTemplate = std::function<platform::GameObject&(platform::Scene&, platform::GameObject*)>;

    // Builds one tile object; the object must carry a Tile.
    TileTemplate tilePrefabs;
    std::int32_t numberCol = 11;       // ring included
    std::int32_t numberRow = 18;       // ring included
    std::vector<platform::Sprite> listTileIcon;  // the picture of each kind; at least 60 for real levels
    Grid<Tile*> listTileScript;        // the tile standing in each cell; ring cells hold none
    Grid<platform::Vector2> listPos;   // each cell's position in the board frame
    float disX = 1.0f;                 // from one row to the next, along x
    float disY = 1.0f;                 // from one column to the next, along y
    // The rules object, wired in the scene; none only in tests of the board alone.
    BoardRules* rules = nullptr;

    CuberCreater();

    // Makes the cell positions and the tile objects, then lays out level 1.
    // Runs once: the tiles live as long as the scene.
    void CreateTile();

    // Generates a new layout for the level and labels every tile with it,
    // in the drawing order of the level's movement type (the rules object's
    // checkType, chosen before this call). With isLoadFromSave the board
    // comes from the saved text instead; a saved text that fails its checks
    // is logged and the new layout is dealt. True when the saved board was used.
    bool ResetFromLevel(int currenrLevel, bool isLoadFromSave = true);

    // The board as the saved game keeps it: per playable cell in scan order
    // "x" (empty) or the kind, each followed by "-".
    std::string GetMapSave() const;

    // Row-major layers for movement types 1, 2, 3 and 7, column-major for
    // 4, 5 and 6, so that tiles sliding along a line pass under or over
    // their neighbours in a steady order.
    void ResetLayer(int type);

    // Turns every picture a quarter turn for portrait (false) or back
    // upright for landscape (true); hidden tiles too. No tile moves. The
    // cards turn with their pictures, so a card seen through the turned
    // camera keeps its base edge at the bottom of the screen, shrunk to the
    // footprint the turned card had (Tile::UprightScale).
    void RotatePhone(bool isLangscape);
    // A card-sized thing drawn over a tile (a marker ring) that turns and
    // shrinks with the cards; its scale now is its landscape scale.
    void TurnAlong(platform::GameObject& ring);

private:
    friend class CuberCreaterInspector;  // tests and benchmarks drive the generator directly

    // One pair placed on purpose to be easy: side by side, or on one outer line.
    struct PlantedPair {
        Vec2 first;
        Vec2 second;
        std::int32_t kind = 0;
        bool onEdge = false;
        float unitDraw = 0.0f;  // the draw that chose between side by side and edge
    };

    // Labels the tiles with the saved kinds; empty cells hidden, dead and
    // free for paths. Returns the live tiles.
    int RestoreSaved(const SavedBoard& saved);
    void InstantNewTile(platform::Vector2 pos, int row, int col);
    void LayerTypeR();
    void LayerTypeC();

    void RandomMap(int currenrLevel);
    int GetRandListInsize(const Grid<bool>& grid, const std::vector<Vec2>& listInsize);
    Vec2 GetRandAroud(const Grid<bool>& grid, int rPos, int cPos);
    Vec2 GetRandListOutsize(const std::vector<Vec2>& listOutsize);
    Vec2 GetRandRandomPos(int indexTile, const Grid<bool>& grid, std::vector<Vec2>& listTileRandom);
    bool IsNearAroundAndEdge(const Grid<bool>& grid, const Vec2& pos, int indexTile) const;
    bool IsFullAround(const Grid<bool>& grid, const Vec2& pos) const;

    Grid<std::int32_t> gridIndex;           // the kinds of the last generated layout
    std::array<std::int32_t, 4> DR;         // neighbour order: left, right, up, down
    std::array<std::int32_t, 4> DC;
    struct TurnedAlong {
        platform::Transform* transform;
        platform::SpriteRenderer* renderer;
        platform::Vector3 restScale;
        platform::Vector2 restPivot;
    };
    std::vector<TurnedAlong> turnedAlong;
    std::vector<PlantedPair> plantedPairs;  // of the last generation, for inspection
};

}  // namespace pawpath
