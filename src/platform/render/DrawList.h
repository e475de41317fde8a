// One frame's drawing, flattened: the scene walked once into plain records
// that a backend draws in order without knowing any scene class. This is the
// whole contract between the scene and a renderer.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/math/PixelRect.h"
#include "platform/render/ScreenQuad.h"
#include "platform/ui/TextAnchor.h"
#include "platform/render/Texture.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class Scene;
class Canvas;
class GameObject;
class Graphic;
class Image;
class Transform;
struct InterfaceFrame;

// Conventions for every record:
// - Positions are screen pixels: x right, y down, origin at the top-left of
//   the screen of `DrawList::screenSize`.
// - Texture coordinates are fractions of the texture with origin top-left
//   (v down), whatever the source used.
// - Texture pointers stay valid until the scene changes, i.e. for drawing the
//   frame right after Build. A null texture means a plain colour fill.
// - Colours are straight alpha; records whose colour is fully transparent are
//   left out.

// A sprite in the world.
struct SpriteItem {
    const Texture* texture = nullptr;  // never null here
    PixelRect source;                  // the sprite's rectangle in texture pixels
    Vector2 uv[4];                     // texture coordinates of quad.corners[0..3]
    ScreenQuad quad;
    Color color;
    int sortingOrder = 0;
};

// A world line: a polyline through linePoints[firstPoint ...], its width
// running linearly from startWidth to endWidth along the points.
struct LineItem {
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;  // 2 or more
    float startWidth = 0.0f;       // pixels
    float endWidth = 0.0f;         // pixels
    Color color;
    int sortingOrder = 0;
};

struct MeshVertex {
    Vector2 position;  // pixels
    Vector2 uv;        // origin top-left; may lie outside [0, 1] when the texture repeats
};

// A world mesh: meshVertices[firstVertex ...] and triangles as vertex
// numbers in meshIndices[firstIndex ...], counted from firstVertex (as
// SDL_RenderGeometry wants them). Only triangles facing the camera are
// listed; their order is the mesh's own.
struct MeshItem {
    const Texture* texture = nullptr;  // null: the colour alone
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Color color;
    int sortingOrder = 0;
};

// An interface image, already cut to its fill amount: quad and source cover
// only the filled part. A sliced image comes as up to nine records, corners
// first row by row from the top, each with its own source and quad; `slice`
// tells which part it is.
enum class ImageSlice : std::uint8_t {
    Whole,
    TopLeft, Top, TopRight,
    Left, Centre, Right,
    BottomLeft, Bottom, BottomRight,
};

struct ImageItem {
    const Texture* texture = nullptr;  // null: a plain rectangle of `color`
    PixelRect source;                  // texture pixels of the shown part
    Vector2 uv[4];                     // texture coordinates of quad.corners[0..3]
    ScreenQuad quad;
    Color color;
    bool clipped = false;              // draw only inside `clip` (a scroll area's viewport)
    ImageSlice slice = ImageSlice::Whole;
    PixelRect clip;
};

// An interface text. The backend lays the UTF-8 text out inside `rect`
// (wrapping at its width when `wrap`), aligned by `alignment`, and turns the
// result by angleDegrees about the centre of `rect`.
struct TextItem {
    std::string_view text;  // UTF-8; points into the Text component
    Color color;
    float fontSize = 0.0f;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    PixelRect rect;
    float angleDegrees = 0.0f;
    bool wrap = true;
    bool bold = false;
    bool clipped = false;
    PixelRect clip;
};

enum class DrawKind : std::uint8_t { Sprite, Line, Mesh, Image, Text };

// One step of the frame: draw kind's list [index].
struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    std::uint32_t index = 0;
};

// A frame's records, kind by kind: what a draw list builds and what a copy of
// a shown frame keeps, in one shape so the two cannot drift apart.
struct DrawRecords {
    std::vector<DrawCommand> commands;
    std::vector<SpriteItem> sprites;
    std::vector<LineItem> lines;
    std::vector<Vector2> linePoints;
    std::vector<MeshItem> meshes;
    std::vector<MeshVertex> meshVertices;
    std::vector<int> meshIndices;
    std::vector<ImageItem> images;
    std::vector<TextItem> texts;

    // Every list, for code that treats them alike (clearing, copying, comparing).
    auto Lists() { return std::tie(commands, sprites, lines, linePoints, meshes, meshVertices, meshIndices, images, texts); }
    auto Lists() const {
        return std::tie(commands, sprites, lines, linePoints, meshes, meshVertices, meshIndices, images, texts);
    }
    // Empties every list and keeps its memory.
    void Clear() {
        std::apply([](auto&... list) { (list.clear(), ...); }, Lists());
    }
};

class DrawList : private DrawRecords {
public:
    // Walks the scene: world renderers seen through the main camera, sorted
    // by sorting order (ties in creation order), then every canvas's
    // elements in hierarchy order (canvases by their sorting order). Hidden
    // objects and disabled renderers or graphics are skipped. Without a main
    // camera there is no world part. A sprite whose object, picture and
    // colour are as they were, seen by an unmoved camera, keeps the record
    // made for it before; the same sorting orders keep the same drawing order.
    void Build(Scene& scene, Vector2 screenSize);
    // The same, at the scene's screen size.
    void Build(Scene& scene);

    Vector2 screenSize;
    bool hasCamera = false;
    Color background = Color::Black();  // the main camera's; clear the screen with it

    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<SpriteItem>& Sprites() const { return sprites; }
    const std::vector<LineItem>& Lines() const { return lines; }
    const std::vector<Vector2>& LinePoints() const { return linePoints; }
    const std::vector<MeshItem>& Meshes() const { return meshes; }
    const std::vector<MeshVertex>& MeshVertices() const { return meshVertices; }
    const std::vector<int>& MeshIndices() const { return meshIndices; }
    const std::vector<ImageItem>& Images() const { return images; }
    const std::vector<TextItem>& Texts() const { return texts; }
    const DrawRecords& Records() const { return *this; }

private:
    struct WorldEntry {
        int sortingOrder;
        std::uint32_t sequence;
        DrawKind kind;
        std::uint32_t index;
    };
    // What a sprite's record was made from; equal inputs give an equal record.
    struct SpriteInputs {
        const Transform* transform = nullptr;
        std::uint64_t worldVersion = 0;
        std::uint64_t viewVersion = 0;
        const Texture* texture = nullptr;
        int textureWidth = 0, textureHeight = 0;
        PixelRect rect;
        Vector2 pivot;
        float pixelsPerUnit = 0.0f;
        Color color;
        int sortingOrder = 0;
        bool operator==(const SpriteInputs&) const = default;
    };
    struct SpriteSlot {
        SpriteInputs inputs;
        bool made = false;
        bool emits = false;  // false: empty on screen
        SpriteItem item;
    };
    void Clear();
    void BuildWorld(Scene& scene);
    void BuildInterface(Scene& scene);
    void AddGraphic(const Graphic& graphic, const InterfaceFrame& frame, bool clipped, const PixelRect& clip);
    void AddImage(const Image& image, Color color, const InterfaceFrame& frame, bool clipped, const PixelRect& clip);
    void AddSlicedImage(const Image& image, Color color, const InterfaceFrame& frame, bool clipped,
                        const PixelRect& clip);
    void PushImage(ImageItem& item);

    // Kept between frames: a steady scene allocates nothing and remakes
    // only what moved.
    std::vector<WorldEntry> world;
    std::vector<WorldEntry> lastWorld;      // last frame's entries before sorting
    std::vector<DrawCommand> lastWorldOrder;
    std::vector<const Canvas*> canvasOrder;
    std::vector<SpriteSlot> spriteSlots;    // one per renderer of the scene, by its place in the scene's list
    const Scene* slotsScene = nullptr;
    Camera::Projection lastView;
    std::uint64_t viewVersion = 0;
};

}  // namespace pawpath::platform
