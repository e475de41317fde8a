// Rendered texts, kept as textures and keyed by content, size, face, colour
// and layout, so a label that does not change is rasterised once. Alpha is
// left out of the key and applied at draw time: a fading text reuses its texture.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/Color.h"
#include "platform/sdl/SdlSurfaces.h"
#include "platform/ui/TextMeasure.h"

namespace pawpath::platform {

class SdlTextCache : public TextMeasure {
public:
    // A text as drawn: the box the font lays it out in (width x height, the
    // wrap width wide when it wraps), and where in that box the texture
    // stands. The texture holds only the part with ink: a wrapped level
    // number was otherwise a texture four times its ink, mostly clear.
    struct Rendered {
        SDL_Texture* texture = nullptr;  // nullptr when the text leaves no ink at all
        int width = 0;
        int height = 0;
        SDL_Rect ink{0, 0, 0, 0};
    };
    enum class Align { Left, Center, Right };

    // The bold face is looked for beside the regular one, as "<name>-Bold.ttf".
    explicit SdlTextCache(std::string fontPath);
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // False when the font cannot be opened; texts are then not drawn.
    bool IsUsable() const { return usable; }
    const std::string& GetFontPath() const { return fontPath; }
    const std::string& GetBoldFontPath() const { return boldFontPath; }

    // The text drawn in `color` (alpha ignored) at `pixelSize`, broken at
    // `wrapWidth` pixels (0: only at line breaks) with its lines aligned by
    // `align`, in the bold face when `bold` (the regular one when the bold
    // file cannot be opened). nullptr for empty text or when rendering fails.
    const Rendered* Get(SDL_Renderer* renderer, int rendererGeneration, std::string_view text, int pixelSize,
                        Color color, int wrapWidth, Align align, bool bold = false);
    // The size the text needs on one line, in the face Get would draw it in.
    Vector2 Measure(std::string_view text, int pixelSize, bool bold) override;
    // Once a frame, after drawing.
    void EndFrame();
    void Clear();

    std::size_t Count() const { return entries.size(); }
    std::uint64_t RenderCount() const { return renders; }

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    struct KeyView {
        std::string_view text;
        int size;
        std::uint32_t rgb;
        int wrap;
        int align;
        bool bold;
    };
    struct Key {
        std::string text;
        int size;
        std::uint32_t rgb;
        int wrap;
        int align;
        bool bold;
    };
    // Lookups by view find an entry without copying the text.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size, k.rgb, k.wrap, k.align, k.bold}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.size, k.rgb, k.wrap, k.align, k.bold}; }
        static const KeyView& View(const KeyView& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const KeyView& x = View(a);
            const KeyView& y = View(b);
            return x.size == y.size && x.rgb == y.rgb && x.wrap == y.wrap && x.align == y.align && x.bold == y.bold &&
                   x.text == y.text;
        }
    };
    struct Entry {
        TexturePtr texture;
        Rendered rendered;
        std::uint64_t lastUsedFrame = 0;
    };
    TTF_Font* FontFor(int pixelSize, bool bold);

    std::string fontPath;
    std::string boldFontPath;
    bool boldMissing = false;
    bool usable = false;
    bool ownsTtf = false;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size it is set to now
    };
    Face regularFace;
    Face boldFace;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries;
    int generation = -1;
    std::uint64_t frame = 0;
    std::uint64_t renders = 0;
};

}  // namespace pawpath::platform
