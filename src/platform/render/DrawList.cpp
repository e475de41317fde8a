/*
 * Turns a scene into lists of screen-space records plus one command list that names each record by
 * kind and index. Build clears the last frame's records, adds the world seen by the main camera,
 * then the interface, so interface commands follow world ones. World renderers are gathered in
 * scene order and sorted by sorting order, while interface graphics keep the order in which the
 * walker visits them. Sprite results, the last view and the last sort survive Clear, so an
 * unchanged scene skips most of that work.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceFrame.h"
#include "platform/ui/InterfaceWalker.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/ScrollArea.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace pawpath::platform {

namespace {

// Turns a rectangle in texture pixels into fractions of the texture, from the top-left corner
// clockwise. Quads must list their corners in the same order or the picture comes out turned. An
// empty texture divides by 1 instead of 0.
void SetUvFromSource(const Texture& texture, const PixelRect& source, Vector2 uv[4]) {
    const float w = texture.Width() > 0 ? static_cast<float>(texture.Width()) : 1.0f;
    const float h = texture.Height() > 0 ? static_cast<float>(texture.Height()) : 1.0f;
    const float u0 = source.x / w, u1 = (source.x + source.width) / w;
    const float v0 = source.y / h, v1 = (source.y + source.height) / h;
    uv[0] = {u0, v0};
    uv[1] = {u1, v0};
    uv[2] = {u1, v1};
    uv[3] = {u0, v1};
}

// The screen points where a sliced image's cut lines cross. On an upright or
// quarter-turned image each line is rounded once to a whole pixel, and every
// piece takes its edges from this one grid: neighbours then share their edge
// exactly, and no backend's own rounding of a fractional edge can open a gap
// or an overlap a pixel wide between them. A freely turned image keeps its
// exact points; no whole-pixel edge exists for it.
void CutGrid(const Affine2& toScreen, const float xs[4], const float ys[4], Vector2 grid[4][4]) {
    const bool square = (toScreen.b == 0.0f && toScreen.c == 0.0f) || (toScreen.a == 0.0f && toScreen.d == 0.0f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const Vector2 p = toScreen.Apply({xs[i], ys[j]});
            grid[i][j] = square ? Vector2{std::round(p.x), std::round(p.y)} : p;
        }
    }
}

// A byte compare can call equal matrices different (0 and -0), which costs no more than a rebuild
// of the sprites.
bool SameView(const Camera::Projection& a, const Camera::Projection& b) {
    return std::memcmp(a.worldToView.m, b.worldToView.m, sizeof a.worldToView.m) == 0 &&
           a.pixelsPerUnitX == b.pixelsPerUnitX && a.pixelsPerUnitY == b.pixelsPerUnitY && a.screenSize == b.screenSize;
}

}  // namespace

void DrawList::Clear() {
    DrawRecords::Clear();
    // The sprite slots, lastView, lastWorld and lastWorldOrder are left alone on purpose: the next
    // build compares against them.
    world.clear();
}

void DrawList::Build(Scene& scene) { Build(scene, GetScreenSize(scene)); }

void DrawList::Build(Scene& scene, Vector2 size) {
    Clear();
    screenSize = size;
    BuildWorld(scene);
    BuildInterface(scene);
}

void DrawList::BuildWorld(Scene& scene) {
    const Camera* camera = Camera::GetMain(scene);
    hasCamera = camera != nullptr;
    background = camera ? camera->backgroundColor : Color::Black();
    // Without a camera the world part stays empty over a black background; Build still goes on to
    // the interface.
    if (!camera) return;
    const Camera::Projection view = camera->GetProjection(screenSize);

    if (!SameView(view, lastView)) {
        lastView = view;
        // The version is part of every sprite's inputs, so raising it makes all cached quads stale
        // at once without visiting the slots.
        ++viewVersion;
    }
    const auto& renderers = scene.GetRenderers();
    // Slots are found by a renderer's place in the scene's list, so they mean nothing for another
    // scene.
    if (slotsScene != &scene) {
        slotsScene = &scene;
        spriteSlots.clear();
    }
    if (spriteSlots.size() < renderers.size()) spriteSlots.resize(renderers.size());
    for (std::uint32_t seq = 0; seq < renderers.size(); ++seq) {
        const Renderer* renderer = renderers[seq];
        if (!renderer->IsVisible()) continue;
        const GameObject& object = renderer->GetGameObject();
        if (renderer->GetKind() == Renderer::Kind::Sprite) {
            const auto* s = static_cast<const SpriteRenderer*>(renderer);
            if (!s->sprite.IsValid() || s->color.a <= 0.0f) continue;
            SpriteSlot& slot = spriteSlots[seq];
            const Texture* texture = s->sprite.texture.get();
            // Holds what the cached item is computed from. Anything further that the block below
            // comes to read must be added here too, or a change to it would leave the old quad on
            // screen.
            const SpriteInputs inputs{&object.transform, object.transform.GetWorldVersion(), viewVersion, texture,
                                      texture->Width(), texture->Height(), s->sprite.rect, s->sprite.pivot,
                                      s->sprite.pixelsPerUnit, s->color, s->sortingOrder};
            if (!slot.made || !(slot.inputs == inputs)) {
                slot.made = true;
                slot.inputs = inputs;
                const Vector2 worldSize = s->sprite.WorldSize();
                // The pivot is a fraction of the size and lands on the object's origin: a 2x1
                // sprite with pivot (0.5, 0.5) spans -1 to 1 across and -0.5 to 0.5 up.
                const float left = -s->sprite.pivot.x * worldSize.x, bottom = -s->sprite.pivot.y * worldSize.y;
                const float right = left + worldSize.x, top = bottom + worldSize.y;
                const Matrix4& toWorld = object.transform.GetLocalToWorld();
                SpriteItem& item = slot.item;
                item.quad.corners[0] = view.ToScreen(toWorld.MultiplyPoint({left, top, 0}));
                item.quad.corners[1] = view.ToScreen(toWorld.MultiplyPoint({right, top, 0}));
                item.quad.corners[2] = view.ToScreen(toWorld.MultiplyPoint({right, bottom, 0}));
                item.quad.corners[3] = view.ToScreen(toWorld.MultiplyPoint({left, bottom, 0}));
                item.quad.DeriveFromCorners();
                // An empty quad is remembered as well, so an unchanged sprite with nothing to draw
                // is not computed again each frame.
                slot.emits = !item.quad.IsEmpty();
                item.texture = texture;
                item.source = s->sprite.rect;
                SetUvFromSource(*item.texture, item.source, item.uv);
                item.color = s->color;
                item.sortingOrder = s->sortingOrder;
            }
            if (!slot.emits) continue;
            // The index is read before the push below, so it is the place the item is about to
            // take. Lines and meshes do the same.
            world.push_back({slot.item.sortingOrder, seq, DrawKind::Sprite, static_cast<std::uint32_t>(sprites.size())});
            sprites.push_back(slot.item);
        } else if (renderer->GetKind() == Renderer::Kind::Line) {
            const auto* l = static_cast<const LineRenderer*>(renderer);
            const auto& points = l->GetPositions();
            if (points.size() < 2 || l->color.a <= 0.0f) continue;
            LineItem item;
            item.firstPoint = static_cast<std::uint32_t>(linePoints.size());
            item.pointCount = static_cast<std::uint32_t>(points.size());
            // Line points go straight through the view: they are taken as world positions, and the
            // object's own transform is not applied.
            for (const Vector3& p : points) linePoints.push_back(view.ToScreen(p));
            item.startWidth = l->startWidth * view.pixelsPerUnitY;
            item.endWidth = l->endWidth * view.pixelsPerUnitY;
            item.color = l->color;
            item.sortingOrder = l->sortingOrder;
            world.push_back({item.sortingOrder, seq, DrawKind::Line, static_cast<std::uint32_t>(lines.size())});
            lines.push_back(item);
        } else {
            const auto* m = static_cast<const MeshRenderer*>(renderer);
            if (!m->mesh || m->mesh->vertices.empty()) continue;
            const Mesh& mesh = *m->mesh;
            MeshItem item;
            item.color = m->material ? m->material->color : Color::White();
            if (item.color.a <= 0.0f) continue;
            item.texture = m->material ? m->material->mainTexture.get() : nullptr;
            // All meshes share two arrays. An item marks where its part starts, and its indices
            // stay relative to firstVertex instead of counting from the start of the shared array.
            item.firstVertex = static_cast<std::uint32_t>(meshVertices.size());
            item.firstIndex = static_cast<std::uint32_t>(meshIndices.size());
            const Matrix4& toWorld = object.transform.GetLocalToWorld();
            // Texture coordinates are used only when there is one for each vertex; otherwise the
            // vertices keep the default.
            const bool hasUv = mesh.uv.size() == mesh.vertices.size();
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                MeshVertex v;
                v.position = view.ToScreen(toWorld.MultiplyPoint(mesh.vertices[i]));
                // Meshes count v up from the bottom; the list counts down from the top.
                if (hasUv) v.uv = {mesh.uv[i].x, 1.0f - mesh.uv[i].y};
                meshVertices.push_back(v);
            }
            const int n = static_cast<int>(mesh.vertices.size());
            // Taken after the last vertex is pushed, since growth may move the storage. The loop
            // below adds indices only, so the pointer stays good.
            const MeshVertex* base = meshVertices.data() + item.firstVertex;
            // One or two indices left over at the end make no triangle and are ignored.
            for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
                const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
                // Indices come from the mesh and are checked before they reach into the vertex
                // array; a bad one costs its own triangle, not the mesh.
                if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
                // Clockwise as seen is the front; on a y-down screen that
                // is a positive cross product. Back faces of a box stay unseen.
                const Vector2 a = base[i0].position, b = base[i1].position, c = base[i2].position;
                // Corners (0,0), (10,0), (0,10) run right and then down, which is clockwise on
                // screen, and give +100; with the last two swapped they give -100 and are dropped.
                // A triangle seen edge-on gives 0 and goes too.
                const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                if (cross <= 0.0f) continue;
                meshIndices.push_back(i0);
                meshIndices.push_back(i1);
                meshIndices.push_back(i2);
            }
            item.vertexCount = static_cast<std::uint32_t>(n);
            item.indexCount = static_cast<std::uint32_t>(meshIndices.size()) - item.firstIndex;
            // With every triangle turned away or unusable, the vertices pushed for this mesh are
            // taken back, so the shared array holds no orphans. No indices were added, so none
            // need removing.
            if (item.indexCount == 0) {
                meshVertices.resize(item.firstVertex);
                continue;
            }
            item.sortingOrder = m->sortingOrder;
            world.push_back({item.sortingOrder, seq, DrawKind::Mesh, static_cast<std::uint32_t>(meshes.size())});
            meshes.push_back(item);
        }
    }
    // The same renderers at the same orders as last frame draw in the same
    // order: the sort is skipped, which is most frames.
    const bool sameEntries =
        world.size() == lastWorld.size() &&
        std::equal(world.begin(), world.end(), lastWorld.begin(), [](const WorldEntry& a, const WorldEntry& b) {
            return a.sortingOrder == b.sortingOrder && a.sequence == b.sequence && a.kind == b.kind && a.index == b.index;
        });
    if (!sameEntries) {
        // Saved before the sort, because the next frame's entries are also compared while still in
        // renderer order; a sorted copy would seldom match.
        lastWorld.assign(world.begin(), world.end());
        // Sequence numbers are unique, so a plain sort is stable and needs none
        // of the scratch memory a stable sort would take.
        std::sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
        });
        lastWorldOrder.clear();
        for (const WorldEntry& e : world) lastWorldOrder.push_back({e.kind, e.index});
    }
    // Safe to reuse when the sort was skipped: equal entries carry equal indices, and those point
    // into the records filled this frame, so moved or recoloured items still show their new
    // values.
    commands.insert(commands.end(), lastWorldOrder.begin(), lastWorldOrder.end());
}

void DrawList::BuildInterface(Scene& scene) {
    InterfaceWalker::Walk(scene, screenSize, canvasOrder, [this](const InterfaceNode& node) {
        for (const Graphic* graphic : node.object.GetParts().graphics) {
            if (graphic->enabled) AddGraphic(*graphic, node.frame, node.clipped, node.clip);
        }
        return true;
    });
}

// Expects the four corners to be set and derives the rest of the quad from them. An image with no
// area leaves neither a record nor a command.
void DrawList::PushImage(ImageItem& item) {
    item.quad.DeriveFromCorners();
    if (item.quad.IsEmpty()) return;
    images.push_back(item);
    commands.push_back({DrawKind::Image, static_cast<std::uint32_t>(images.size() - 1)});
}

void DrawList::AddImage(const Image& image, Color color, const InterfaceFrame& frame, bool clipped,
                        const PixelRect& clip) {
    float start = 0.0f, end = 1.0f;
    image.GetFillSpan(start, end);
    if (end <= start) return;
    const Rect& r = frame.rect;
    float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    const bool vertical = image.fillMethod == Image::FillMethod::Vertical;
    // The same span cuts the rectangle here and the picture below, so a partial fill reveals the
    // picture instead of squeezing it. A vertical span of 0 to 0.25 on a height of 100 keeps the
    // lowest 25 units, and from a source 64 rows high the last 16 rows, starting at row 48.
    if (vertical) {
        y0 = r.y + r.height * start;
        y1 = r.y + r.height * end;
    } else {
        x0 = r.x + r.width * start;
        x1 = r.x + r.width * end;
    }
    ImageItem item;
    item.quad.corners[0] = frame.toScreen.Apply({x0, y1});
    item.quad.corners[1] = frame.toScreen.Apply({x1, y1});
    item.quad.corners[2] = frame.toScreen.Apply({x1, y0});
    item.quad.corners[3] = frame.toScreen.Apply({x0, y0});
    // Without a valid sprite the item keeps its default texture and coordinates and carries just
    // its colour.
    if (image.sprite.IsValid()) {
        item.texture = image.sprite.texture.get();
        PixelRect src = image.sprite.rect;
        if (vertical) {
            // The fill counts up from the bottom; texture rows count down.
            src = {src.x, src.y + src.height * (1.0f - end), src.width, src.height * (end - start)};
        } else {
            src = {src.x + src.width * start, src.y, src.width * (end - start), src.height};
        }
        item.source = src;
        SetUvFromSource(*item.texture, src, item.uv);
    }
    item.color = color;
    item.clipped = clipped;
    item.clip = clip;
    PushImage(item);
}

// Cuts the picture into a 3x3 grid by its borders, so that corners keep their size while the edges
// and the middle stretch. Fill settings are not applied on this path.
void DrawList::AddSlicedImage(const Image& image, Color color, const InterfaceFrame& frame, bool clipped,
                              const PixelRect& clip) {
    const Sprite& sprite = image.sprite;
    const PixelRect& src = sprite.rect;
    // Borders in texture pixels: left, bottom, right, top. A border wider
    // than its picture is cut back to it.
    const float left = std::clamp(sprite.border.x, 0.0f, src.width);
    // The left border is served first and the right gets what remains: on a picture 10 wide,
    // borders of 8 and 5 become 8 and 2.
    const float right = std::clamp(sprite.border.z, 0.0f, src.width - left);
    const float bottom = std::clamp(sprite.border.y, 0.0f, src.height);
    const float top = std::clamp(sprite.border.w, 0.0f, src.height - bottom);
    // Corners keep one interface unit per texture pixel; a rectangle too
    // small for two corners shrinks them alike rather than letting them overlap.
    const Rect& r = frame.rect;
    // Borders of 20 and 20 in a rectangle 30 wide give 0.75, so each corner takes 15 and the
    // middle has no width. Each axis is fitted on its own.
    const float fitX = left + right > r.width && left + right > 0.0f ? r.width / (left + right) : 1.0f;
    const float fitY = bottom + top > r.height && bottom + top > 0.0f ? r.height / (bottom + top) : 1.0f;
    // Layout x and y (y up) of the four lines that cut the rectangle, and the
    // matching texture columns and rows (y down).
    const float xs[4] = {r.x, r.x + left * fitX, r.x + r.width - right * fitX, r.x + r.width};
    // Listed from the top down, although layout y points up, so that row 0 pairs with the top
    // texture rows in vs.
    const float ys[4] = {r.y + r.height, r.y + r.height - top * fitY, r.y + bottom * fitY, r.y};
    const float us[4] = {src.x, src.x + left, src.x + src.width - right, src.x + src.width};
    const float vs[4] = {src.y, src.y + top, src.y + src.height - bottom, src.y + src.height};
    Vector2 grid[4][4];  // [column line][row line], on screen
    CutGrid(frame.toScreen, xs, ys, grid);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips pieces with no texture pixels, such as the column of a zero border. Pieces
            // with pixels but no room on screen are dropped later by PushImage.
            if (us[col + 1] <= us[col] || vs[row + 1] <= vs[row]) continue;
            ImageItem item;
            item.quad.corners[0] = grid[col][row];
            item.quad.corners[1] = grid[col + 1][row];
            item.quad.corners[2] = grid[col + 1][row + 1];
            item.quad.corners[3] = grid[col][row + 1];
            item.texture = sprite.texture.get();
            item.source = {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            SetUvFromSource(*item.texture, item.source, item.uv);
            item.color = color;
            item.clipped = clipped;
            item.clip = clip;
            // Numbers the pieces 1 to 9 along the rows from the top left, so the centre (row 1,
            // column 1) is 5. ImageSlice must keep its values in this order.
            item.slice = static_cast<ImageSlice>(1 + row * 3 + col);
            PushImage(item);
        }
    }
}

void DrawList::AddGraphic(const Graphic& graphic, const InterfaceFrame& frame, bool clipped, const PixelRect& clip) {
    const Color color = graphic.GetDrawColor();
    if (color.a <= 0.0f) return;
    if (graphic.GetKind() == Graphic::Kind::Image) {
        const auto& image = static_cast<const Image&>(graphic);
        if (image.type == Image::Type::Sliced && image.sprite.IsValid() && image.sprite.IsSliced()) {
            AddSlicedImage(image, color, frame, clipped, clip);
        } else {
            AddImage(image, color, frame, clipped, clip);
        }
        return;
    }
    // Whatever is not an Image is taken for a Text, so a new kind of graphic needs its own branch
    // before this cast.
    const auto& text = static_cast<const Text&>(graphic);
    if (text.text.empty() || text.fontSize <= 0) return;
    ScreenQuad quad;
    frame.Corners(quad.corners);
    quad.DeriveFromCorners();
    if (quad.IsEmpty()) return;
    TextItem item;
    item.text = text.text;
    item.color = color;
    const Affine2& m = frame.toScreen;
    // The root is the on-screen length of one layout unit of height, whatever the turn or flip: at
    // scale 2, a size of 20 becomes 40 pixels.
    item.fontSize = static_cast<float>(text.fontSize) * std::sqrt(m.c * m.c + m.d * m.d);
    item.alignment = text.alignment;
    // The box is given unturned around the quad's centre, with the turn kept apart in
    // angleDegrees: centre (100, 50) and size 40x20 give x 80, y 40.
    item.rect = {quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f, quad.size.x, quad.size.y};
    item.angleDegrees = quad.angleDegrees;
    item.wrap = text.wrap;
    item.bold = text.bold;
    item.clipped = clipped;
    item.clip = clip;
    texts.push_back(item);
    commands.push_back({DrawKind::Text, static_cast<std::uint32_t>(texts.size() - 1)});
}

}  // namespace pawpath::platform
