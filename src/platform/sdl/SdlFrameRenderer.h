// Draws one DrawList with an SDL renderer: world sprites, lines and meshes in
// their order, then the interface. It knows nothing of the scene; the list is
// its whole input.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/DirtyRegion.h"
#include "platform/sdl/DrawListSnapshot.h"
#include "platform/sdl/ScaledCopyCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

namespace pawpath::platform {

struct UprightRect;

class SdlFrameRenderer {
public:
    explicit SdlFrameRenderer(std::string fontPath);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    // Clears to the list's background and draws every command. The caller
    // presents (or reads the pixels back) afterwards.
    void Draw(SDL_Renderer* renderer, int rendererGeneration, const DrawList& list);
    // The same picture, drawn over the frame `shown` describes, when the
    // target still holds that frame's pixels (`targetKeepsPixels`: SDL's
    // software renderer draws into the window's own surface, which keeps
    // them): only the rectangles where commands changed, ChangedRects(), are
    // filled again and drawn with every command that reaches into them.
    // False when the frame was drawn whole instead (another renderer, a new
    // view or size, most of the screen changed): the caller presents it whole.
    bool DrawChanges(SDL_Renderer* renderer, int rendererGeneration, const DrawList& list,
                     const DrawListSnapshot& shown, bool targetKeepsPixels);
    const std::vector<SDL_Rect>& ChangedRects() const { return region.Rects(); }
    // The screen bounds of each command of the frame drawn last, a few
    // pixels wide of what it drew, and cut to its clip.
    const std::vector<SDL_Rect>& DrawnBounds() const { return drawnBounds; }

    SdlTextureCache& GetTextures() { return textures; }
    // Sprites go as textured triangles in runs even on the software renderer,
    // as on a GPU. For tests: the software renderer is the one they have.
    bool batchOnSoftware = false;
    SdlTextCache& GetTexts() { return texts; }
    ScaledCopyCache& GetScaledCopies() { return scaled; }
    // For tests: a fault that leaves the old places of changed commands out
    // of the region, so a moved picture leaves its old pixels behind.
    bool forgetOldPlaces = false;

    // Splits triangles whose texture coordinates leave [0, 1] into pieces
    // that each lie inside one copy of the texture, shifted back into it:
    // SDL renderers clamp texture coordinates, so a repeating texture is
    // drawn as the tiles it repeats into. Exposed for tests.
    static void SplitForRepeat(const std::vector<SDL_Vertex>& in, const std::vector<int>& indices,
                               std::vector<SDL_Vertex>& out);

private:
    void Begin(SDL_Renderer* r, int rendererGeneration, const DrawList& list);
    void Clear(const DrawList& list);
    void DrawCommands(const DrawList& list, std::size_t first, std::size_t last);
    void DrawOne(const DrawList& list, std::size_t i);
    // Each command's screen bounds into `out`; texts are measured as rendered.
    void Measure(const DrawList& list, std::vector<SDL_Rect>& out);
    SDL_Rect Bounds(const DrawList& list, const DrawCommand& c);
    // Where a text goes on screen, and its rendered picture; nullptr for none.
    const SdlTextCache::Rendered* PlaceText(const TextItem& item, SDL_FRect& dst);
    // Clears and draws every command, no region.
    void DrawWhole(const DrawList& list);
    // Ends the frame and keeps its bounds and size for the next one's changes.
    void Finish();
    void DecodeAhead(SDL_Renderer* r, int rendererGeneration, const DrawList& list);
    // The last command that paints every pixel of the output in one opaque
    // colour (a screen's cover); 0 when none does. Nothing before it shows,
    // so it is neither drawn nor decoded: the level select hides the
    // backdrop and the board, whose pictures then wait for a level.
    static std::size_t FirstShownCommand(const DrawList& list, int width, int height);
    void DrawSprite(const SpriteItem& item);
    // Sprites that follow one another in the list and share a texture go
    // to the GPU as one call; returns the first command after the run. The
    // software renderer blits instead: faster there, and right for quarter turns.
    std::size_t DrawSpriteRun(const DrawList& list, std::size_t first);
    void DrawLine(const DrawList& list, const LineItem& item);
    void DrawMesh(const DrawList& list, const MeshItem& item);
    void DrawImage(const ImageItem& item);
    void DrawText(const TextItem& item);
    // The item's clip, inside the rectangle being redrawn if any. False when
    // nothing of the item can show.
    bool SetClip(bool clipped, const PixelRect& clip);
    // Copies part of a texture to the screen with a tint and blend; on the
    // software renderer an upright copy drawn at another size is blitted from
    // a copy scaled once (`picture` names it for the cache).
    void Blit(const Texture* picture, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_RendererFlip flip, SDL_Color c, SDL_BlendMode blend);
    // Textured triangles, safe from the software renderer's quad shortcut.
    void RenderTextured(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* index, int indexCount);
    void FillQuad(const ScreenQuad& quad, SDL_Color color);
    // Blits part of a texture onto a screen quad: the blit path keeps quarter
    // turns right on the software renderer, where textured geometry does not.
    void CopyQuad(const Texture& picture, SDL_Texture* texture, bool opaque, const PixelRect& source,
                  const ScreenQuad& quad, Color color);
    // A mesh that is one upright, square-textured rectangle, drawn as blits.
    void BlitUprightRect(SDL_Texture* texture, const Texture& picture, const UprightRect& rect, SDL_Color c,
                         bool opaque);

    SDL_Renderer* renderer = nullptr;
    int generation = -1;
    bool software = false;  // the current renderer is SDL's software one
    int outputWidth = 0;    // the current target's size in pixels
    int outputHeight = 0;
    SdlTextureCache textures;
    SdlTextCache texts;
    ScaledCopyCache scaled;
    bool fresh = true;                  // nothing drawn yet with this renderer
    std::vector<SDL_Rect> drawnBounds;  // each command's bounds in the frame drawn last
    std::vector<SDL_Rect> bounds;       // the same for the frame being drawn
    int drawnWidth = 0;
    int drawnHeight = 0;
    DirtyRegion region;
    std::vector<std::size_t> oldChanged;
    std::vector<std::size_t> newChanged;
    bool inRegion = false;       // drawing is confined to `regionRect`
    SDL_Rect regionRect{0, 0, 0, 0};
    bool scaledInRegion = false;  // a scaled blit ran under a region's clip: its pixels may differ
    std::size_t shownFrom = 0;          // this frame's FirstShownCommand
    bool clipActive = false;
    SDL_Rect activeClip{0, 0, 0, 0};
    // Scratch, kept between frames so a steady frame allocates nothing.
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_Vertex> split;
    std::vector<int> indices;
};

}  // namespace pawpath::platform
