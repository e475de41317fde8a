// Draws one DrawList with an SDL renderer: world sprites, lines and meshes in
// their order, then the interface. It knows nothing of the scene; the list is
// its whole input.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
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
    // The same picture, when the list's first `unchanged` commands draw what
    // they drew in the frame before: on the software renderer, whose cost is
    // the pixels filled, those commands' pixels come from a still layer kept
    // between frames and only the rest are drawn over it.
    void DrawOverStill(SDL_Renderer* renderer, int rendererGeneration, const DrawList& list, std::size_t unchanged);
    // Forgets the still layer (the next frame is drawn whole).
    void DropLayer();

    SdlTextureCache& GetTextures() { return textures; }
    // Sprites go as textured triangles in runs even on the software renderer,
    // as on a GPU. For tests: the software renderer is the one they have.
    bool batchOnSoftware = false;
    SdlTextCache& GetTexts() { return texts; }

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
    void End();
    void DecodeAhead(SDL_Renderer* r, int rendererGeneration, const DrawList& list);
    // The last command that paints every pixel of the output in one opaque
    // colour (a screen's cover); 0 when none does. Nothing before it shows,
    // so it is neither drawn nor decoded: the level select hides the
    // backdrop and the board, whose pictures then wait for a level.
    static std::size_t FirstShownCommand(SDL_Renderer* r, const DrawList& list);
    void DrawSprite(const SpriteItem& item);
    // Sprites that follow one another in the list and share a texture go
    // to the GPU as one call; returns the first command after the run. The
    // software renderer blits instead: faster there, and right for quarter turns.
    std::size_t DrawSpriteRun(const DrawList& list, std::size_t first);
    void DrawLine(const DrawList& list, const LineItem& item);
    void DrawMesh(const DrawList& list, const MeshItem& item);
    void DrawImage(const ImageItem& item);
    void DrawText(const TextItem& item);
    void SetClip(bool clipped, const PixelRect& clip);
    // Textured triangles, safe from the software renderer's quad shortcut.
    void RenderTextured(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* index, int indexCount);
    void FillQuad(const ScreenQuad& quad, SDL_Color color);
    // Blits part of a texture onto a screen quad: the blit path keeps quarter
    // turns right on the software renderer, where textured geometry does not.
    void CopyQuad(SDL_Texture* texture, bool opaque, const PixelRect& source, const ScreenQuad& quad, Color color);
    // A mesh that is one upright, square-textured rectangle, drawn as blits.
    void BlitUprightRect(SDL_Texture* texture, const Texture& picture, const UprightRect& rect, SDL_Color c,
                         bool opaque);

    SDL_Renderer* renderer = nullptr;
    int generation = -1;
    bool software = false;  // the current renderer is SDL's software one
    SdlTextureCache textures;
    SdlTextCache texts;
    SDL_Texture* layer = nullptr;     // the still layer, on the current renderer
    int layerWidth = 0;
    int layerHeight = 0;
    std::size_t layerCommands = 0;    // the commands whose pixels it holds
    std::size_t lastUnchanged = 0;    // the unchanged commands of the frame before
    std::size_t shownFrom = 0;        // this frame's FirstShownCommand
    bool clipActive = false;
    SDL_Rect activeClip{0, 0, 0, 0};
    // Scratch, kept between frames so a steady frame allocates nothing.
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_Vertex> split;
    std::vector<int> indices;
};

}  // namespace pawpath::platform
