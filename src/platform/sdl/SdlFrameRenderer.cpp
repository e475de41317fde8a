#include "platform/sdl/SdlFrameRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace pawpath::platform {

namespace {

// SDL 2.26's software renderer crashes on a textured triangle a screen or so
// across (a backdrop wider than the view); pieces this size are safe.
constexpr float kSoftwareTriangleSpan = 256.0f;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    m.color = {static_cast<Uint8>((a.color.r + b.color.r) / 2), static_cast<Uint8>((a.color.g + b.color.g) / 2),
               static_cast<Uint8>((a.color.b + b.color.b) / 2), static_cast<Uint8>((a.color.a + b.color.a) / 2)};
    return m;
}

// One triangle per call, cut into four at its edges' midpoints (same
// winding) until it is small enough for the software rasteriser.
void DrawSoftwareTriangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                          const SDL_Vertex& c, int depth) {
    const float spanX = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float spanY = std::max({a.position.y, b.position.y, c.position.y}) -
                        std::min({a.position.y, b.position.y, c.position.y});
    if ((spanX <= kSoftwareTriangleSpan && spanY <= kSoftwareTriangleSpan) || depth >= 8) {
        const SDL_Vertex one[3] = {a, b, c};
        SDL_RenderGeometry(renderer, texture, one, 3, nullptr, 0);
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    DrawSoftwareTriangle(renderer, texture, a, ab, ca, depth + 1);
    DrawSoftwareTriangle(renderer, texture, ab, b, bc, depth + 1);
    DrawSoftwareTriangle(renderer, texture, ca, bc, c, depth + 1);
    DrawSoftwareTriangle(renderer, texture, ab, bc, ca, depth + 1);
}


Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Rect ToPixels(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Vertex MakeVertex(Vector2 p, SDL_Color c, Vector2 uv = {}) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {uv.x, uv.y};
    return v;
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
               mix(a.color.a, b.color.a)};
    return v;
}

// Keeps the part of a convex polygon where coordinate `axis` (0: u, 1: v) of
// the texture coordinates is >= limit (keepAbove) or <= limit.
void ClipPolygon(const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out, int axis, float limit,
                 bool keepAbove) {
    out.clear();
    const std::size_t n = in.size();
    auto value = [axis](const SDL_Vertex& v) { return axis == 0 ? v.tex_coord.x : v.tex_coord.y; };
    auto inside = [&](const SDL_Vertex& v) { return keepAbove ? value(v) >= limit : value(v) <= limit; };
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        const bool ia = inside(a);
        const bool ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            const float t = (limit - value(a)) / (value(b) - value(a));
            out.push_back(Lerp(a, b, t));
        }
    }
}

// Blending costs the software renderer a read and a mix per pixel; a fully
// opaque picture drawn without any fade needs neither.
void ChooseBlend(SDL_Texture* texture, bool opaque, Uint8 alpha) {
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A mesh that is one upright rectangle whose texture runs along its sides
// (u with x, v with y), as a backdrop strip is. Its corners share one tint. `u` and `v` hold the
// coordinates at the rectangle's left/right and top/bottom edges.
}  // namespace

struct UprightRect {
    float x0, x1, y0, y1;
    float u[2], v[2];
};

namespace {

bool FindUprightRect(const std::vector<SDL_Vertex>& v, const std::vector<int>& tri, UprightRect& out) {
    if (v.size() != 4 || tri.size() != 6) return false;
    out.x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
    out.x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
    out.y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
    out.y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
    if (!(out.x1 > out.x0 && out.y1 > out.y0)) return false;
    bool seen[4] = {false, false, false, false};
    bool uSet[2] = {false, false}, vSet[2] = {false, false};
    for (const SDL_Vertex& p : v) {
        const bool left = p.position.x == out.x0, top = p.position.y == out.y0;
        if (!left && p.position.x != out.x1) return false;
        if (!top && p.position.y != out.y1) return false;
        const int corner = (left ? 0 : 1) + (top ? 0 : 2);
        if (seen[corner]) return false;
        seen[corner] = true;
        const int side = left ? 0 : 1, edge = top ? 0 : 1;
        if (uSet[side] && out.u[side] != p.tex_coord.x) return false;
        if (vSet[edge] && out.v[edge] != p.tex_coord.y) return false;
        out.u[side] = p.tex_coord.x;
        out.v[edge] = p.tex_coord.y;
        uSet[side] = vSet[edge] = true;
    }
    // The two triangles must cover the rectangle: their areas add up to it.
    float area = 0.0f;
    for (int t = 0; t < 6; t += 3) {
        const SDL_FPoint& a = v[static_cast<std::size_t>(tri[t])].position;
        const SDL_FPoint& b = v[static_cast<std::size_t>(tri[t + 1])].position;
        const SDL_FPoint& c = v[static_cast<std::size_t>(tri[t + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    const float whole = (out.x1 - out.x0) * (out.y1 - out.y0);
    return std::fabs(area - whole) <= whole * 1e-4f;
}

// The copy of `texture` a piece should be drawn from when it is shown at
// `scale` screen pixels per pixel of `texture`: a denser copy once the piece
// is drawn more than half a step past the pixels of the one in hand (2x
// above 1.5 times, 3x above 2.5 times). `factor` is how many of the chosen
// copy's pixels make one of the first.
const Texture& Sharpest(const Texture& texture, float scale, float& factor) {
    const Texture* chosen = &texture;
    factor = 1.0f;
    while (chosen->denserScale > 1.0f && scale > factor + 0.5f) {
        const Texture* next = chosen->Denser();
        if (!next) break;
        factor *= chosen->denserScale;
        chosen = next;
    }
    return *chosen;
}

// Screen pixels per source pixel of a piece, along its less stretched side:
// a stretched edge of a sliced picture is as dense as its corners.
float DrawnScale(const ScreenQuad& quad, const PixelRect& source) {
    if (source.width <= 0.0f || source.height <= 0.0f) return 1.0f;
    return std::min(quad.size.x / source.width, quad.size.y / source.height);
}

PixelRect Scaled(const PixelRect& r, float factor) {
    return {r.x * factor, r.y * factor, r.width * factor, r.height * factor};
}

constexpr int kMaxRepeatCells = 4096;  // past this a triangle is drawn clamped rather than in a million pieces

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(std::string fontPath) : texts(std::move(fontPath)) {}

void SdlFrameRenderer::Begin(SDL_Renderer* r, int rendererGeneration, const DrawList& list) {
    // Asked once a frame: the cover test, the region and the bounds all use it.
    if (SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight) != 0) outputWidth = outputHeight = 0;
    shownFrom = FirstShownCommand(list, outputWidth, outputHeight);
    if (r != renderer || rendererGeneration != generation) {
        SDL_RendererInfo info;
        software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // A new renderer holds no pictures yet (the first frame among all):
        // every picture this frame shows decodes side by side, not one after another.
        DecodeAhead(r, rendererGeneration, list);
        fresh = true;
        drawnBounds.clear();
    }
    renderer = r;
    generation = rendererGeneration;
    clipActive = false;
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlFrameRenderer::Clear(const DrawList& list) {
    const SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}


void SdlFrameRenderer::DrawWhole(const DrawList& list) {
    SetClip(false, {});
    Clear(list);
    DrawCommands(list, 0, list.Commands().size());
}

void SdlFrameRenderer::Finish() {
    inRegion = false;
    SetClip(false, {});
    textures.EndFrame();
    texts.EndFrame();
    scaled.EndFrame();
    // The frame now on the target, which the next one's changes are told against.
    drawnBounds.swap(bounds);
    drawnWidth = outputWidth;
    drawnHeight = outputHeight;
    fresh = false;
}

void SdlFrameRenderer::Draw(SDL_Renderer* r, int rendererGeneration, const DrawList& list) {
    Begin(r, rendererGeneration, list);
    Measure(list, bounds);
    DrawWhole(list);
    Finish();
}

bool SdlFrameRenderer::DrawChanges(SDL_Renderer* r, int rendererGeneration, const DrawList& list,
                                   const DrawListSnapshot& shown, bool targetKeepsPixels) {
    Begin(r, rendererGeneration, list);
    Measure(list, bounds);
    const int w = outputWidth;
    const int h = outputHeight;
    // Only where fill is the cost, each command draws alone (a GPU run of
    // sprites may span a rectangle's edge), and the target holds the frame
    // the old bounds describe.
    bool partial = targetKeepsPixels && software && !batchOnSoftware && !fresh && shown.SameView(list) &&
                   drawnBounds.size() == shown.CommandCount() && w == drawnWidth && h == drawnHeight;
    region.Reset(w, h);
    if (partial) {
        DirtyRegion::FindChanged(
            shown.CommandCount(), list.Commands().size(),
            [&](std::size_t now, std::size_t taken) { return shown.SameCommand(list, now, taken); }, oldChanged,
            newChanged);
        // A changed command's pixels go from where it stood as well as come
        // to where it stands now.
        if (!forgetOldPlaces) {
            for (std::size_t j : oldChanged) region.Add(drawnBounds[j]);
        }
        for (std::size_t i : newChanged) region.Add(bounds[i]);
        partial = region.Finish();
    }
    if (partial) {
        scaledInRegion = false;
        const SDL_Color bg = ToSdl(list.background);
        const std::size_t count = list.Commands().size();
        for (const SDL_Rect& rect : region.Rects()) {
            inRegion = true;
            regionRect = rect;
            clipActive = false;
            SetClip(false, {});
            // What a clear leaves, inside the rectangle only (a clear ignores the clip).
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            for (std::size_t i = shownFrom; i < count; ++i) {
                if (SDL_HasIntersection(&bounds[i], &rect)) DrawOne(list, i);
            }
        }
        inRegion = false;
        // A picture SDL had to scale as it drew is cut differently under each
        // clip; the frame is then drawn again whole.
        partial = !scaledInRegion;
    }
    if (!partial) {
        region.Reset(w, h);
        DrawWhole(list);
    }
    Finish();
    return partial;
}

SdlFrameRenderer::~SdlFrameRenderer() = default;

std::size_t SdlFrameRenderer::FirstShownCommand(const DrawList& list, int w, int h) {
    if (w <= 0 || h <= 0) return 0;
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = commands.size(); i-- > 0;) {
        if (commands[i].kind != DrawKind::Image) continue;
        const ImageItem& item = list.Images()[commands[i].index];
        // Drawn by FillQuad as one upright rectangle; alpha 255 blends to
        // exactly its own colour.
        if (item.texture != nullptr || item.clipped || ToSdl(item.color).a != 255 || item.quad.IsEmpty() ||
            std::fmod(item.quad.angleDegrees, 90.0f) != 0.0f) {
            continue;
        }
        const bool sideways = std::fmod(item.quad.angleDegrees, 180.0f) != 0.0f;
        const float halfW = (sideways ? item.quad.size.y : item.quad.size.x) * 0.5f;
        const float halfH = (sideways ? item.quad.size.x : item.quad.size.y) * 0.5f;
        if (item.quad.center.x - halfW <= 0.0f && item.quad.center.y - halfH <= 0.0f &&
            item.quad.center.x + halfW >= static_cast<float>(w) && item.quad.center.y + halfH >= static_cast<float>(h)) {
            return i;
        }
    }
    return 0;
}

void SdlFrameRenderer::DrawCommands(const DrawList& list, std::size_t first, std::size_t last) {
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = std::max(first, shownFrom); i < last; ++i) {
        if (commands[i].kind == DrawKind::Sprite && !(software && !batchOnSoftware)) {
            SetClip(false, {});
            i = DrawSpriteRun(list, i) - 1;
            continue;
        }
        DrawOne(list, i);
    }
}

void SdlFrameRenderer::DrawOne(const DrawList& list, std::size_t i) {
    const DrawCommand& c = list.Commands()[i];
    switch (c.kind) {
    case DrawKind::Sprite:
        SetClip(false, {});
        DrawSprite(list.Sprites()[c.index]);
        break;
    case DrawKind::Line:
        SetClip(false, {});
        DrawLine(list, list.Lines()[c.index]);
        break;
    case DrawKind::Mesh:
        SetClip(false, {});
        DrawMesh(list, list.Meshes()[c.index]);
        break;
    case DrawKind::Image:
        DrawImage(list.Images()[c.index]);
        break;
    case DrawKind::Text:
        DrawText(list.Texts()[c.index]);
        break;
    }
}

void SdlFrameRenderer::DecodeAhead(SDL_Renderer* r, int rendererGeneration, const DrawList& list) {
    // The copy each picture will be drawn from, which on a large screen is
    // a denser one: the sheet it stands for is then never decoded at all.
    float factor = 1.0f;
    std::vector<const Texture*> wanted;
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t c = shownFrom; c < commands.size(); ++c) {
        const std::uint32_t at = commands[c].index;
        if (commands[c].kind == DrawKind::Sprite) {
            const SpriteItem& s = list.Sprites()[at];
            if (s.texture) wanted.push_back(&Sharpest(*s.texture, DrawnScale(s.quad, s.source), factor));
        } else if (commands[c].kind == DrawKind::Mesh) {
            if (const Texture* texture = list.Meshes()[at].texture) wanted.push_back(texture);
        } else if (commands[c].kind == DrawKind::Image) {
            const ImageItem& i = list.Images()[at];
            if (i.texture) wanted.push_back(&Sharpest(*i.texture, DrawnScale(i.quad, i.source), factor));
        }
    }
    textures.Prepare(r, rendererGeneration, wanted);
}

bool SdlFrameRenderer::SetClip(bool clipped, const PixelRect& clip) {
    SDL_Rect rect{0, 0, 0, 0};
    if (clipped) {
        rect = ToPixels(clip);
        if (inRegion && !SDL_IntersectRect(&rect, &regionRect, &rect)) return false;
        // An empty clip shows nothing (SDL would take it for no clip at all).
        if (rect.w <= 0 || rect.h <= 0) return false;
    } else if (inRegion) {
        rect = regionRect;
    } else {
        if (clipActive) SDL_RenderSetClipRect(renderer, nullptr);
        clipActive = false;
        return true;
    }
    if (clipActive && SDL_RectEquals(&rect, &activeClip)) return true;
    SDL_RenderSetClipRect(renderer, &rect);
    activeClip = rect;
    clipActive = true;
    return true;
}

void SdlFrameRenderer::Blit(const Texture* picture, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                            double angle, SDL_RendererFlip flip, SDL_Color c, SDL_BlendMode blend) {
    if (software && angle == 0.0 && picture != nullptr) {
        // SDL's software renderer draws a copy at the whole-pixel rectangle
        // it gets by cutting off each coordinate's fraction; the scaled copy
        // is made at that size and put at that place.
        const int w = static_cast<int>(dst.w);
        const int h = static_cast<int>(dst.h);
        const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
        const SDL_Rect screen{0, 0, outputWidth, outputHeight};
        // Nothing of it shows (a repeat of the backdrop beside the screen):
        // no copy is made for it.
        if (!SDL_HasIntersection(&at, &screen)) return;
        if (w != src.w || h != src.h) {
            SDL_Texture* copy =
                scaled.Get(renderer, generation, texture, picture->Id(), picture->Version(), src, w, h);
            if (copy != nullptr) {
                SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(copy, c.a);
                SDL_SetTextureBlendMode(copy, blend);
                const SDL_Rect whole{0, 0, w, h};
                const SDL_FRect place{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(w),
                                      static_cast<float>(h)};
                SDL_RenderCopyExF(renderer, copy, &whole, &place, 0.0, nullptr, flip);
                return;
            }
            if (inRegion) scaledInRegion = true;
        }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, blend);
    // Without a turn or mirror SDL takes its plain copy path by itself.
    SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, flip);
}

void SdlFrameRenderer::CopyQuad(const Texture& picture, SDL_Texture* texture, bool opaque, const PixelRect& source,
                                const ScreenQuad& quad, Color color) {
    if (texture == nullptr || quad.IsEmpty()) return;
    const SDL_Color c = ToSdl(color);
    // A turned copy leaves transparent corners around the picture.
    const bool solid = opaque && std::fmod(quad.angleDegrees, 90.0f) == 0.0f && c.a == 255;
    const int x0 = static_cast<int>(std::lround(source.x));
    const int y0 = static_cast<int>(std::lround(source.y));
    const SDL_Rect src{x0, y0, std::max(1, static_cast<int>(std::lround(source.x + source.width)) - x0),
                       std::max(1, static_cast<int>(std::lround(source.y + source.height)) - y0)};
    const SDL_FRect dst{quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f, quad.size.x,
                        quad.size.y};
    Blit(&picture, texture, src, dst, quad.angleDegrees, quad.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, c,
         solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlFrameRenderer::FillQuad(const ScreenQuad& quad, SDL_Color c) {
    if (quad.IsEmpty()) return;
    if (std::fmod(quad.angleDegrees, 90.0f) == 0.0f) {
        // An upright rectangle (a quarter turn is one too, with its sides swapped).
        const bool sideways = std::fmod(quad.angleDegrees, 180.0f) != 0.0f;
        const float w = sideways ? quad.size.y : quad.size.x;
        const float h = sideways ? quad.size.x : quad.size.y;
        const SDL_FRect rect{quad.center.x - w * 0.5f, quad.center.y - h * 0.5f, w, h};
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    const std::array<SDL_Vertex, 4> v{MakeVertex(quad.corners[0], c), MakeVertex(quad.corners[1], c),
                                      MakeVertex(quad.corners[2], c), MakeVertex(quad.corners[3], c)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v.data(), 4, kQuad, 6);
}

void SdlFrameRenderer::DrawSprite(const SpriteItem& item) {
    if (item.texture == nullptr) return;
    float factor = 1.0f;
    const Texture& picture = Sharpest(*item.texture, DrawnScale(item.quad, item.source), factor);
    bool opaque = false;
    SDL_Texture* texture = textures.Get(renderer, generation, picture, &opaque);
    CopyQuad(picture, texture, opaque, Scaled(item.source, factor), item.quad, item.color);
}

std::size_t SdlFrameRenderer::DrawSpriteRun(const DrawList& list, std::size_t first) {
    const std::vector<DrawCommand>& commands = list.Commands();
    const Texture* shared = list.Sprites()[commands[first].index].texture;
    std::size_t end = first;
    vertices.clear();
    indices.clear();
    for (; end < commands.size() && commands[end].kind == DrawKind::Sprite; ++end) {
        const SpriteItem& item = list.Sprites()[commands[end].index];
        if (item.texture != shared) break;
        const SDL_Color c = ToSdl(item.color);
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) vertices.push_back(MakeVertex(item.quad.corners[k], c, item.uv[k]));
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    // A denser copy has the same layout, so the same texture coordinates;
    // the run's first sprite tells how large its pictures are drawn.
    float factor = 1.0f;
    const SpriteItem& firstItem = list.Sprites()[commands[first].index];
    const Texture* picture = shared != nullptr ? &Sharpest(*shared, DrawnScale(firstItem.quad, firstItem.source), factor)
                                               : nullptr;
    SDL_Texture* texture = picture != nullptr ? textures.Get(renderer, generation, *picture) : nullptr;
    if (texture != nullptr) {
        // Each sprite's tint rides on its corners; the texture's own must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    return end;
}

void SdlFrameRenderer::DrawImage(const ImageItem& item) {
    if (!SetClip(item.clipped, item.clip)) return;
    if (item.texture == nullptr) {
        FillQuad(item.quad, ToSdl(item.color));
        return;
    }
    float factor = 1.0f;
    const Texture& picture = Sharpest(*item.texture, DrawnScale(item.quad, item.source), factor);
    bool opaque = false;
    SDL_Texture* texture = textures.Get(renderer, generation, picture, &opaque);
    CopyQuad(picture, texture, opaque, Scaled(item.source, factor), item.quad, item.color);
}

void SdlFrameRenderer::DrawLine(const DrawList& list, const LineItem& item) {
    const auto& points = list.LinePoints();
    if (item.pointCount < 2 || item.firstPoint + item.pointCount > points.size()) return;
    const Vector2* p = points.data() + item.firstPoint;
    const std::uint32_t n = item.pointCount;
    const SDL_Color c = ToSdl(item.color);

    float total = 0.0f;
    for (std::uint32_t i = 1; i < n; ++i) total += Vector2::Distance(p[i - 1], p[i]);
    auto widthAt = [&](float along) {
        const float t = total > 0.0f ? along / total : 0.0f;
        return item.startWidth + (item.endWidth - item.startWidth) * t;
    };

    vertices.clear();
    indices.clear();
    float along = 0.0f;
    for (std::uint32_t i = 1; i < n; ++i) {
        const Vector2 a = p[i - 1];
        const Vector2 b = p[i];
        const float length = Vector2::Distance(a, b);
        const float wa = widthAt(along);
        along += length;
        const float wb = widthAt(along);
        if (length <= 0.0f) continue;
        const Vector2 normal{-(b.y - a.y) / length, (b.x - a.x) / length};
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(MakeVertex(a + normal * (wa * 0.5f), c));
        vertices.push_back(MakeVertex(b + normal * (wb * 0.5f), c));
        vertices.push_back(MakeVertex(b - normal * (wb * 0.5f), c));
        vertices.push_back(MakeVertex(a - normal * (wa * 0.5f), c));
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    // Round joints, so a path's corners are closed instead of notched.
    constexpr int kJointSides = 10;
    along = 0.0f;
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        along += Vector2::Distance(p[i - 1], p[i]);
        const float radius = widthAt(along) * 0.5f;
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back(MakeVertex(p[i], c));
        for (int k = 0; k < kJointSides; ++k) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kJointSides;
            vertices.push_back(MakeVertex(p[i] + Vector2{std::cos(angle), std::sin(angle)} * radius, c));
        }
        for (int k = 0; k < kJointSides; ++k) {
            indices.push_back(centre);
            indices.push_back(centre + 1 + k);
            indices.push_back(centre + 1 + (k + 1) % kJointSides);
        }
    }
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
}

void SdlFrameRenderer::SplitForRepeat(const std::vector<SDL_Vertex>& in, const std::vector<int>& tri,
                                      std::vector<SDL_Vertex>& out) {
    out.clear();
    std::vector<SDL_Vertex> polygon;
    std::vector<SDL_Vertex> scratch;
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
        const SDL_Vertex& a = in[static_cast<std::size_t>(tri[t])];
        const SDL_Vertex& b = in[static_cast<std::size_t>(tri[t + 1])];
        const SDL_Vertex& c = in[static_cast<std::size_t>(tri[t + 2])];
        const float minU = std::min({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
        const float maxU = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
        const float minV = std::min({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
        const float maxV = std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
        const int u0 = static_cast<int>(std::floor(minU));
        const int u1 = std::max(u0 + 1, static_cast<int>(std::ceil(maxU)));
        const int v0 = static_cast<int>(std::floor(minV));
        const int v1 = std::max(v0 + 1, static_cast<int>(std::ceil(maxV)));
        if (static_cast<long long>(u1 - u0) * (v1 - v0) > kMaxRepeatCells) {
            out.push_back(a);
            out.push_back(b);
            out.push_back(c);
            continue;
        }
        for (int cu = u0; cu < u1; ++cu) {
            for (int cv = v0; cv < v1; ++cv) {
                polygon = {a, b, c};
                ClipPolygon(polygon, scratch, 0, static_cast<float>(cu), true);
                ClipPolygon(scratch, polygon, 0, static_cast<float>(cu + 1), false);
                ClipPolygon(polygon, scratch, 1, static_cast<float>(cv), true);
                ClipPolygon(scratch, polygon, 1, static_cast<float>(cv + 1), false);
                if (polygon.size() < 3) continue;
                for (SDL_Vertex& v : polygon) {
                    v.tex_coord.x -= static_cast<float>(cu);
                    v.tex_coord.y -= static_cast<float>(cv);
                }
                for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
                    out.push_back(polygon[0]);
                    out.push_back(polygon[k]);
                    out.push_back(polygon[k + 1]);
                }
            }
        }
    }
}

void SdlFrameRenderer::DrawMesh(const DrawList& list, const MeshItem& item) {
    const auto& meshVertices = list.MeshVertices();
    const auto& meshIndices = list.MeshIndices();
    if (item.vertexCount == 0 || item.indexCount < 3 || item.firstVertex + item.vertexCount > meshVertices.size() ||
        item.firstIndex + item.indexCount > meshIndices.size()) {
        return;
    }
    bool opaque = false;
    SDL_Texture* texture =
        item.texture != nullptr ? textures.Get(renderer, generation, *item.texture, &opaque) : nullptr;
    const SDL_Color c = ToSdl(item.color);
    vertices.clear();
    bool outside = false;
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        const MeshVertex& mv = meshVertices[item.firstVertex + i];
        vertices.push_back(MakeVertex(mv.position, c, mv.uv));
        outside = outside || mv.uv.x < 0.0f || mv.uv.x > 1.0f || mv.uv.y < 0.0f || mv.uv.y > 1.0f;
    }
    indices.assign(meshIndices.begin() + item.firstIndex, meshIndices.begin() + item.firstIndex + item.indexCount);
    for (int index : indices) {
        if (index < 0 || static_cast<std::uint32_t>(index) >= item.vertexCount) return;
    }
    if (texture != nullptr) {
        // Tints ride on the vertices; the texture's own must not add to them.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ChooseBlend(texture, opaque, c.a);
    }
    const bool repeat = outside && item.texture != nullptr && item.texture->wrapMode == WrapMode::Repeat;
    UprightRect rect;
    if (texture != nullptr && software && (repeat || !outside) && FindUprightRect(vertices, indices, rect)) {
        BlitUprightRect(texture, *item.texture, rect, c, opaque);
        return;
    }
    if (texture != nullptr && repeat) {
        SplitForRepeat(vertices, indices, split);
        RenderTextured(texture, split.data(), static_cast<int>(split.size()), nullptr, 0);
        return;
    }
    RenderTextured(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                   static_cast<int>(indices.size()));
}

void SdlFrameRenderer::BlitUprightRect(SDL_Texture* texture, const Texture& picture, const UprightRect& rect,
                                       SDL_Color c, bool opaque) {
    // The software renderer rasterises textured triangles a pixel at a time,
    // with a blend for each; a rectangle the texture lies square in is the
    // same picture as scaled copies, one for each repeat, which it blits fast.
    const SDL_BlendMode blend = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const float tw = static_cast<float>(picture.Width()), th = static_cast<float>(picture.Height());
    const bool flipX = rect.u[1] < rect.u[0], flipY = rect.v[1] < rect.v[0];
    const float ua = std::min(rect.u[0], rect.u[1]), ub = std::max(rect.u[0], rect.u[1]);
    const float va = std::min(rect.v[0], rect.v[1]), vb = std::max(rect.v[0], rect.v[1]);
    // Screen position of a texture coordinate along one side, on a whole
    // pixel: the blit cuts a fractional edge by itself, and two copies that
    // meet there would then leave a pixel line between them. Rounding the
    // shared edge once gives both copies the same one.
    auto toX = [&](float u) {
        return std::round(rect.x0 + (u - rect.u[0]) / (rect.u[1] - rect.u[0]) * (rect.x1 - rect.x0));
    };
    auto toY = [&](float v) {
        return std::round(rect.y0 + (v - rect.v[0]) / (rect.v[1] - rect.v[0]) * (rect.y1 - rect.y0));
    };
    const int cu0 = static_cast<int>(std::floor(ua)), cu1 = std::max(cu0 + 1, static_cast<int>(std::ceil(ub)));
    const int cv0 = static_cast<int>(std::floor(va)), cv1 = std::max(cv0 + 1, static_cast<int>(std::ceil(vb)));
    if (static_cast<long long>(cu1 - cu0) * (cv1 - cv0) > kMaxRepeatCells) return;
    for (int cu = cu0; cu < cu1; ++cu) {
        const float s0 = std::max(ua, static_cast<float>(cu)), s1 = std::min(ub, static_cast<float>(cu + 1));
        if (s1 <= s0) continue;
        const float xa = toX(s0), xb = toX(s1);
        for (int cv = cv0; cv < cv1; ++cv) {
            const float t0 = std::max(va, static_cast<float>(cv)), t1 = std::min(vb, static_cast<float>(cv + 1));
            if (t1 <= t0) continue;
            const float ya = toY(t0), yb = toY(t1);
            if (xa == xb || ya == yb) continue;  // a sliver thinner than a pixel
            const int sx = static_cast<int>(std::lround((s0 - static_cast<float>(cu)) * tw));
            const int sy = static_cast<int>(std::lround((t0 - static_cast<float>(cv)) * th));
            const SDL_Rect src{sx, sy, std::max(1, static_cast<int>(std::lround((s1 - static_cast<float>(cu)) * tw)) - sx),
                               std::max(1, static_cast<int>(std::lround((t1 - static_cast<float>(cv)) * th)) - sy)};
            const SDL_FRect dst{std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya)};
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            Blit(&picture, texture, src, dst, 0.0, static_cast<SDL_RendererFlip>(flip), c, blend);
        }
    }
}

void SdlFrameRenderer::RenderTextured(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* index,
                                      int indexCount) {
    if (texture == nullptr || !software) {
        SDL_RenderGeometry(renderer, texture, v, vertexCount, index, indexCount);
        return;
    }
    // SDL 2.26's software renderer turns two triangles that make an upright
    // rectangle into a blit, and that blit mirrors a picture whose texture
    // coordinates are turned by a quarter. One triangle per call never
    // forms such a pair.
    const int count = index != nullptr ? indexCount : vertexCount;
    for (int t = 0; t + 2 < count; t += 3) {
        if (index != nullptr) {
            DrawSoftwareTriangle(renderer, texture, v[index[t]], v[index[t + 1]], v[index[t + 2]], 0);
        } else {
            DrawSoftwareTriangle(renderer, texture, v[t], v[t + 1], v[t + 2], 0);
        }
    }
}

namespace {

// True when a text in a scroll area lies wholly outside its viewport, told
// without laying it out: the level select holds 150 numbers, most of them
// out of sight, and each would be rasterised and kept for nothing. The
// bounds hold for any text: a line under one and a half ems tall (the
// font's own is 1.17), a character under two ems wide, and no more lines
// than one more than its characters (without wrapping, than its breaks).
bool ScrolledOutOfSight(const TextItem& item) {
    if (!item.clipped || item.angleDegrees != 0.0f) return false;
    const float chars = static_cast<float>(item.text.size());
    const float lines = item.wrap ? chars + 1.0f : 1.0f + static_cast<float>(std::count(item.text.begin(), item.text.end(), '\n'));
    // However it is aligned, the drawn text reaches past its rect by no more
    // than it is taller or wider than the rect.
    const float overY = std::max(0.0f, 1.5f * item.fontSize * lines - item.rect.height);
    const float overX = std::max(0.0f, 2.0f * item.fontSize * chars - item.rect.width);
    return item.rect.y - overY >= item.clip.y + item.clip.height || item.rect.y + item.rect.height + overY <= item.clip.y ||
           item.rect.x - overX >= item.clip.x + item.clip.width || item.rect.x + item.rect.width + overX <= item.clip.x;
}

}  // namespace

const SdlTextCache::Rendered* SdlFrameRenderer::PlaceText(const TextItem& item, SDL_FRect& dst) {
    if (item.text.empty()) return nullptr;
    const int pixelSize = static_cast<int>(std::lround(item.fontSize));
    const int horizontal = HorizontalPart(item.alignment);
    const int vertical = VerticalPart(item.alignment);
    const auto align = horizontal == 0   ? SdlTextCache::Align::Left
                       : horizontal == 1 ? SdlTextCache::Align::Center
                                         : SdlTextCache::Align::Right;
    const int wrapWidth = item.wrap ? std::max(1, static_cast<int>(std::floor(item.rect.width))) : 0;
    const SdlTextCache::Rendered* r =
        texts.Get(renderer, generation, item.text, pixelSize, item.color, wrapWidth, align, item.bold);
    if (r == nullptr) return nullptr;

    const float w = static_cast<float>(r->width);
    const float h = static_cast<float>(r->height);
    float x = item.rect.x;
    if (horizontal == 1) x += (item.rect.width - w) * 0.5f;
    if (horizontal == 2) x += item.rect.width - w;
    float y = item.rect.y;
    if (vertical == 1) y += (item.rect.height - h) * 0.5f;
    if (vertical == 2) y += item.rect.height - h;
    // Whole pixels: a text drawn between pixels is smeared by the filter.
    dst = {std::round(x) + static_cast<float>(r->ink.x), std::round(y) + static_cast<float>(r->ink.y),
           static_cast<float>(r->ink.w), static_cast<float>(r->ink.h)};
    return r->texture != nullptr ? r : nullptr;
}

void SdlFrameRenderer::DrawText(const TextItem& item) {
    if (item.text.empty() || ScrolledOutOfSight(item)) return;
    if (!SetClip(item.clipped, item.clip)) return;
    SDL_FRect dst;
    const SdlTextCache::Rendered* r = PlaceText(item, dst);
    if (r == nullptr) return;
    SDL_SetTextureAlphaMod(r->texture, ToByte(item.color.a));
    if (item.angleDegrees == 0.0f) {
        SDL_RenderCopyF(renderer, r->texture, nullptr, &dst);
        return;
    }
    const SDL_FPoint centre{item.rect.x + item.rect.width * 0.5f - dst.x,
                            item.rect.y + item.rect.height * 0.5f - dst.y};
    SDL_RenderCopyExF(renderer, r->texture, nullptr, &dst, item.angleDegrees, &centre, SDL_FLIP_NONE);
}

void SdlFrameRenderer::Measure(const DrawList& list, std::vector<SDL_Rect>& out) {
    out.clear();
    // What an opaque cover hides is never drawn, so it reaches no pixel:
    // nor is a hidden text rasterised to learn its size.
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        out.push_back(i < shownFrom ? SDL_Rect{0, 0, 0, 0} : Bounds(list, commands[i]));
    }
}

namespace {

// Past the pixels a command's own figures give: SDL cuts coordinates to
// whole pixels, a turned copy's rectangle grows by a pixel, and an edge of
// a linear stretch reaches one pixel further.
constexpr float kBoundsMargin = 2.0f;

// A box growing to hold points; whatever is not a finite number makes it
// the whole plane, which redraws the frame rather than miss a pixel.
struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    bool everywhere = false;
    void Add(float x, float y, float reach = 0.0f) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(reach)) {
            everywhere = true;
            return;
        }
        x0 = std::min(x0, x - reach);
        y0 = std::min(y0, y - reach);
        x1 = std::max(x1, x + reach);
        y1 = std::max(y1, y + reach);
    }
    SDL_Rect Pixels() const {
        constexpr float kFar = 1 << 28;
        if (everywhere) return {-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
        if (x1 < x0 || y1 < y0) return {0, 0, 0, 0};
        const int left = static_cast<int>(std::floor(std::clamp(x0 - kBoundsMargin, -kFar, kFar)));
        const int top = static_cast<int>(std::floor(std::clamp(y0 - kBoundsMargin, -kFar, kFar)));
        const int right = static_cast<int>(std::ceil(std::clamp(x1 + kBoundsMargin, -kFar, kFar)));
        const int bottom = static_cast<int>(std::ceil(std::clamp(y1 + kBoundsMargin, -kFar, kFar)));
        return {left, top, right - left, bottom - top};
    }
};

// Both the quad's corners and the rectangle the blit takes from its centre
// and size, turned about the centre as a turned copy is.
void AddQuad(Box& box, const ScreenQuad& q) {
    for (const Vector2& p : q.corners) box.Add(p.x, p.y);
    if (std::fmod(q.angleDegrees, 360.0f) == 0.0f) {
        box.Add(q.center.x - q.size.x * 0.5f, q.center.y - q.size.y * 0.5f);
        box.Add(q.center.x + q.size.x * 0.5f, q.center.y + q.size.y * 0.5f);
    } else {
        box.Add(q.center.x, q.center.y, std::hypot(q.size.x, q.size.y) * 0.5f + 1.0f);
    }
}

SDL_Rect Clipped(const SDL_Rect& bounds, bool clipped, const PixelRect& clip) {
    if (!clipped) return bounds;
    const SDL_Rect c = ToPixels(clip);
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&bounds, &c, &out)) return {0, 0, 0, 0};
    return out;
}

}  // namespace

SDL_Rect SdlFrameRenderer::Bounds(const DrawList& list, const DrawCommand& c) {
    Box box;
    switch (c.kind) {
    case DrawKind::Sprite:
        AddQuad(box, list.Sprites()[c.index].quad);
        return box.Pixels();
    case DrawKind::Image: {
        const ImageItem& item = list.Images()[c.index];
        AddQuad(box, item.quad);
        return Clipped(box.Pixels(), item.clipped, item.clip);
    }
    case DrawKind::Line: {
        const LineItem& item = list.Lines()[c.index];
        const auto& points = list.LinePoints();
        if (item.pointCount < 2 || item.firstPoint + item.pointCount > points.size()) return {0, 0, 0, 0};
        const float reach = std::max(std::fabs(item.startWidth), std::fabs(item.endWidth)) * 0.5f;
        for (std::uint32_t k = 0; k < item.pointCount; ++k) {
            const Vector2& p = points[item.firstPoint + k];
            box.Add(p.x, p.y, reach);
        }
        return box.Pixels();
    }
    case DrawKind::Mesh: {
        const MeshItem& item = list.Meshes()[c.index];
        const auto& vertices = list.MeshVertices();
        if (item.firstVertex + item.vertexCount > vertices.size()) return {0, 0, 0, 0};
        for (std::uint32_t k = 0; k < item.vertexCount; ++k) {
            const Vector2& p = vertices[item.firstVertex + k].position;
            box.Add(p.x, p.y);
        }
        return box.Pixels();
    }
    case DrawKind::Text: {
        const TextItem& item = list.Texts()[c.index];
        SDL_FRect dst;
        if (ScrolledOutOfSight(item) || PlaceText(item, dst) == nullptr) return {0, 0, 0, 0};
        if (item.angleDegrees == 0.0f) {
            box.Add(dst.x, dst.y);
            box.Add(dst.x + dst.w, dst.y + dst.h);
        } else {
            // Turned about the item's centre: within the circle through the text's farthest corner.
            const float cx = item.rect.x + item.rect.width * 0.5f, cy = item.rect.y + item.rect.height * 0.5f;
            float reach = 0.0f;
            for (float x : {dst.x, dst.x + dst.w}) {
                for (float y : {dst.y, dst.y + dst.h}) reach = std::max(reach, std::hypot(x - cx, y - cy));
            }
            box.Add(cx, cy, reach + 1.0f);
        }
        return Clipped(box.Pixels(), item.clipped, item.clip);
    }
    }
    return {0, 0, 0, 0};
}

}  // namespace pawpath::platform
