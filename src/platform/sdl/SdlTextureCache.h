// The renderer's copies of engine textures, kept per texture id and brought
// up to date when the texture's version moves on. Copies unused for a while
// are dropped, so textures the game let go do not pile up.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

class SdlTextureCache {
public:
    SdlTextureCache() = default;
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The renderer's texture for `texture`, uploaded or refreshed when needed;
    // nullptr (logged once by the caller) when SDL refuses it. A new renderer
    // generation empties the cache: the old renderer's textures are gone.
    // `opaque` tells whether every pixel of the picture is fully opaque, so
    // the caller can skip blending, which the software renderer pays per pixel.
    SDL_Texture* Get(SDL_Renderer* renderer, int rendererGeneration, const Texture& texture, bool* opaque = nullptr);
    // Brings the copies of `wanted` up to date before they are drawn, the
    // pictures still in their files decoded side by side on worker threads.
    // On the software renderer they are decoded straight into the
    // renderer's own pixels, so no picture is ever held twice; elsewhere
    // the decodes only start here and Get takes their results.
    void Prepare(SDL_Renderer* renderer, int rendererGeneration, const std::vector<const Texture*>& wanted);
    // Starts decoding `pictures` as Prepare does, without waiting: the
    // first frame's own work goes on meanwhile, and the next Get or Prepare
    // takes the results. The pictures are kept alive until then.
    void DecodeAhead(SDL_Renderer* renderer, int rendererGeneration,
                     const std::vector<std::shared_ptr<const Texture>>& pictures);
    // Once a frame, after drawing.
    void EndFrame();
    void Clear();

    std::size_t Count() const { return entries.size(); }
    std::uint64_t UploadCount() const { return uploads; }  // full or partial uploads so far

    // Frames a copy may go unused before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 600;
    // The most the conversion buffer holds: a band of rows, not a picture.
    static constexpr std::size_t kScratchBytes = 256 * 1024;

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        int width = 0;
        int height = 0;
        FilterMode filter = FilterMode::Bilinear;
        bool opaque = false;
    };
    bool Upload(SDL_Renderer* renderer, const Texture& texture, Entry& entry);
    // The software renderer's textures are plain memory that a worker may
    // fill: a streaming texture is made and locked for the decode.
    // A texture just made for `texture`: its size, blending and filter.
    static void TakeNew(const Texture& texture, Entry& entry, int width, int height);
    bool CreateStreaming(SDL_Renderer* renderer, const Texture& texture, Entry& entry, void*& pixels, int& pitch);
    void FinishDecodedInto(const Texture& texture, Entry& entry, const std::uint8_t* pixels, int pitch, bool decoded,
                           const std::string& error);
    void SetGeneration(int rendererGeneration);
    // Makes and locks the textures of `wanted` still in their files and sets
    // their decodes going; `keep` (by the same index) holds pictures alive
    // while theirs runs. With lastHere the last waits to run on this thread.
    void Launch(SDL_Renderer* renderer, const std::vector<const Texture*>& wanted,
                const std::vector<std::shared_ptr<const Texture>>& keep, bool lastHere);
    void FinishPending();
    static bool IsSoftware(SDL_Renderer* renderer);

    struct Decode {
        std::shared_ptr<const Texture> keep;
        const Texture* texture;
        Entry* entry;
        void* pixels;
        int pitch;
        std::future<std::pair<bool, std::string>> done;
    };

    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<Decode> pending;  // decodes under way into locked textures of `entries`
    std::vector<std::uint8_t> scratch;  // converted pixels, kept to spare allocations
    int generation = -1;
    std::uint64_t frame = 0;
    std::uint64_t uploads = 0;
};

}  // namespace pawpath::platform
