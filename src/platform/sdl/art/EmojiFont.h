// The colour emoji font, opened once and asked for one picture at a time.
// Callers see only PixelImage, so the asset tool needs no SDL header.
#pragma once

#include <memory>
#include <string>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

class EmojiFont {
public:
    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // False with a readable reason in LastError() when the font is missing.
    bool Open(const std::string& path);
    // The glyph's colour bitmap at the font's own strike size (136 x 128 for
    // the Debian font); an empty image when the font has no such glyph.
    PixelImage Render(char32_t codepoint);
    const std::string& LastError() const { return lastError; }

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
    std::string lastError;
};

}  // namespace pawpath::platform
