#include "platform/sdl/SdlTextureCache.h"

namespace pawpath::platform {

SDL_Texture* SdlTextureCache::Get(SDL_Renderer* renderer, int rendererGeneration, const Texture& texture) {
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
    scratch.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.Data(), w * 4, SDL_PIXELFORMAT_ARGB8888, scratch.data(),
                          w * 4) != 0) {
        return false;
    }
    if (SDL_UpdateTexture(entry.texture.get(), nullptr, scratch.data(), w * 4) != 0) return false;
    entry.version = texture.Version();
    ++uploads;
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
