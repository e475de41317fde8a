#include "platform/sdl/SdlTextureCache.h"

#include <algorithm>

namespace pawpath::platform {

SDL_Texture* SdlTextureCache::Get(SDL_Renderer* renderer, int rendererGeneration, const Texture& texture,
                                  bool* opaque) {
    if (rendererGeneration != generation) {
        Clear();
        generation = rendererGeneration;
    }
    if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
    Entry& entry = entries[texture.Id()];
    entry.lastUsedFrame = frame;
    if (!entry.texture || entry.version != texture.Version()) {
        if (!Upload(renderer, texture, entry)) {
            entries.erase(texture.Id());
            return nullptr;
        }
    }
    if (entry.filter != texture.filterMode) {
        entry.filter = texture.filterMode;
        SDL_SetTextureScaleMode(entry.texture.get(),
                                entry.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (opaque != nullptr) *opaque = entry.opaque;
    return entry.texture.get();
}

bool SdlTextureCache::Upload(SDL_Renderer* renderer, const Texture& texture, Entry& entry) {
    const PixelImage& image = texture.GetImage();
    const int w = image.Width();
    const int h = image.Height();
    if (!entry.texture || entry.width != w || entry.height != h) {
        // ARGB8888 is the software renderer's own surface format: blits from
        // it need no conversion, which keeps a full board inside the frame budget.
        entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!entry.texture) return false;
        entry.width = w;
        entry.height = h;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.filter = texture.filterMode;
        SDL_SetTextureScaleMode(entry.texture.get(),
                                entry.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // Converted a band of rows at a time: a whole-picture buffer would stay
    // as large as the backdrop for the rest of the run.
    const int bandRows = std::max(1, std::min(h, static_cast<int>(kScratchBytes / (static_cast<std::size_t>(w) * 4))));
    scratch.resize(static_cast<std::size_t>(w) * bandRows * 4);
    bool opaque = true;
    for (int y = 0; y < h; y += bandRows) {
        const int rows = std::min(bandRows, h - y);
        const std::uint8_t* from = image.Data() + static_cast<std::size_t>(y) * w * 4;
        const std::size_t bytes = static_cast<std::size_t>(rows) * w * 4;
        for (std::size_t a = 3; opaque && a < bytes; a += 4) opaque = from[a] == 255;
        if (SDL_ConvertPixels(w, rows, SDL_PIXELFORMAT_RGBA32, from, w * 4, SDL_PIXELFORMAT_ARGB8888, scratch.data(),
                              w * 4) != 0) {
            return false;
        }
        const SDL_Rect band{0, y, w, rows};
        if (SDL_UpdateTexture(entry.texture.get(), &band, scratch.data(), w * 4) != 0) return false;
    }
    entry.version = texture.Version();
    entry.opaque = opaque;
    ++uploads;
    // The renderer's copy is the one drawn from now on.
    texture.ReleaseDecodedPixels();
    return true;
}

void SdlTextureCache::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsedFrame > kKeepFrames) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::Clear() { entries.clear(); }

}  // namespace pawpath::platform
