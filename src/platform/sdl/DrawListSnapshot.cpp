/*
 * Keeps a copy of a draw list as it was when drawn, so that a later list can be compared with it.
 * Take fills the snapshot; SameAs then answers for the whole frame, while SameView and SameCommand
 * answer for the screen settings and for single commands. Beside the records it stores text bytes
 * and the ids and versions of textures, because the pointers in the copied records may no longer
 * lead to what they did. Those stored pointers are compared as addresses and never followed.
 */
#include "platform/sdl/DrawListSnapshot.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <string_view>
#include <utility>

namespace pawpath::platform {

namespace {

// Records are compared field by field: their padding is whatever the stack
// held when they were made, so comparing bytes would see changes that are
// not there. The field lists below know the records as they are now; a record
// that has since grown a field is compared byte for byte as well, which may
// redraw a frame for nothing but never leaves a stale picture on screen.
template <typename T>
constexpr bool kKnownShape = false;
// ScreenQuad is checked here too because the sprite holds one: a field added to the quad must also
// send the sprite to the byte comparison. Whoever adds a field extends the matching Same first and
// then updates the size here.
template <> constexpr bool kKnownShape<SpriteItem> = sizeof(SpriteItem) == 136 && sizeof(ScreenQuad) == 56;
template <> constexpr bool kKnownShape<LineItem> = sizeof(LineItem) == 36;
template <> constexpr bool kKnownShape<MeshItem> = sizeof(MeshItem) == 48;
template <> constexpr bool kKnownShape<MeshVertex> = sizeof(MeshVertex) == 16;
template <> constexpr bool kKnownShape<ImageItem> = sizeof(ImageItem) == 152 && sizeof(ScreenQuad) == 56;
template <> constexpr bool kKnownShape<TextItem> = sizeof(TextItem) == 80;
template <> constexpr bool kKnownShape<DrawCommand> = sizeof(DrawCommand) == 8;
template <> constexpr bool kKnownShape<Vector2> = true;
template <> constexpr bool kKnownShape<int> = true;

template <typename T>
bool UnknownFieldsSame(const T& a, const T& b) {
    // The byte comparison also covers offsets and addresses, so a record of unknown shape that
    // merely moved within its shared array counts as changed.
    if constexpr (kKnownShape<T>) {
        return true;
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

bool Same(const ScreenQuad& a, const ScreenQuad& b) {
    return std::equal(a.corners, a.corners + 4, b.corners) && a.center == b.center && a.size == b.size &&
           a.angleDegrees == b.angleDegrees && a.flipVertical == b.flipVertical;
}

bool Same(const DrawCommand& a, const DrawCommand& b) { return a.kind == b.kind && a.index == b.index; }

bool Same(const SpriteItem& a, const SpriteItem& b) {
    return a.texture == b.texture && a.source == b.source && std::equal(a.uv, a.uv + 4, b.uv) && Same(a.quad, b.quad) &&
           a.color == b.color && a.sortingOrder == b.sortingOrder;
}

bool Same(const LineItem& a, const LineItem& b) {
    return a.firstPoint == b.firstPoint && a.pointCount == b.pointCount && a.startWidth == b.startWidth &&
           a.endWidth == b.endWidth && a.color == b.color && a.sortingOrder == b.sortingOrder;
}

bool Same(const MeshVertex& a, const MeshVertex& b) { return a.position == b.position && a.uv == b.uv; }

bool Same(const MeshItem& a, const MeshItem& b) {
    return a.texture == b.texture && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.color == b.color &&
           a.sortingOrder == b.sortingOrder;
}

bool Same(const ImageItem& a, const ImageItem& b) {
    return a.texture == b.texture && a.source == b.source && std::equal(a.uv, a.uv + 4, b.uv) && Same(a.quad, b.quad) &&
           a.color == b.color && a.clipped == b.clipped && a.slice == b.slice && a.clip == b.clip;
}

// The text's bytes are compared on their own: the view points into the
// scene, and a text edited in place keeps its address.
bool Same(const TextItem& a, const TextItem& b) {
    return a.color == b.color && a.fontSize == b.fontSize && a.alignment == b.alignment && a.rect == b.rect &&
           a.angleDegrees == b.angleDegrees && a.wrap == b.wrap && a.bold == b.bold && a.clipped == b.clipped &&
           a.clip == b.clip;
}

// These two let SameAll handle plain lists of numbers and points. The int overload has to stand
// above SameAll, since for a built-in type a template finds just the overloads declared before it.
bool Same(int a, int b) { return a == b; }
bool Same(Vector2 a, Vector2 b) { return a == b; }

template <typename T>
bool SameAll(const std::vector<T>& a, const std::vector<T>& b) {
    // The sizes are compared first because std::equal reads as many elements of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) {
               return Same(x, y) && UnknownFieldsSame(x, y);
           });
}

template <std::size_t... I>
bool SameLists(const DrawRecords& a, const DrawRecords& b, std::index_sequence<I...>) {
    const auto x = a.Lists();
    const auto y = b.Lists();
    // The fold stops at the first list that differs.
    return (SameAll(std::get<I>(x), std::get<I>(y)) && ...);
}

// The number of lists comes from the tuple that Lists() returns, so a list added there is compared
// without a change here, provided its element type has a Same.
bool SameRecords(const DrawRecords& a, const DrawRecords& b) {
    return SameLists(a, b, std::make_index_sequence<std::tuple_size_v<decltype(a.Lists())>>{});
}

// Take and SameAs both walk the textures through this function. The stored ids carry no names,
// just their position, so both walks must keep one order: sprites, meshes, images.
template <typename Visit>
void ForEachTexture(const DrawList& list, Visit visit) {
    for (const SpriteItem& s : list.Sprites()) visit(s.texture);
    for (const MeshItem& m : list.Meshes()) visit(m.texture);
    for (const ImageItem& i : list.Images()) visit(i.texture);
}

}  // namespace

bool DrawListSnapshot::SameAs(const DrawList& list) const {
    // Before the first Take nothing matches, so the first frame counts as changed.
    if (!valid || !(screenSize == list.screenSize) || !(background == list.background)) return false;
    if (!SameRecords(records, list.Records())) return false;
    std::size_t at = 0;
    for (const TextItem& t : list.Texts()) {
        if (textContent.compare(at, t.text.size(), t.text) != 0) return false;
        at += t.text.size();
    }
    if (at != textContent.size()) return false;
    // A texture whose pixels changed keeps its address, and a new texture
    // may be given the address of one that went: ids and versions tell.
    std::size_t k = 0;
    bool same = true;
    ForEachTexture(list, [&](const Texture* texture) {
        if (texture == nullptr) return;
        // Each texture takes two slots, its id and then its version: the third non-null texture is
        // at 4 and 5. The bound is tested before the slots are read.
        same = same && k + 1 < textureVersions.size() && textureVersions[k] == texture->Id() &&
               textureVersions[k + 1] == texture->Version();
        k += 2;
    });
    // Stored pairs left over mean that the snapshot had more textures than the list.
    return same && k == textureVersions.size();
}

namespace {

// A missing texture is stored as id 0, so a null pointer matches just that.
bool SameTexture(const Texture* a, std::uint64_t id, std::uint64_t version) {
    return a == nullptr ? id == 0 : a->Id() == id && a->Version() == version;
}

// Kinds without a texture give null, which Take turns into a pair of zeros.
const Texture* TextureOf(const DrawList& list, const DrawCommand& c) {
    switch (c.kind) {
    case DrawKind::Sprite: return list.Sprites()[c.index].texture;
    case DrawKind::Mesh: return list.Meshes()[c.index].texture;
    case DrawKind::Image: return list.Images()[c.index].texture;
    default: return nullptr;
    }
}

}  // namespace

// SameCommand looks at neither validity, screen size nor background, so this has to hold before
// its answers can be used.
bool DrawListSnapshot::SameView(const DrawList& list) const {
    return valid && screenSize == list.screenSize && background == list.background;
}

// Here now indexes the new list's commands and taken the snapshot's; both must be in range. The
// two commands may have different record indices, as happens when something was put in before
// them, so the records are compared and not the indices.
bool DrawListSnapshot::SameCommand(const DrawList& list, std::size_t now, std::size_t taken) const {
    const DrawCommand& c = list.Commands()[now];
    const DrawCommand& t = records.commands[taken];
    if (c.kind != t.kind) return false;
    const std::uint32_t k = c.index;
    const std::uint32_t j = t.index;
    switch (c.kind) {
    case DrawKind::Sprite: {
        const SpriteItem& a = list.Sprites()[k];
        const SpriteItem& b = records.sprites[j];
        return Same(a, b) && UnknownFieldsSame(a, b) &&
               SameTexture(a.texture, commandTextures[2 * taken], commandTextures[2 * taken + 1]);
    }
    case DrawKind::Line: {
        // Where its points lie in the list's shared array moves with the
        // lines before it; the points themselves are what is drawn.
        const LineItem& a = list.Lines()[k];
        const LineItem& b = records.lines[j];
        // A three-point line whose firstPoint went from 10 to 14 behind a new four-point line is
        // still the same. The counts are compared before the points, so both ranges are equally
        // long when std::equal runs.
        return UnknownFieldsSame(a, b) && a.pointCount == b.pointCount && a.startWidth == b.startWidth &&
               a.endWidth == b.endWidth && a.color == b.color && a.sortingOrder == b.sortingOrder &&
               std::equal(list.LinePoints().begin() + a.firstPoint,
                          list.LinePoints().begin() + a.firstPoint + a.pointCount,
                          records.linePoints.begin() + b.firstPoint);
    }
    case DrawKind::Mesh: {
        const MeshItem& a = list.Meshes()[k];
        const MeshItem& b = records.meshes[j];
        // As with lines, firstVertex and firstIndex may differ; the vertices and indices they lead
        // to are compared instead.
        return UnknownFieldsSame(a, b) && a.texture == b.texture && a.vertexCount == b.vertexCount &&
               a.indexCount == b.indexCount && a.color == b.color && a.sortingOrder == b.sortingOrder &&
               std::equal(list.MeshVertices().begin() + a.firstVertex,
                          list.MeshVertices().begin() + a.firstVertex + a.vertexCount,
                          records.meshVertices.begin() + b.firstVertex,
                          [](const MeshVertex& x, const MeshVertex& y) { return Same(x, y); }) &&
               std::equal(list.MeshIndices().begin() + a.firstIndex,
                          list.MeshIndices().begin() + a.firstIndex + a.indexCount,
                          records.meshIndices.begin() + b.firstIndex) &&
               SameTexture(a.texture, commandTextures[2 * taken], commandTextures[2 * taken + 1]);
    }
    case DrawKind::Image: {
        const ImageItem& a = list.Images()[k];
        const ImageItem& b = records.images[j];
        return Same(a, b) && UnknownFieldsSame(a, b) &&
               SameTexture(a.texture, commandTextures[2 * taken], commandTextures[2 * taken + 1]);
    }
    case DrawKind::Text: {
        const TextItem& a = list.Texts()[k];
        const TextItem& b = records.texts[j];
        const std::size_t start = textStarts[j];
        // A text ends where the next one starts, and the last one at the end of the content. With
        // "Score" and "12" stored, the starts are 0 and 5, and the second text ends at 7.
        const std::size_t end = j + 1 < textStarts.size() ? textStarts[j + 1] : textContent.size();
        return Same(a, b) && UnknownFieldsSame(a, b) &&
               std::string_view(textContent).substr(start, end - start) == a.text;
    }
    }
    // A kind with no case above counts as changed, which costs a redraw at worst.
    return false;
}

// Reads ids and versions through the list's texture pointers, so those textures must still exist
// when this is called.
void DrawListSnapshot::Take(const DrawList& list) {
    valid = true;
    screenSize = list.screenSize;
    background = list.background;
    // Copying into vectors that are big enough reuses their memory: a steady
    // frame allocates nothing.
    records = list.Records();
    // The bytes are copied because the records hold just views of them; clearing keeps the
    // capacity for the next frame.
    textContent.clear();
    textStarts.clear();
    for (const TextItem& t : list.Texts()) {
        textStarts.push_back(textContent.size());
        textContent.append(t.text);
    }
    commandTextures.clear();
    // Every command gets a pair, even one without a texture, so that SameCommand finds command 3
    // at slots 6 and 7 without a search.
    for (const DrawCommand& c : list.Commands()) {
        const Texture* t = TextureOf(list, c);
        commandTextures.push_back(t ? t->Id() : 0);
        commandTextures.push_back(t ? t->Version() : 0);
    }
    // This second set follows the record lists instead of the commands and leaves null textures
    // out, exactly as SameAs walks them.
    textureVersions.clear();
    ForEachTexture(list, [&](const Texture* texture) {
        if (texture == nullptr) return;
        textureVersions.push_back(texture->Id());
        textureVersions.push_back(texture->Version());
    });
}

}  // namespace pawpath::platform
