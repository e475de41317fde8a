#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/sdl/SdlFileStream.h"

namespace pawpath::platform {

namespace {

// The smallest rectangle holding every pixel of a 32-bit surface that is
// not wholly clear; empty when all of it is.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (surface.format->BytesPerPixel != 4 || alpha == 0) return {0, 0, surface.w, surface.h};
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}


std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// DejaVu, as Debian and our asset folder keep it, puts its bold face beside
// the regular one with "-Bold" before the extension.
std::string BoldBeside(const std::string& path) {
    const std::string ext = ".ttf";
    if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0) return path;
    return path.substr(0, path.size() - ext.size()) + "-Bold" + ext;
}

}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.size));
    mix(k.rgb);
    mix(static_cast<std::size_t>(k.wrap));
    mix(static_cast<std::size_t>(k.align));
    mix(k.bold ? 1u : 0u);
    return h;
}

SdlTextCache::SdlTextCache(std::string path) : fontPath(std::move(path)), boldFontPath(BoldBeside(fontPath)) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) return;
        ownsTtf = true;
    }
    // Opening one size proves the file is a font before the first frame needs it.
    usable = FontFor(16, false) != nullptr;
}

SdlTextCache::~SdlTextCache() {
    entries.clear();
    for (Face* face : {&regularFace, &boldFace}) {
        if (face->font) TTF_CloseFont(face->font);
        face->font = nullptr;
    }
    if (ownsTtf) TTF_Quit();
}

TTF_Font* SdlTextCache::FontFor(int pixelSize, bool bold) {
    // A title without its bold face still reads in the regular one.
    if (bold && boldMissing) bold = false;
    Face& face = bold ? boldFace : regularFace;
    if (face.font == nullptr) {
        std::string error;
        SDL_RWops* stream = SdlFileStream::Open(bold ? boldFontPath : fontPath, error);
        if (stream == nullptr) SDL_SetError("%s", error.c_str());
        face.font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
        if (face.font == nullptr && bold) {
            boldMissing = true;
            return FontFor(pixelSize, false);
        }
        if (face.font == nullptr) return nullptr;
        face.size = pixelSize;
    }
    // One open face a file, set to each size as it is asked for: a face of
    // its own for every size the interface uses kept a parsed copy of the
    // font's tables each (about 150 kB apiece). Texts are kept as textures,
    // so the glyphs a change of size forgets are seldom wanted again.
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
    }
    return face.font;
}

const SdlTextCache::Rendered* SdlTextCache::Get(SDL_Renderer* renderer, int rendererGeneration, std::string_view text,
                                                int pixelSize, Color color, int wrapWidth, Align align, bool bold) {
    if (rendererGeneration != generation) {
        // The old renderer took its textures with it when it went.
        for (auto& [key, entry] : entries) static_cast<void>(entry.texture.release());
        Clear();
        generation = rendererGeneration;
    }
    if (!usable || text.empty() || pixelSize <= 0) return nullptr;
    const std::uint32_t rgb = (static_cast<std::uint32_t>(ToByte(color.r)) << 16) |
                              (static_cast<std::uint32_t>(ToByte(color.g)) << 8) | ToByte(color.b);
    wrapWidth = std::max(wrapWidth, 0);
    const KeyView view{text, pixelSize, rgb, wrapWidth, static_cast<int>(align), bold};
    if (auto it = entries.find(view); it != entries.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second.rendered;
    }

    TTF_Font* font = FontFor(pixelSize, bold);
    if (font == nullptr) return nullptr;
    TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT);
    const std::string owned(text);
    const SDL_Color fg{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    // The wrapped call also honours line breaks in the text when no width is given.
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), fg, static_cast<Uint32>(wrapWidth)));
    if (!surface) return nullptr;
    Entry entry;
    const SDL_Rect ink = InkBounds(*surface);
    if (ink.w > 0 && ink.h > 0) {
        // Clear pixels blend to nothing, so the part with ink draws the same picture.
        auto* first = static_cast<Uint8*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
        SurfacePtr inked(SDL_CreateRGBSurfaceWithFormatFrom(first, ink.w, ink.h, 32, surface->pitch,
                                                            surface->format->format));
        if (!inked) return nullptr;
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer, inked.get()));
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    entry.rendered = {entry.texture.get(), surface->w, surface->h, ink};
    entry.lastUsedFrame = frame;
    ++renders;
    auto [it, inserted] = entries.emplace(Key{owned, pixelSize, rgb, wrapWidth, static_cast<int>(align), bold}, std::move(entry));
    (void)inserted;
    return &it->second.rendered;
}

Vector2 SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold) {
    if (!usable || text.empty() || pixelSize <= 0) return {};
    TTF_Font* font = FontFor(pixelSize, bold);
    if (font == nullptr) return {};
    const std::string owned(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, owned.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlTextCache::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsedFrame > kKeepFrames) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextCache::Clear() { entries.clear(); }

}  // namespace pawpath::platform
