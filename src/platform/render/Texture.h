// A picture the renderer can draw: shares a PixelImage, and carries a unique
// id and a version so that a backend can keep its GPU copy and refresh it only
// when the pixels changed. A texture made from a PNG file keeps only the
// file's name (or, made from bytes, the bytes) until its pixels are wanted.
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
#include "platform/render/PngCodec.h"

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
    // The same checks on `bytes`, the file at `path` as just read, but only
    // the path is kept: the file is read again each time its pixels are
    // decoded, which for the art is once, when it is first drawn.
    static std::shared_ptr<Texture> FromPngFile(std::string path, std::span<const std::uint8_t> bytes,
                                                std::string* error = nullptr);

    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }
    int Width() const { return image ? image->Width() : pngWidth; }
    int Height() const { return image ? image->Height() : pngHeight; }

    // Decodes the file on first use. A file that passed its checks but still
    // does not decode, or has gone or changed since, gives a clear picture
    // of the declared size, with a line in the log.
    const PixelImage& GetImage() const;
    // True while only the file is held and no decode is under way: the
    // pixels can then go straight into a renderer's memory.
    bool CanDecodeInto() const { return !image && HasFile() && !ahead.valid(); }
    // Decodes the file into `pixels` (rows `pitch` bytes apart, this
    // texture's size) without keeping a copy. False with the reason in
    // `error` when the file has gone or does not decode; the rows are then
    // cleared, so that nothing is drawn rather than half a picture. Safe on
    // a worker thread as long as nothing else uses this texture meanwhile.
    bool DecodeInto(std::uint8_t* pixels, int pitch, PngCodec::ByteOrder order, std::string* error) const;
    // Where the pixels of a decoded file are reported as lost; the standard
    // error stream until the program gives its own log. Empty: the default.
    static void SetProblemLog(std::function<void(const std::string&)> log);
    static void LogProblem(const std::string& line);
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
    Texture(std::vector<std::uint8_t> png, std::string path, int width, int height);

    struct Decoded {
        std::optional<PixelImage> image;
        std::string error;
    };
    bool HasFile() const { return !png.empty() || !pngPath.empty(); }
    Decoded DecodeFile() const;
    // What to call the file in a log line.
    std::string FileName() const;
    void DropFile();

    mutable std::shared_ptr<PixelImage> image;  // null while only the file is held
    std::vector<std::uint8_t> png;              // the file, when it was given as bytes
    std::string pngPath;                        // the file, when it is read again to decode
    // A decode under way on a worker thread; it reads `png` or `pngPath`,
    // which are left alone until the result is taken. Declared after them:
    // it goes first, waiting for the worker, while they are still there.
    mutable std::future<Decoded> ahead;
    int pngWidth = 0;
    int pngHeight = 0;
    mutable int decodes = 0;
    std::uint64_t id;
    std::uint64_t version = 1;
};

}  // namespace pawpath::platform
