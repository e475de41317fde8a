// PNG bytes to and from PixelImage through libpng, for every backend and the
// asset generator alike: one codec, no SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

class PngCodec {
public:
    // How the rows are stored. Filters that predict each row from the one
    // above suit photographs; the game's flat, partly clear art compresses
    // as well without, and then decodes in about half the time, which the
    // first frame waits for.
    enum class Filtering { Adaptive, None };
    // Compressed RGBA; empty for an empty image or when libpng refuses.
    static std::vector<std::uint8_t> Encode(const PixelImage& image, std::string* error = nullptr,
                                            Filtering filtering = Filtering::Adaptive);
    // Any PNG libpng reads, as RGBA. Nothing for a damaged file or one whose
    // size is past what the game could ever load, with the reason in `error`.
    static std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // The byte order of a pixel in memory: a renderer's own layout, so that
    // a picture can be decoded straight into the renderer's copy of it.
    enum class ByteOrder { Rgba, Bgra, Argb };
    // Decodes a file that must measure `width` x `height` into `pixels`,
    // rows `pitch` bytes apart, with no picture of its own in between.
    // False, with the reason in `error`, for a damaged file or one of another
    // size; the rows may then be half written.
    static bool DecodeInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* pixels, int pitch,
                           ByteOrder order, std::string* error = nullptr);

    // The size a PNG declares, after checking that every chunk is whole and
    // its checksum right through to the end marker: a truncated or damaged
    // file is refused here without decoding a single pixel.
    struct Header {
        int width = 0;
        int height = 0;
    };
    static std::optional<Header> Inspect(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // Whole files: read and decoded, or encoded and written atomically (the
    // old file stays whole until the new one is complete).
    static std::optional<PixelImage> ReadFile(const std::string& path, std::string* error = nullptr);
    static bool WriteFile(const PixelImage& image, const std::string& path, std::string* error = nullptr,
                          Filtering filtering = Filtering::Adaptive);

    // Pictures decoded so far in this process, counted at each Decode: a
    // steady frame should add none, so tests and benchmarks read it.
    static std::uint64_t DecodeCount();

    // Either side longer than this is refused before any pixel is allocated.
    static constexpr std::uint32_t kMaxSide = 16384;
};

}  // namespace pawpath::platform
