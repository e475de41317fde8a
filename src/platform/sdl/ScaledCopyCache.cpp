#include "platform/sdl/ScaledCopyCache.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/sdl/BilinearStretch.h"

namespace pawpath::platform {

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.id * 0x9E3779B97F4A7C15ull ^ k.version;
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.filter}) {
        h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

SDL_Texture* ScaledCopyCache::Get(SDL_Renderer* renderer, int rendererGeneration, SDL_Texture* texture,
                                  std::uint64_t id, std::uint64_t version, const SDL_Rect& source, int width,
                                  int height) {
    if (rendererGeneration != generation) {
        // The renderer these copies belonged to is gone, and took them with it.
        for (auto& [key, entry] : entries) static_cast<void>(entry.texture.release());
        Clear();
        generation = rendererGeneration;
    }
    if (texture == nullptr || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (size > kMaxCopyBytes) return nullptr;
    SDL_ScaleMode filter = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &filter);
    const Key key{id, version, source.x, source.y, source.w, source.h, width, height, static_cast<int>(filter)};
    if (auto found = entries.find(key); found != entries.end()) {
        if (found->second.lastUsedFrame != frame) ++found->second.framesUsed;
        found->second.lastUsedFrame = frame;
        return found->second.texture.get();
    }

    TexturePtr copy;
    if (filter == SDL_ScaleModeLinear) copy = StretchHere(renderer, texture, source, width, height);
    if (!copy) copy = StretchBySdl(renderer, texture, source, width, height);
    if (!copy) return nullptr;

    ++made;
    bytes += size;
    Entry& entry = entries[key];
    entry.texture = std::move(copy);
    entry.bytes = size;
    entry.lastUsedFrame = frame;
    return entry.texture.get();
}

TexturePtr ScaledCopyCache::StretchHere(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                                        int width, int height) {
    // The software renderer's streaming textures hold their pixels in plain
    // memory that a lock hands out as they are; SDL's stretch of the same
    // format reads them as they are too. Scaled here, a copy also spares
    // SDL's way through a render target, which first draws everything the
    // frame has queued so far.
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || !BilinearStretch::Supported(source.w, source.h, width, height)) {
        return nullptr;
    }
    TexturePtr copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!copy) return nullptr;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (SDL_LockTexture(texture, &source, &from, &fromPitch) != 0) return nullptr;
    const bool locked = SDL_LockTexture(copy.get(), nullptr, &to, &toPitch) == 0;
    if (locked) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        const int threads = 1;
#else
        const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        const int threads = pixels < kThreadedPixels ? 1
                            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
#endif
        BilinearStretch(source.w, source.h, width, height)
            .Run(static_cast<const std::uint8_t*>(from), fromPitch, static_cast<std::uint8_t*>(to), toPitch, threads);
        SDL_UnlockTexture(copy.get());
    }
    SDL_UnlockTexture(texture);
    if (!locked) return nullptr;
    return copy;
}

TexturePtr ScaledCopyCache::StretchBySdl(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                                         int width, int height) {
    // SDL scales a blended copy by stretching the source rectangle, with no
    // blending or tint, into an ARGB picture of the final size, then blends
    // that picture unscaled. A copy drawn with blending off into a target
    // texture of that format takes the same stretch.
    TexturePtr copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return nullptr;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    bool ok = SDL_SetRenderTarget(renderer, copy.get()) == 0;
    if (ok) {
        const SDL_Rect whole{0, 0, width, height};
        ok = SDL_RenderCopy(renderer, texture, &source, &whole) == 0;
        // The window's viewport and clip come back with it.
        ok = SDL_SetRenderTarget(renderer, target) == 0 && ok;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    if (!ok) return nullptr;
    return copy;
}

void ScaledCopyCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator at) {
    bytes -= at->second.bytes;
    entries.erase(at);
}

void ScaledCopyCache::EndFrame() {
    // Ages are looked at every few frames: a walk over a few thousand copies
    // each frame costs more than holding them a little longer.
    const bool sweep = frame % kSweepFrames == 0;
    for (auto it = entries.begin(); sweep && it != entries.end();) {
        auto next = std::next(it);
        const std::uint64_t keep = it->second.framesUsed > 1 ? kKeepFrames : kKeepOnceFrames;
        if (frame - it->second.lastUsedFrame >= keep) Drop(it);
        it = next;
    }
    if (bytes > kMaxBytes || entries.size() > kMaxCount) {
        std::vector<std::pair<std::uint64_t, Key>> byAge;
        byAge.reserve(entries.size());
        for (const auto& [key, entry] : entries) byAge.emplace_back(entry.lastUsedFrame, key);
        std::sort(byAge.begin(), byAge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [used, key] : byAge) {
            if ((bytes <= kMaxBytes && entries.size() <= kMaxCount) || used == frame) break;
            Drop(entries.find(key));
        }
    }
    ++frame;
}

void ScaledCopyCache::Clear() {
    entries.clear();
    bytes = 0;
}

}  // namespace pawpath::platform
