#include "platform/sdl/SdlTextureCache.h"

#include <algorithm>
#include <future>
#include <utility>

namespace pawpath::platform {

namespace {

// ARGB8888 as a 32-bit word is B, G, R, A in memory on a little-endian machine.
constexpr bool kBgraInMemory = SDL_PIXELFORMAT_ARGB8888 == SDL_PIXELFORMAT_BGRA32;
constexpr PngCodec::ByteOrder kNativeOrder = kBgraInMemory ? PngCodec::ByteOrder::Bgra : PngCodec::ByteOrder::Argb;
constexpr int kAlphaByte = kBgraInMemory ? 3 : 0;

void SetScaleMode(SDL_Texture* texture, FilterMode filter) {
    SDL_SetTextureScaleMode(texture, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace

bool SdlTextureCache::IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlTextureCache::SetGeneration(int rendererGeneration) {
    if (rendererGeneration != generation) {
        // The renderer these copies belonged to is gone, and took them with
        // it: destroying them again would touch freed memory.
        FinishPending();
        for (auto& [id, entry] : entries) static_cast<void>(entry.texture.release());
        Clear();
        generation = rendererGeneration;
    }
}

SDL_Texture* SdlTextureCache::Get(SDL_Renderer* renderer, int rendererGeneration, const Texture& texture,
                                  bool* opaque) {
    SetGeneration(rendererGeneration);
    if (!pending.empty()) FinishPending();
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
        SetScaleMode(entry.texture.get(), entry.filter);
    }
    if (opaque != nullptr) *opaque = entry.opaque;
    return entry.texture.get();
}

bool SdlTextureCache::CreateStreaming(SDL_Renderer* renderer, const Texture& texture, Entry& entry, void*& pixels,
                                      int& pitch) {
    entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          texture.Width(), texture.Height()));
    if (!entry.texture || SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) != 0) {
        entry.texture.reset();
        return false;
    }
    TakeNew(texture, entry, texture.Width(), texture.Height());
    return true;
}

void SdlTextureCache::TakeNew(const Texture& texture, Entry& entry, int width, int height) {
    entry.width = width;
    entry.height = height;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.filter = texture.filterMode;
    SetScaleMode(entry.texture.get(), entry.filter);
}

void SdlTextureCache::FinishDecodedInto(const Texture& texture, Entry& entry, const std::uint8_t* pixels, int pitch,
                                        bool decoded, const std::string& error) {
    bool opaque = decoded;
    for (int y = 0; opaque && y < entry.height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; opaque && x < entry.width; ++x) opaque = row[x * 4 + kAlphaByte] == 255;
    }
    SDL_UnlockTexture(entry.texture.get());
    // A picture that cannot be had stays as the clear texture it now is,
    // and is not read again every frame.
    if (!decoded) Texture::LogProblem("pictures: " + error + "; it is drawn clear");
    entry.version = texture.Version();
    entry.opaque = opaque;
    ++uploads;
}

bool SdlTextureCache::Upload(SDL_Renderer* renderer, const Texture& texture, Entry& entry) {
    if (texture.CanDecodeInto() && IsSoftware(renderer)) {
        void* pixels = nullptr;
        int pitch = 0;
        if (!CreateStreaming(renderer, texture, entry, pixels, pitch)) return false;
        std::string error;
        const bool decoded = texture.DecodeInto(static_cast<std::uint8_t*>(pixels), pitch, kNativeOrder, &error);
        FinishDecodedInto(texture, entry, static_cast<const std::uint8_t*>(pixels), pitch, decoded, error);
        return true;
    }
    const PixelImage& image = texture.GetImage();
    const int w = image.Width();
    const int h = image.Height();
    if (!entry.texture || entry.width != w || entry.height != h) {
        // ARGB8888 is the software renderer's own surface format: blits from
        // it need no conversion, which keeps a full board inside the frame budget.
        entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!entry.texture) return false;
        TakeNew(texture, entry, w, h);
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

void SdlTextureCache::Launch(SDL_Renderer* renderer, const std::vector<const Texture*>& wanted,
                            const std::vector<std::shared_ptr<const Texture>>& keep, bool lastHere) {
    const std::size_t first = pending.size();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Texture* texture = wanted[i];
        if (!texture || !texture->CanDecodeInto() || texture->Width() <= 0 || texture->Height() <= 0) continue;
        // Asked for twice, or already in hand.
        if (entries.contains(texture->Id())) continue;
        Entry& entry = entries[texture->Id()];  // entries keep their place as others are added
        entry.lastUsedFrame = frame;
        void* pixels = nullptr;
        int pitch = 0;
        if (!CreateStreaming(renderer, *texture, entry, pixels, pitch)) {
            // Get tries again, and reports it, when the picture is drawn.
            entries.erase(texture->Id());
            continue;
        }
        pending.push_back({i < keep.size() ? keep[i] : nullptr, texture, &entry, pixels, pitch, {}});
    }
    const auto decode = [](const Texture* texture, void* pixels, int pitch) {
        std::string error;
        const bool decoded = texture->DecodeInto(static_cast<std::uint8_t*>(pixels), pitch, kNativeOrder, &error);
        return std::pair{decoded, std::move(error)};
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto policy = std::launch::deferred;  // no worker to hand the decodes to
#else
    constexpr auto policy = std::launch::async;
#endif
    for (std::size_t i = first; i < pending.size(); ++i) {
        // With lastHere the last one runs on this thread, while the workers decode the others.
        const bool here = lastHere && i + 1 == pending.size();
        Decode& job = pending[i];
        job.done = std::async(here ? std::launch::deferred : policy, decode, job.texture, job.pixels, job.pitch);
    }
}

void SdlTextureCache::FinishPending() {
    // Last first: a deferred one decodes on this thread while the workers run.
    for (auto job = pending.rbegin(); job != pending.rend(); ++job) {
        const auto [decoded, error] = job->done.get();
        FinishDecodedInto(*job->texture, *job->entry, static_cast<const std::uint8_t*>(job->pixels), job->pitch, decoded,
                          error);
    }
    pending.clear();
}

void SdlTextureCache::Prepare(SDL_Renderer* renderer, int rendererGeneration, const std::vector<const Texture*>& wanted) {
    SetGeneration(rendererGeneration);
    if (!IsSoftware(renderer)) {
        // A GPU renderer's streaming texture keeps a second copy of its own:
        // there the pictures are decoded ahead and uploaded as they are drawn.
        for (const Texture* texture : wanted) {
            if (texture) texture->DecodeAhead();
        }
        return;
    }
    Launch(renderer, wanted, {}, true);
    FinishPending();
}

void SdlTextureCache::DecodeAhead(SDL_Renderer* renderer, int rendererGeneration,
                                  const std::vector<std::shared_ptr<const Texture>>& pictures) {
    SetGeneration(rendererGeneration);
    std::vector<const Texture*> wanted;
    for (const auto& picture : pictures) wanted.push_back(picture.get());
    if (!IsSoftware(renderer)) {
        for (const Texture* texture : wanted) {
            if (texture) texture->DecodeAhead();
        }
        return;
    }
    Launch(renderer, wanted, pictures, false);
}

void SdlTextureCache::EndFrame() {
    if (!pending.empty()) FinishPending();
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

void SdlTextureCache::Clear() {
    // A worker may still write into one of these textures.
    FinishPending();
    entries.clear();
}

SdlTextureCache::~SdlTextureCache() { FinishPending(); }

}  // namespace pawpath::platform
