// A picture the renderer can draw: shares a PixelImage, and carries a unique
// id and a version so that a backend can keep its GPU copy and refresh it only
// when the pixels changed.
#pragma once

#include <cstdint>
#include <memory>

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

    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }
    int Width() const { return image->Width(); }
    int Height() const { return image->Height(); }

    const PixelImage& GetImage() const { return *image; }
    // Hands out the pixels for writing. Counts as a change at once, so the
    // caller must finish its edits before the next frame is drawn.
    PixelImage& EditImage();
    void SetImage(std::shared_ptr<PixelImage> replacement);
    // For code that changed the shared PixelImage through its own pointer.
    void MarkChanged() { ++version; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    std::shared_ptr<PixelImage> image;
    std::uint64_t id;
    std::uint64_t version = 1;
};

}  // namespace pawpath::platform
