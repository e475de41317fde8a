// A picture the renderer can draw: shares a PixelImage, and carries a unique
// id and a version so that a backend can keep its GPU copy and refresh it only
// when the pixels changed. A texture made from a PNG file keeps only the
// file's bytes until its pixels are first wanted.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

enum class FilterMode { Point, Bilinear };
// Repeat lets texture coordinates outside [0, 1] tile the picture (a backdrop
// strip wider than one picture); Clamp stretches the edge pixels.
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    explicit Texture(std::shared_ptr<PixelImage> image);
    explicit Texture(PixelImage image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The size comes from the file's header, and the whole file is checked
    // (every chunk whole, every checksum right) before anything is kept, so a
    // damaged file is refused here, with the reason in `error`. A headless
    // run that never draws then never holds the decoded pixels.
    static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }
    int Width() const { return image ? image->Width() : pngWidth; }
    int Height() const { return image ? image->Height() : pngHeight; }

    // Decodes the file on first use. A file that passed its checks but still
    // does not decode gives a clear picture of the declared size.
    const PixelImage& GetImage() const;
    // Starts decoding the file on a worker thread, so that pictures wanted
    // together decode side by side; GetImage then takes the result, waiting
    // for it if need be. Nothing happens when the pixels are there already.
    void DecodeAhead() const;
    // Hands out the pixels for writing. Counts as a change at once, so the
    // caller must finish its edits before the next frame is drawn.
    PixelImage& EditImage();
    void SetImage(std::shared_ptr<PixelImage> replacement);
    // For code that changed the shared PixelImage through its own pointer.
    void MarkChanged();

    // The renderer's side: once it holds its own copy, pixels that can be
    // decoded again from the file are let go. Pixels that were edited, and
    // pixels that game code asked for after they were let go once, stay.
    void ReleaseDecodedPixels() const;
    bool HoldsPixels() const { return image != nullptr; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // The same picture drawn with `denserScale` times the pixels, every
    // rectangle of this one scaled alike: a renderer draws from it instead
    // once a piece is shown large enough that these pixels would be
    // stretched soft. It may have a denser copy of its own. Either set, or
    // made by `makeDenser` the first time it is asked for, so a screen that
    // never needs it never reads its file; null when there is none.
    const Texture* Denser() const;
    mutable std::shared_ptr<Texture> denser;
    mutable std::function<std::shared_ptr<Texture>()> makeDenser;
    float denserScale = 1.0f;

private:
    Texture(std::vector<std::uint8_t> png, int width, int height);

    mutable std::shared_ptr<PixelImage> image;  // null while only the file is held
    std::vector<std::uint8_t> png;              // empty once the pixels are the only truth
    // A decode under way on a worker thread; it reads `png`, which is left
    // alone until the result is taken. Declared after `png`: it goes first,
    // waiting for the worker, while the bytes are still there.
    mutable std::future<std::optional<PixelImage>> ahead;
    int pngWidth = 0;
    int pngHeight = 0;
    mutable int decodes = 0;
    std::uint64_t id;
    std::uint64_t version = 1;
};

}  // namespace pawpath::platform
