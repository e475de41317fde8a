// Pictures the software renderer shows at another size than their pixels,
// scaled once and kept: a plain blit of the copy costs a fraction of the
// scaled blit, which makes, stretches and frees a picture-sized surface at
// each draw, and its pixels do not depend on the clip it is drawn under.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

class ScaledCopyCache {
public:
    // `source` of `texture` scaled to width x height with the texture's own
    // filter, the very pixels SDL's software renderer would blend onto the
    // screen for a scaled copy (for nearest filtering, those of its plain
    // stretch, which its blended copy samples in another phase); nullptr when no copy is made (too large, or
    // SDL refuses one): the caller then draws it scaled. A new renderer
    // generation empties the cache (the old renderer freed its copies). `id` and `version` name the picture the
    // texture holds, so a picture edited in place is scaled afresh.
    SDL_Texture* Get(SDL_Renderer* renderer, int rendererGeneration, SDL_Texture* texture, std::uint64_t id,
                     std::uint64_t version, const SDL_Rect& source, int width, int height);
    // Once a frame, after drawing: drops copies unused for kKeepFrames frames
    // (up to kSweepFrames later)
    // (kKeepOnceFrames for a copy only one frame has used: a picture that
    // grows or shrinks frame by frame, as a burst does, wants a new size each
    // frame), then the least recently used ones while more than kMaxBytes or
    // kMaxCount copies are held.
    // Copies the frame just drawn used are kept whatever they come to: the
    // next frame most likely needs them again, and scaling them afresh each
    // frame would cost more than the memory.
    void EndFrame();
    void Clear();

    std::size_t Count() const { return entries.size(); }
    std::size_t Bytes() const { return bytes; }
    std::uint64_t MadeCount() const { return made; }  // copies scaled so far

    static constexpr std::uint64_t kKeepFrames = 180;
    static constexpr std::uint64_t kKeepOnceFrames = 30;
    static constexpr std::size_t kMaxCount = 2048;
    static constexpr std::uint64_t kSweepFrames = 8;  // ages are checked this often
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    // Larger copies are not made: a picture that big is drawn scaled. A
    // backdrop over a whole 3840x2160 screen takes 33 MB.
    static constexpr std::size_t kMaxCopyBytes = std::size_t{64} << 20;

    // A smoothed copy of a picture whose pixels can be read (a streaming
    // texture in the renderer's own format) is scaled by the game's own
    // stretch, and one this large in bands on several threads: a turn to 4K
    // scales a whole screen's backdrop at once.
    static constexpr std::size_t kThreadedPixels = std::size_t{512} * 512;
    static constexpr unsigned kMostThreads = 8;

private:
    static TexturePtr StretchHere(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                  int height);
    static TexturePtr StretchBySdl(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                   int height);

    struct Key {
        std::uint64_t id = 0;
        std::uint64_t version = 0;
        int x = 0, y = 0, w = 0, h = 0;  // the source rectangle
        int width = 0, height = 0;       // the copy's size
        int filter = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        TexturePtr texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsedFrame = 0;
        std::uint64_t framesUsed = 1;
    };
    void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator at);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t bytes = 0;
    int generation = -1;
    std::uint64_t frame = 0;
    std::uint64_t made = 0;
};

}  // namespace pawpath::platform
