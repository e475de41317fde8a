#include "scene/assets/GameAssetLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/system/AudioService.h"
#include "platform/system/FileBytes.h"
#include "platform/system/ImageService.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasScaler.h"
#include "scene/assets/UiCatalogue.h"
#include "scene/interface/GameInterface.h"

namespace pawpath {

using platform::Color;
using platform::PixelImage;
using platform::PixelRect;
using platform::Sprite;
using platform::Texture;
using platform::Vector2;

namespace {

// Any reason a file's bytes cannot be had: missing, a folder, unreadable.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string& error) {
    std::string why;
    std::optional<std::vector<std::uint8_t>> bytes = platform::FileBytes::Read(path, why);
    if (!bytes) error = "cannot read " + path + ": " + why;
    return bytes;
}

std::optional<nlohmann::json> ReadJson(const std::string& path, std::string& error) {
    const auto bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + " is not a JSON object";
        return std::nullopt;
    }
    return doc;
}

// The file is checked whole now but only its name is kept: the pixels are
// read from it again when the picture is first drawn.
std::shared_ptr<Texture> ReadTexture(const platform::ImageService&, const std::string& path, std::string& error) {
    const auto bytes = ReadBytes(path, error);
    if (!bytes) return nullptr;
    std::string why;
    std::shared_ptr<Texture> texture = Texture::FromPngFile(path, *bytes, &why);
    if (!texture) error = path + " is not a PNG picture that can be read (" + why + ")";
    return texture;
}

// A field of the wrong type throws here, and Load turns that into stand-ins.
PixelRect RectOf(const nlohmann::json& j) {
    return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("w", 0.0f), j.value("h", 0.0f)};
}

// A rectangle that is empty or reaches past its sheet would show a blank or
// torn card; such a sheet is refused as a whole.
bool FitsSheet(const PixelRect& r, const Texture& sheet) {
    return r.width >= 1 && r.height >= 1 && r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(sheet.Width()) &&
           r.y + r.height <= static_cast<float>(sheet.Height());
}

std::string Describe(const PixelRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%gx%g at %g,%g", r.width, r.height, r.x, r.y);
    return text;
}

// A stand-in's colour, told from the piece's name so that a screen made of
// stand-ins still shows which button is which.
Color StandInColour(std::string_view name) {
    struct Hint {
        std::string_view word;
        Color colour;
    };
    static constexpr Hint kHints[] = {
        {"disabled", {0.7f, 0.73f, 0.76f, 1.0f}}, {"locked", {0.56f, 0.61f, 0.66f, 1.0f}},
        {"green", {0.26f, 0.76f, 0.23f, 1.0f}},   {"orange", {1.0f, 0.61f, 0.12f, 1.0f}},
        {"current", {1.0f, 0.61f, 0.12f, 1.0f}},  {"blue", {0.18f, 0.61f, 0.92f, 1.0f}},
        {"open", {0.18f, 0.65f, 0.9f, 1.0f}},     {"red", {0.93f, 0.29f, 0.29f, 1.0f}},
        {"badge", {0.94f, 0.24f, 0.24f, 1.0f}},   {"purple", {0.6f, 0.38f, 0.91f, 1.0f}},
        {"grey", {0.6f, 0.65f, 0.7f, 1.0f}},      {"ribbon", {0.94f, 0.34f, 0.48f, 1.0f}},
        {"panel", {1.0f, 0.96f, 0.88f, 1.0f}},    {"plate", {0.06f, 0.21f, 0.31f, 0.72f}},
        {"timer_fill", {0.36f, 0.82f, 0.29f, 1.0f}}, {"timer", {0.11f, 0.23f, 0.35f, 1.0f}},
        {"star_empty", {0.5f, 0.58f, 0.66f, 1.0f}}, {"star", {1.0f, 0.78f, 0.12f, 1.0f}},
        {"hint", {0.18f, 0.9f, 0.69f, 1.0f}},     {"focus", {1.0f, 0.89f, 0.36f, 1.0f}},
    };
    if (name.starts_with("icon_")) return Color::White();
    for (const Hint& h : kHints) {
        if (name.find(h.word) != std::string_view::npos) return h.colour;
    }
    return {1.0f, 0.6f, 0.1f, 1.0f};
}

// A plain rectangle of the piece's size, border and face centre; rings and
// markers are outlines, as a filled one would hide what it surrounds, and
// icons leave a margin, as the drawn ones do.
GameAssets::UiPiece UiStandIn(const UiPieceSpec& spec, int scale) {
    const int w = spec.width * scale, h = spec.height * scale;
    PixelImage image(w, h);
    const Color colour = StandInColour(spec.name);
    const bool outline = spec.name.find("ring") != std::string::npos || spec.name.ends_with("_marker");
    const int margin = spec.name.starts_with("icon_") ? 12 * scale : 0;
    const int edge = 4 * scale;
    for (int y = margin; y < h - margin; ++y) {
        for (int x = margin; x < w - margin; ++x) {
            const bool onEdge = x < edge || y < edge || x >= w - edge || y >= h - edge;
            if (!outline || onEdge) image.SetPixel(x, y, colour);
        }
    }
    GameAssets::UiPiece piece;
    const PixelRect rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    piece.sprite = Sprite(std::make_shared<Texture>(std::move(image)), rect, {0.5f, 0.5f},
                          GameAssetLoader::kPixelsPerUnit * static_cast<float>(scale));
    const auto& b = spec.border;
    piece.sprite.border = {static_cast<float>(b[0] * scale), static_cast<float>(b[1] * scale),
                           static_cast<float>(b[2] * scale), static_cast<float>(b[3] * scale)};
    piece.faceCentre = {static_cast<float>(spec.faceX * scale), static_cast<float>(spec.faceY * scale)};
    return piece;
}

std::map<std::string, GameAssets::UiPiece, std::less<>> MakeUiStandIns(int scale) {
    std::map<std::string, GameAssets::UiPiece, std::less<>> pieces;
    for (const UiPieceSpec& spec : UiCatalogue::All()) pieces.emplace(spec.name, UiStandIn(spec, scale));
    return pieces;
}

// The pivot, as a fraction of `rect` counted from its bottom-left, that puts
// the point (x, y) of the rect's own pixels (y down) on the object's position.
Vector2 PivotAt(const PixelRect& rect, float x, float y) { return {x / rect.width, 1.0f - y / rect.height}; }

// Where a card's face centre lies inside the card, in card pixels.
Vector2 FaceCentre(const PixelRect& face) { return {face.x + face.width * 0.5f, face.y + face.height * 0.5f}; }

// The interface sheet as read once for both the board's markers and the
// interface pieces.
struct UiSheet {
    std::string json;
    std::string png;
    nlohmann::json doc;
    std::shared_ptr<Texture> texture;
    float scale = 1.0f;
    // The further pages by the file name their pieces give as "image"; null
    // for one that cannot be read, whose pieces are then stand-ins.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> pages;
    std::map<std::string, std::string, std::less<>> pageErrors;
};

// A page's file name as a piece gives it: a plain name beside the sheet.
bool IsPlainFileName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file.find("..") == std::string::npos;
}

// The picture a piece of the sheet lies in: the sheet's own, or the page its
// entry names. Null, with `why`, when that page cannot be used.
const std::shared_ptr<Texture>* PageOf(const UiSheet& ui, const nlohmann::json& entry, std::string& why) {
    if (!entry.is_object() || !entry.contains("image")) return &ui.texture;
    const nlohmann::json& image = entry["image"];
    const std::string file = image.is_string() ? image.get<std::string>() : std::string();
    if (!IsPlainFileName(file)) {
        why = "names a page that is not a file beside the sheet";
        return nullptr;
    }
    const auto it = ui.pages.find(file);
    if (it == ui.pages.end() || !it->second) {
        const auto error = ui.pageErrors.find(file);
        why = "is on a page that cannot be read (" + (error != ui.pageErrors.end() ? error->second : file) + ")";
        return nullptr;
    }
    return &it->second;
}

// Throws nlohmann's exceptions for a field of the wrong type.
std::optional<UiSheet> ReadUiSheet(const platform::ImageService& images, const std::string& folder,
                                   const std::string& suffix, std::string& error) {
    UiSheet ui;
    ui.json = folder + "/ui" + suffix + ".json";
    std::optional<nlohmann::json> doc = ReadJson(ui.json, error);
    if (!doc) return std::nullopt;
    ui.doc = std::move(*doc);
    if (!ui.doc.contains("sprites") || !ui.doc["sprites"].is_object()) {
        error = ui.json + " has no \"sprites\" table";
        return std::nullopt;
    }
    ui.png = folder + "/" + ui.doc.value("image", "ui" + suffix + ".png");
    ui.texture = ReadTexture(images, ui.png, error);
    if (!ui.texture) return std::nullopt;
    // Each page is checked now, as the sheet is; its pixels too are read only
    // when one of its pieces is first drawn.
    for (const auto& [name, entry] : ui.doc["sprites"].items()) {
        if (!entry.is_object() || !entry.contains("image") || !entry["image"].is_string()) continue;
        const std::string file = entry["image"].get<std::string>();
        if (!IsPlainFileName(file) || ui.pages.contains(file)) continue;
        std::string pageError;
        ui.pages[file] = ReadTexture(images, folder + "/" + file, pageError);
        if (!ui.pages[file]) ui.pageErrors[file] = pageError;
    }
    ui.scale = ui.doc.value("scale", 1.0f);
    if (!(ui.scale > 0.0f)) {
        error = ui.json + ": \"scale\" must be above 0";
        return std::nullopt;
    }
    return ui;
}

// The tile sheet's part: the pictures, the blank card and its face, and the
// sheet's scale and face centre, which the markers follow.
bool LoadTiles(const platform::ImageService& images, const std::string& folder, const std::string& suffix,
               GameAssets& assets, std::string& reading, std::string& error, float& tilesScale, Vector2& centre) {
    const std::string tilesJson = folder + "/tiles" + suffix + ".json";
    reading = tilesJson;
    const std::optional<nlohmann::json> tiles = ReadJson(tilesJson, error);
    if (!tiles) return false;
    for (const char* field : {"tiles", "face", "picture", "blank"}) {
        if (!tiles->contains(field)) {
            error = tilesJson + " has no \"" + field + "\"";
            return false;
        }
    }
    if (!(*tiles)["tiles"].is_array()) {
        error = tilesJson + ": \"tiles\" is not a list";
        return false;
    }
    const std::string tilesPng = folder + "/" + tiles->value("image", "tiles" + suffix + ".png");
    const std::shared_ptr<Texture> tileSheet = ReadTexture(images, tilesPng, error);
    if (!tileSheet) return false;
    tilesScale = tiles->value("scale", 1.0f);
    if (!(tilesScale > 0.0f)) {
        error = tilesJson + ": \"scale\" must be above 0";
        return false;
    }
    const float tilePpu = GameAssetLoader::kPixelsPerUnit * tilesScale;
    const PixelRect face = RectOf((*tiles)["face"]);
    const PixelRect blank = RectOf((*tiles)["blank"]);
    centre = FaceCentre(face);
    const PixelRect picture = RectOf((*tiles)["picture"]);
    const auto refuse = [&](const std::string& what, const PixelRect& r) {
        error = tilesJson + ": " + what + " (" + Describe(r) + ") does not fit the " +
                std::to_string(tileSheet->Width()) + "x" + std::to_string(tileSheet->Height()) + " sheet " + tilesPng;
        return false;
    };
    if (!FitsSheet(blank, *tileSheet)) return refuse("the blank card", blank);
    if (picture.width < 1 || picture.height < 1 || face.width < 1 || face.height < 1) {
        error = tilesJson + ": the face or the picture box is empty";
        return false;
    }
    for (const nlohmann::json& tile : (*tiles)["tiles"]) {
        const PixelRect card = RectOf(tile);
        // Only the animal's box is cut: its patch of face matches the card
        // drawn beneath, and the box stays inside the face when turned a
        // quarter for portrait.
        const PixelRect box{card.x + picture.x, card.y + picture.y, picture.width, picture.height};
        const std::string which = "tile " + std::to_string(assets.tileIcons.size());
        if (!FitsSheet(card, *tileSheet)) return refuse(which, card);
        if (!FitsSheet(box, *tileSheet)) return refuse("the picture of " + which, box);
        assets.tileIcons.emplace_back(tileSheet, box, PivotAt(picture, centre.x - picture.x, centre.y - picture.y),
                                      tilePpu);
    }
    if (assets.tileIcons.size() < static_cast<std::size_t>(GameAssets::kTileKinds)) {
        error = tilesJson + " has " + std::to_string(assets.tileIcons.size()) + " tiles, fewer than 60";
        return false;
    }
    assets.card = Sprite(tileSheet, blank, PivotAt(blank, centre.x, centre.y), tilePpu);
    assets.cardFace = face;
    return true;
}

// The three markers from the interface sheet, each pivoted on the card's
// face centre so it lands on the tile it marks.
bool LoadMarkers(const UiSheet& ui, float tilesScale, Vector2 centre, GameAssets& assets, std::string& error) {
    const std::string& uiJson = ui.json;
    const std::string& uiPng = ui.png;
    const float uiScale = ui.scale;
    const float uiPpu = GameAssetLoader::kPixelsPerUnit * uiScale;
    // The two sheets may come at different scales: the card's face centre in
    // marker pixels follows the marker sheet's scale.
    const float toUi = uiScale / tilesScale;
    const auto marker = [&](const char* name, Sprite& into) {
        const nlohmann::json& sprites = ui.doc["sprites"];
        if (!sprites.contains(name)) {
            error = uiJson + " has no " + name;
            return false;
        }
        const nlohmann::json& entry = sprites[name];
        std::string why;
        const std::shared_ptr<Texture>* page = PageOf(ui, entry, why);
        if (page == nullptr) {
            error = uiJson + ": " + name + " " + why;
            return false;
        }
        const std::shared_ptr<Texture>& uiSheet = *page;
        const PixelRect rect = RectOf(entry);
        if (!FitsSheet(rect, *uiSheet)) {
            error = uiJson + ": " + name + " (" + Describe(rect) + ") does not fit the " +
                    std::to_string(uiSheet->Width()) + "x" + std::to_string(uiSheet->Height()) + " sheet " +
                    entry.value("image", uiPng);
            return false;
        }
        const nlohmann::json offset = entry.value("cardOffset", nlohmann::json::object());
        const float x = offset.value("x", 0.0f) + centre.x * toUi;
        const float y = offset.value("y", 0.0f) + centre.y * toUi;
        into = Sprite(uiSheet, rect, PivotAt(rect, x, y), uiPpu);
        return true;
    };
    return marker("select_marker", assets.selectMarker) && marker("hint_marker", assets.hintMarker) &&
           marker("cursor_marker", assets.cursorMarker);
}

// The board's art: the tile sheet cut into its cards and pictures, and the
// two markers from the interface sheet. False, with `error`, when any of it
// cannot be used; the caller then replaces all of it, so the board never
// mixes two styles of card.
// `reading` names the description file being read, for a field of the wrong
// type that nlohmann reports by throwing.
bool LoadArt(const platform::ImageService& images, const std::string& folder, const std::string& suffix,
             const std::optional<UiSheet>& ui, const std::string& uiError, GameAssets& assets, std::string& reading,
             std::string& error) {
    float tilesScale = 1.0f;
    Vector2 centre;
    if (!LoadTiles(images, folder, suffix, assets, reading, error, tilesScale, centre)) return false;
    if (!ui) {
        error = uiError;
        return false;
    }
    reading = ui->json;
    return LoadMarkers(*ui, tilesScale, centre, assets, error);
}

// A piece of the interface sheet with its border and face centre checked:
// a border that leaves nothing to stretch or a face off the piece is as
// unusable as a rectangle off the sheet. Throws for a field of the wrong type.
std::optional<GameAssets::UiPiece> ReadPiece(const UiSheet& ui, const nlohmann::json& entry, std::string& why) {
    if (!entry.is_object()) {
        why = "is not an object";
        return std::nullopt;
    }
    const std::shared_ptr<Texture>* page = PageOf(ui, entry, why);
    if (page == nullptr) return std::nullopt;
    const PixelRect rect = RectOf(entry);
    if (!FitsSheet(rect, **page)) {
        why = "(" + Describe(rect) + ") does not fit the " + std::to_string((*page)->Width()) + "x" +
              std::to_string((*page)->Height()) + " sheet";
        return std::nullopt;
    }
    GameAssets::UiPiece piece;
    piece.sprite = Sprite(*page, rect, {0.5f, 0.5f}, GameAssetLoader::kPixelsPerUnit * ui.scale);
    if (entry.contains("border")) {
        const nlohmann::json& b = entry["border"];
        if (!b.is_array() || b.size() != 4) {
            why = "has a border that is not four numbers";
            return std::nullopt;
        }
        const platform::Vector4 border{b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z >= rect.width ||
            border.y + border.w >= rect.height) {
            why = "has a border that leaves nothing of its " + Describe(rect) + " to stretch";
            return std::nullopt;
        }
        piece.sprite.border = border;
    }
    piece.faceCentre = {rect.width * 0.5f, rect.height * 0.5f};
    if (entry.contains("faceCentre")) {
        const nlohmann::json& f = entry["faceCentre"];
        piece.faceCentre = {f.at("x").get<float>(), f.at("y").get<float>()};
        if (piece.faceCentre.x < 0 || piece.faceCentre.y < 0 || piece.faceCentre.x > rect.width ||
            piece.faceCentre.y > rect.height) {
            why = "has its face centre off the piece";
            return std::nullopt;
        }
    }
    return piece;
}

// Each piece on its own: one damaged entry costs only that piece, which is
// drawn as its stand-in.
void LoadInterface(const UiSheet& ui, GameAssets& assets, std::vector<std::string>& problems) {
    const nlohmann::json& sprites = ui.doc["sprites"];
    const int scale = std::max(1, static_cast<int>(std::lround(ui.scale)));
    assets.ui.clear();
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        std::string why;
        std::optional<GameAssets::UiPiece> piece;
        if (!sprites.contains(spec.name)) {
            why = "is missing";
        } else {
            try {
                piece = ReadPiece(ui, sprites[spec.name], why);
            } catch (const nlohmann::json::exception& e) {
                why = std::string("has a field of the wrong type (") + e.what() + ")";
            }
        }
        if (!piece) {
            problems.push_back(ui.json + ": " + spec.name + " " + why + "; it is drawn as a plain stand-in");
            piece = UiStandIn(spec, scale);
        }
        assets.ui.emplace(spec.name, std::move(*piece));
    }
}

// The ads' animals, each from the picture file its entry names: an ad shows
// one at a time, so only that one is ever decoded. An entry whose file is
// missing or damaged, or whose name reaches out of the folder, is left out.
std::vector<Sprite> ReadAdPictures(const platform::ImageService& images, const std::string& folder) {
    std::vector<Sprite> pictures;
    std::string error;
    try {
        const std::optional<nlohmann::json> doc = ReadJson(folder + "/ad_animals.json", error);
        if (!doc || !doc->contains("sprites")) return pictures;
        for (const auto& [name, entry] : (*doc)["sprites"].items()) {
            if (!entry.is_object() || !entry.contains("image") || !entry["image"].is_string()) continue;
            const std::string file = entry["image"].get<std::string>();
            if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos) continue;
            const std::shared_ptr<Texture> picture = ReadTexture(images, folder + "/" + file, error);
            if (!picture) continue;
            const PixelRect r = RectOf(entry);
            if (FitsSheet(r, *picture)) pictures.emplace_back(picture, r, Vector2{0.5f, 0.5f}, GameAssetLoader::kPixelsPerUnit);
        }
    } catch (const nlohmann::json::exception&) {
        pictures.clear();
    }
    return pictures;
}

// True when `dense` describes the sheet of `base` drawn `k` times larger:
// every number of its rectangles, borders and face centres k times the
// base's, so that a piece's rectangle times k finds the same piece there.
bool SameLayoutScaled(const nlohmann::json& base, const nlohmann::json& dense, float k) {
    if (base.is_number()) return dense.is_number() && std::fabs(dense.get<float>() - base.get<float>() * k) < 0.01f;
    if (base.is_array()) {
        if (!dense.is_array() || dense.size() != base.size()) return false;
        for (std::size_t i = 0; i < base.size(); ++i) {
            if (!SameLayoutScaled(base[i], dense[i], k)) return false;
        }
        return true;
    }
    if (!base.is_object()) return true;  // names, codepoints and file names need not match
    for (const auto& [key, value] : base.items()) {
        if (key == "scale" || key == "kind") continue;
        if (!dense.contains(key) || !SameLayoutScaled(value, dense[key], k)) return false;
    }
    return true;
}

// A denser copy of a sheet that is read only when first drawn.
struct DenserFile {
    std::string png;
    float step;         // its scale over the copy before it in the chain
    int width, height;  // what its picture must measure
};

// Makes copy `i` of the chain, with the way to the next one hung on it. A
// file that went missing or bad since the start is logged and left out.
std::function<std::shared_ptr<Texture>()> DenserChain(std::vector<DenserFile> files, std::size_t i) {
    return [files = std::move(files), i]() -> std::shared_ptr<Texture> {
        const DenserFile& file = files[i];
        std::string why;
        std::shared_ptr<Texture> texture;
        if (const auto bytes = platform::FileBytes::Read(file.png, why)) texture = Texture::FromPngFile(file.png, *bytes, &why);
        if (texture && (texture->Width() != file.width || texture->Height() != file.height)) {
            why = "it is " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + ", not " +
                  std::to_string(file.width) + "x" + std::to_string(file.height);
            texture = nullptr;
        }
        if (!texture) {
            std::fprintf(stderr, "assets: %s cannot be used (%s); large pictures are drawn from a smaller copy\n",
                         file.png.c_str(), why.c_str());
            return nullptr;
        }
        if (i + 1 < files.size()) {
            texture->denserScale = files[i + 1].step;
            texture->makeDenser = DenserChain(files, i + 1);
        }
        return texture;
    };
}

// Hangs the sheet's denser copies on it, densest last (`stem`@2x, @3x, as
// `scales` lists them), for the renderer to draw from where a picture is
// shown large; their pictures are read the first time one is drawn. They
// are optional: a copy that is missing is skipped, one whose layout is not
// the sheet's scaled is skipped with a line in `problems`, and the pictures
// are then drawn stretched from what there is.
// The file of `page` (a further page of the base sheet, by the name its
// pieces give; empty for the sheet's own picture) in the denser sheet `doc`
// named `name`: where the denser copy of one of the page's pieces lies.
std::optional<std::string> DenserPageFile(const nlohmann::json& baseDoc, const nlohmann::json& doc,
                                          const std::string& folder, const std::string& name, const std::string& page) {
    if (page.empty()) return name + ".png";
    const auto baseSprites = baseDoc.find("sprites");
    const auto sprites = doc.find("sprites");
    if (baseSprites == baseDoc.end() || sprites == doc.end() || !sprites->is_object()) return std::nullopt;
    for (const auto& [piece, entry] : baseSprites->items()) {
        const auto image = entry.find("image");
        if (image == entry.end() || *image != page) continue;
        const auto dense = sprites->find(piece);
        if (dense == sprites->end() || !dense->contains("image") || !(*dense)["image"].is_string()) return std::nullopt;
        const std::string file = (*dense)["image"].get<std::string>();
        if (!IsPlainFileName(file)) return std::nullopt;
        return folder + "/" + file;
    }
    return std::nullopt;
}

void LinkDenserCopies(const std::string& folder, const std::string& stem, int baseScale,
                      std::initializer_list<int> scales, const std::shared_ptr<Texture>& sheet,
                      std::vector<std::string>& problems, const std::string& page = {}) {
    if (!sheet) return;
    std::string error;
    const std::optional<nlohmann::json> baseDoc =
        ReadJson(folder + "/" + stem + (baseScale == 1 ? "" : "@" + std::to_string(baseScale) + "x") + ".json", error);
    if (!baseDoc) return;
    std::vector<DenserFile> chain;
    int lastScale = baseScale;
    for (const int scale : scales) {
        if (scale <= lastScale) continue;
        const std::string name = folder + "/" + stem + "@" + std::to_string(scale) + "x";
        if (!std::filesystem::is_regular_file(name + ".json") || !std::filesystem::is_regular_file(name + ".png")) continue;
        const float k = static_cast<float>(scale) / static_cast<float>(baseScale);
        const std::optional<nlohmann::json> doc = ReadJson(name + ".json", error);
        if (!doc || !SameLayoutScaled(*baseDoc, *doc, k)) {
            if (doc) error = name + ".json is not " + stem + " drawn " + std::to_string(scale) + " times";
            problems.push_back(error + "; large pictures are drawn from a smaller copy");
            continue;
        }
        const std::optional<std::string> png = DenserPageFile(*baseDoc, *doc, folder, name, page);
        if (!png || !std::filesystem::is_regular_file(*png)) continue;
        chain.push_back({*png, static_cast<float>(scale) / static_cast<float>(lastScale),
                         static_cast<int>(std::lround(sheet->Width() * k)),
                         static_cast<int>(std::lround(sheet->Height() * k))});
        lastScale = scale;
    }
    if (chain.empty()) return;
    sheet->denserScale = chain.front().step;
    sheet->makeDenser = DenserChain(std::move(chain), 0);
}

}  // namespace

GameAssets GameAssetLoader::Load(const platform::ImageService& images, platform::AudioService& audio,
                                 const std::string& folder, std::vector<std::string>& problems, bool highDensity) {
    const std::string suffix = highDensity ? "@2x" : "";
    GameAssets assets;
    std::optional<UiSheet> ui;
    std::string uiError;
    try {
        ui = ReadUiSheet(images, folder, suffix, uiError);
    } catch (const nlohmann::json::exception& e) {
        uiError = folder + "/ui" + suffix + ".json: " + e.what();
    }
    std::string error;
    std::string reading;
    bool artRead = false;
    try {
        artRead = LoadArt(images, folder, suffix, ui, uiError, assets, reading, error);
    } catch (const nlohmann::json::exception& e) {
        // A field of the wrong type: the file is as unusable as a missing one.
        error = reading + ": " + e.what();
    }
    if (!artRead) {
        problems.push_back(error + "; the board uses plain stand-in cards");
        assets = MakePlaceholders(nullptr);
    }
    if (ui) {
        LoadInterface(*ui, assets, problems);
    } else {
        problems.push_back(uiError + "; the interface uses plain stand-ins");
        // MakePlaceholders above already put them in when the board fell back.
        if (assets.ui.empty()) assets.ui = MakeUiStandIns(highDensity ? 2 : 1);
    }

    // Denser copies of the two sheets, for high-density and very large screens.
    const int baseScale = highDensity ? 2 : 1;
    if (artRead) LinkDenserCopies(folder, "tiles", baseScale, {2, 3}, assets.card.texture, problems);
    if (ui) {
        LinkDenserCopies(folder, "ui", baseScale, {2}, ui->texture, problems);
        // A denser sheet that does not match was told of above, once.
        std::vector<std::string> told;
        for (const auto& [file, page] : ui->pages) LinkDenserCopies(folder, "ui", baseScale, {2}, page, told, file);
    }

    // The backdrop only dresses the scene: without it the camera's colour shows.
    std::string backdropError;
    if (const std::shared_ptr<Texture> backdrop = ReadTexture(images, folder + "/backdrop.png", backdropError)) {
        const PixelRect whole{0, 0, static_cast<float>(backdrop->Width()), static_cast<float>(backdrop->Height())};
        assets.backdrop = Sprite(backdrop, whole, {0.5f, 0.5f}, kPixelsPerUnit);
    }

    // The ads' own animals are dressing too: without them the ads show the tile pictures.
    assets.adPictures = ReadAdPictures(images, folder);

    // Each sound on its own: one bad file silences its own kind and nothing else.
    for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
        const std::string wav = folder + "/" + GameAssets::kClipNames[k] + ".wav";
        assets.clips[k] = audio.LoadClip(wav);
        if (!assets.clips[k]) problems.push_back("cannot read " + wav + "; the " + GameAssets::kClipNames[k] + " sound is silent");
    }
    // The tick only adds to the warning the timer's colour already gives.
    assets.tickClip = audio.LoadClip(folder + "/" + GameAssets::kTickClipName + ".wav");
    return assets;
}

std::shared_ptr<const Texture> GameAssetLoader::InterfaceSheetFor(const GameAssets& assets, Vector2 screenSize) {
    // The page of the pieces the first screen shows.
    std::shared_ptr<const Texture> sheet;
    for (const auto& [name, piece] : assets.ui) {
        if (UiCatalogue::OnFirstScreen(name) && piece.sprite.texture && piece.sprite.texture->CanDecodeInto()) {
            sheet = piece.sprite.texture;
            break;
        }
    }
    platform::CanvasScaler scaler;
    scaler.referenceResolution = GameInterface::kReferenceResolution;
    scaler.matchWidthOrHeight = GameInterface::kMatchWidthOrHeight;
    const float scale = scaler.GetScaleFactor(screenSize);
    float factor = 1.0f;
    while (sheet && sheet->denserScale > 1.0f && scale > factor + 0.5f && sheet->Denser() != nullptr) {
        factor *= sheet->denserScale;
        sheet = sheet->denser;
    }
    return sheet;
}

namespace {

// Stand-in art, drawn at the generated sheets' sizes so the scene treats
// both alike: a 64 x 72 card with a 60 x 62 face, 48 x 50 pictures, 78 x 86 markers.
constexpr int kCardW = 64, kCardH = 72;
constexpr PixelRect kFace{2, 1, 60, 62};
constexpr PixelRect kPicture{8, 7, 48, 50};
constexpr int kMarkerW = 78, kMarkerH = 86, kMarkerOffset = 7;

Color Hue(float hue, float light) {
    const float h = hue * 6.0f;
    const float f = h - std::floor(h);
    const int sector = static_cast<int>(h) % 6;
    const float rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
    return {light + (1 - light) * 0.85f * rgb[sector][0], light + (1 - light) * 0.85f * rgb[sector][1],
            light + (1 - light) * 0.85f * rgb[sector][2], 1.0f};
}

// Twelve colours times five shapes: a square, a disc, a diamond, a bar
// across and a bar down.
bool InShape(int shape, float dx, float dy) {
    switch (shape) {
        case 0: return std::fabs(dx) < 16 && std::fabs(dy) < 16;
        case 1: return dx * dx + dy * dy < 18.0f * 18.0f;
        case 2: return std::fabs(dx) + std::fabs(dy) < 20;
        case 3: return std::fabs(dx) < 20 && std::fabs(dy) < 8;
        default: return std::fabs(dx) < 8 && std::fabs(dy) < 20;
    }
}

PixelImage MarkerRing(Color colour) {
    PixelImage image(kMarkerW, kMarkerH);
    for (int y = 0; y < kMarkerH; ++y) {
        for (int x = 0; x < kMarkerW; ++x) {
            const bool edge = x < 5 || y < 5 || x >= kMarkerW - 5 || y >= kMarkerH - 5;
            if (edge) image.SetPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace

GameAssets GameAssetLoader::MakePlaceholders(platform::AudioService* audio) {
    GameAssets assets;
    const Color ivory{0.98f, 0.96f, 0.9f, 1.0f};
    const Color amber{0.9f, 0.6f, 0.25f, 1.0f};

    // Row 0 of the sheet: the blank card; row 1: the 60 pictures side by side.
    PixelImage sheet(kPicture.width * GameAssets::kTileKinds, kCardH + static_cast<int>(kPicture.height));
    for (int y = 0; y < kCardH - 2; ++y) {
        for (int x = 1; x < kCardW - 1; ++x) {
            const bool onFace = kFace.Contains(static_cast<float>(x), static_cast<float>(y));
            sheet.SetPixel(x, y, onFace ? ivory : amber);
        }
    }
    const int pw = static_cast<int>(kPicture.width), ph = static_cast<int>(kPicture.height);
    for (int k = 0; k < GameAssets::kTileKinds; ++k) {
        const Color colour = Hue(static_cast<float>(k % 12) / 12.0f, 0.1f);
        for (int y = 0; y < ph; ++y) {
            for (int x = 0; x < pw; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - pw * 0.5f, dy = static_cast<float>(y) + 0.5f - ph * 0.5f;
                sheet.SetPixel(k * pw + x, kCardH + y, InShape(k / 12, dx, dy) ? colour : ivory);
            }
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(sheet));
    const Vector2 centre = FaceCentre(kFace);
    const PixelRect cardRect{0, 0, kCardW, kCardH};
    assets.card = Sprite(texture, cardRect, PivotAt(cardRect, centre.x, centre.y), kPixelsPerUnit);
    assets.cardFace = kFace;
    for (int k = 0; k < GameAssets::kTileKinds; ++k) {
        const PixelRect box{static_cast<float>(k * pw), static_cast<float>(kCardH), kPicture.width, kPicture.height};
        assets.tileIcons.emplace_back(texture, box, PivotAt(kPicture, centre.x - kPicture.x, centre.y - kPicture.y),
                                      kPixelsPerUnit);
    }

    const PixelRect markerRect{0, 0, kMarkerW, kMarkerH};
    const Vector2 markerPivot = PivotAt(markerRect, kMarkerOffset + centre.x, kMarkerOffset + centre.y);
    assets.selectMarker = Sprite(std::make_shared<Texture>(MarkerRing(Color::FromBytes(255, 154, 26))), markerRect,
                                 markerPivot, kPixelsPerUnit);
    assets.hintMarker = Sprite(std::make_shared<Texture>(MarkerRing(Color::FromBytes(46, 230, 176))), markerRect,
                               markerPivot, kPixelsPerUnit);
    assets.cursorMarker = Sprite(std::make_shared<Texture>(MarkerRing(Color::FromBytes(255, 240, 138))), markerRect,
                                 markerPivot, kPixelsPerUnit);
    assets.ui = MakeUiStandIns(1);

    if (audio) {
        for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
            assets.clips[k] = audio->RegisterClip(GameAssets::kClipNames[k], 0.3);
        }
        assets.tickClip = audio->RegisterClip(GameAssets::kTickClipName, 0.07);
    }
    return assets;
}

}  // namespace pawpath
