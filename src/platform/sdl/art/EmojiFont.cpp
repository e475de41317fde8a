/*
 * Draws single glyphs through SDL_ttf and hands them back as PixelImage. Open must succeed before
 * Render gives a picture. Both put the reason for a failure in lastError, except that Render
 * without an open font returns an empty image and leaves lastError as it was.
 */
#include "platform/sdl/art/EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

struct EmojiFont::Handle {
    TTF_Font* font = nullptr;
    bool ttfStarted = false;
    // The font closes before the library shuts down, and a failed TTF_Init is not matched by a
    // TTF_Quit.
    ~Handle() {
        if (font) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();
    }
};

EmojiFont::EmojiFont() = default;
EmojiFont::~EmojiFont() = default;

bool EmojiFont::Open(const std::string& path) {
    // Opening again drops the earlier handle first, so its font is gone even if the new one fails
    // to open.
    handle = std::make_unique<Handle>();
    if (TTF_Init() != 0) {
        lastError = std::string("TTF_Init failed: ") + TTF_GetError();
        return false;
    }
    handle->ttfStarted = true;
    // The font has a single bitmap strike; the size asked for only has to be
    // accepted, the bitmap comes back at its native size anyway.
    handle->font = TTF_OpenFont(path.c_str(), 109);
    if (!handle->font) {
        lastError = "cannot open emoji font " + path + ": " + TTF_GetError();
        return false;
    }
    return true;
}

PixelImage EmojiFont::Render(char32_t codepoint) {
    if (!handle || !handle->font) return {};
    if (!TTF_GlyphIsProvided32(handle->font, codepoint)) {
        lastError = "glyph not in font";
        return {};
    }
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(handle->font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!glyph) {
        lastError = std::string("glyph render failed: ") + TTF_GetError();
        return {};
    }
    std::optional<PixelImage> image = ImageFromSurface(glyph);
    SDL_FreeSurface(glyph);
    if (!image) {
        lastError = std::string("surface conversion failed: ") + SDL_GetError();
        return {};
    }
    return std::move(*image);
}

}  // namespace pawpath::platform
