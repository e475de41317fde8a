#include "scene/DemoScene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ApplicationService.h"
#include "platform/services/AudioService.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/HitBox.h"
#include "platform/ui/Image.h"
#include "platform/services/ImageService.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/services/ScreenService.h"
#include "platform/services/ScreenSize.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/render/Texture.h"

namespace pawpath {

using namespace platform;

namespace {

// The board's own proportions: a 1280 x 720 screen shows 7.2 world units
// from top to bottom, so one unit is 100 pixels and a card drawn at
// 100 pixels a unit lands on the screen at the size it was painted.
constexpr float kHalfHeight = 3.6f;
constexpr float kPixelsPerUnit = 100.0f;

// Without an application service the line is dropped, so callers need no check of their own.
void Log(Scene& scene, const std::string& line) {
    if (ApplicationService* app = scene.services.application) app->Log("demo: " + line);
}

std::optional<nlohmann::json> ReadJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    // The `false` turns parse exceptions off: malformed text comes back as a discarded value, and
    // the caller sees the same empty result as for a missing file.
    nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

std::shared_ptr<Texture> ReadTexture(Scene& scene, const std::string& path) {
    if (scene.services.images == nullptr) return nullptr;
    // Opened at the end so that tellg gives the file's size for the buffer; the seek back to 0
    // must come before the read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
    // A missing image service, an unreadable file and a picture that does not decode all end in a
    // null texture, and each caller has its own way to go on without it.
    std::optional<PixelImage> image = scene.services.images->DecodePng(bytes);
    if (!image) return nullptr;
    return std::make_shared<Texture>(std::move(*image));
}

PixelRect RectOf(const nlohmann::json& j) {
    // Fields left out of the JSON count as 0, so an entry without a size gives an empty rectangle.
    return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("w", 0.0f), j.value("h", 0.0f)};
}

// `pictures` and `names` run in parallel: entry k of both belongs to card k.
struct TileArt {
    std::vector<Sprite> pictures;
    std::vector<std::string> names;
    float pixelsPerUnit = kPixelsPerUnit;
};

// The generated tile sheet, cut into its cards.
std::optional<TileArt> LoadTiles(Scene& scene, const std::string& assetDir) {
    const std::optional<nlohmann::json> doc = ReadJson(assetDir + "/tiles.json");
    if (!doc || !doc->contains("tiles")) return std::nullopt;
    std::shared_ptr<Texture> sheet = ReadTexture(scene, assetDir + "/" + doc->value("image", std::string("tiles.png")));
    if (!sheet) return std::nullopt;
    TileArt art;
    // A sheet painted at twice the size is drawn at twice the pixels a unit.
    art.pixelsPerUnit = kPixelsPerUnit * doc->value("scale", 1.0f);
    for (const nlohmann::json& tile : (*doc)["tiles"]) {
        art.pictures.emplace_back(sheet, RectOf(tile), Vector2{0.5f, 0.5f}, art.pixelsPerUnit);
        art.names.push_back(tile.value("name", std::string("tile")));
    }
    if (art.pictures.size() < static_cast<std::size_t>(DemoScene::kTileCount)) return std::nullopt;
    return art;
}

// Stand-ins until the sheet exists: cards of 60 distinct hues.
TileArt PlaceholderTiles() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 72;
    // All cards lie side by side in one strip, card k starting at x = k * kWidth, so they can
    // share a single texture.
    PixelImage sheet(kWidth * DemoScene::kTileCount, kHeight);
    TileArt art;
    for (int k = 0; k < DemoScene::kTileCount; ++k) {
        // The hue runs from 0 up to but not including 6: its whole part picks a sector of the
        // colour wheel and `f` is the way through it. With 60 cards, k = 15 gives hue 1.5, sector
        // 1, f = 0.5 and the row {0.5, 1, 0}, which becomes the body colour (0.55, 0.85, 0.25).
        const float hue = static_cast<float>(k) / DemoScene::kTileCount * 6.0f;
        const float f = hue - std::floor(hue);
        const int sector = static_cast<int>(hue) % 6;
        const float rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
        const Color body{0.25f + 0.6f * rgb[sector][0], 0.25f + 0.6f * rgb[sector][1], 0.25f + 0.6f * rgb[sector][2], 1};
        // Two pixels on every side stay unpainted, which keeps neighbouring cards in the strip
        // apart.
        for (int y = 2; y < kHeight - 2; ++y) {
            for (int x = 2; x < kWidth - 2; ++x) {
                // Rows 2 to 61 are the face and rows 62 to 69 the card's edge. The coloured disc
                // has a radius of 22 around (32, 32), the middle of the face.
                const bool face = y < kHeight - 10;
                sheet.SetPixel(k * kWidth + x, y, face ? Color{0.96f, 0.94f, 0.88f, 1} : Color{0.7f, 0.62f, 0.5f, 1});
                const float dx = static_cast<float>(x - kWidth / 2);
                const float dy = static_cast<float>(y - (kHeight - 8) / 2);
                if (face && dx * dx + dy * dy < 22.0f * 22.0f) sheet.SetPixel(k * kWidth + x, y, body);
            }
        }
    }
    auto texture = std::make_shared<Texture>(std::move(sheet));
    for (int k = 0; k < DemoScene::kTileCount; ++k) {
        art.pictures.emplace_back(texture, PixelRect{static_cast<float>(k * kWidth), 0, kWidth, kHeight},
                                  Vector2{0.5f, 0.5f}, kPixelsPerUnit);
        art.names.push_back("placeholder " + std::to_string(k));
    }
    return art;
}

// The interface sheet's named sprites; empty when the sheet is missing.
std::map<std::string, Sprite> LoadInterfaceArt(Scene& scene, const std::string& assetDir) {
    // Each early return hands back an empty map, which makes Build fall back to plain colours and
    // default sizes.
    std::map<std::string, Sprite> sprites;
    const std::optional<nlohmann::json> doc = ReadJson(assetDir + "/ui.json");
    if (!doc || !doc->contains("sprites")) return sprites;
    std::shared_ptr<Texture> sheet = ReadTexture(scene, assetDir + "/" + doc->value("image", std::string("ui.png")));
    if (!sheet) return sprites;
    for (const auto& [name, entry] : (*doc)["sprites"].items()) sprites[name] = Sprite(sheet, RectOf(entry));
    return sprites;
}

// A tile of the demo: a press selects it (and reports it, which is how the
// window test proves that a click reached the board).
class DemoTile : public Component {
public:
    int kind = 0;
    std::string name;
    GameObject* marker = nullptr;
    SpriteRenderer* picture = nullptr;

    // Each press flips this tile alone, so several tiles can be selected at once. The marker shows
    // the selection if the interface sheet had one; otherwise the picture itself is tinted.
    void OnPointerDown(const PointerEvent&) override {
        selected = !selected;
        if (marker != nullptr) {
            marker->SetActive(selected);
        } else if (picture != nullptr) {
            picture->color = selected ? Color{1.0f, 0.85f, 0.4f, 1.0f} : Color::White();
        }
        Log(GetScene(), "tile " + std::to_string(kind) + " (" + name + ") pressed");
    }

private:
    bool selected = false;
};

// Plays the ten sounds one after another, one per click, and shows which
// comes next on its label.
class DemoSoundButton : public Component {
public:
    // In the order of DemoScene::kSoundNames, one clip per name, because Play uses the same index
    // for both.
    std::vector<const AudioClip*> clips;
    Text* label = nullptr;

    void Awake() override {
        // Without an audio service `source` stays null, and Play then skips the sound itself.
        if (AudioService* audio = GetScene().services.audio) source = audio->CreateSource();
    }

    void Play() {
        if (clips.empty()) return;
        const AudioClip* clip = clips[next % clips.size()];
        if (source && clip != nullptr) {
            source->SetClip(clip);
            source->Play();
        }
        Log(GetScene(), std::string("playing sound ") + DemoScene::kSoundNames[next % clips.size()]);
        // Wraps after the last clip: with ten clips, 9 is followed by 0. The label is refreshed
        // afterwards so that it names the coming sound, not the one just started.
        next = (next + 1) % clips.size();
        ShowNext();
    }

    void ShowNext() {
        // The index wraps by the number of names, not of clips: Build calls this even when there
        // is no audio service and `clips` is empty, where a remainder by clips.size() would divide
        // by zero.
        if (label != nullptr) label->text = std::string("Âm thanh: ") + DemoScene::kSoundNames[next % std::size(DemoScene::kSoundNames)];
    }

private:
    std::unique_ptr<AudioSource> source;
    std::size_t next = 0;
};

// Turns the screen between landscape and portrait, as the game's rotate
// button does.
void RequestOtherOrientation(Scene& scene) {
    // This only asks for the turn. Once the screen really has a new size, DemoWatcher::Update
    // notices it and refits the view.
    ScreenService* screen = scene.services.screen;
    if (screen == nullptr) return;
    const bool portrait = IsPortraitKind(screen->GetOrientation());
    Log(scene, portrait ? "asking for landscape" : "asking for portrait");
    screen->RequestOrientation(portrait ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

// Reports the back key and the application's focus, and where the things a
// test may want to click are on screen; on a new screen size it fits the
// camera so the whole grid stays in view.
class DemoWatcher : public Component {
public:
    GameObject* firstTile = nullptr;
    RectTransform* soundButton = nullptr;
    RectTransform* rotateButton = nullptr;
    Camera* camera = nullptr;
    float gridHalfWidth = 4.0f;
    SpriteRenderer* backdrop = nullptr;
    std::shared_ptr<Texture> landscapeBackdrop;
    std::string portraitBackdropPath;  // read the first time the screen turns, not at start

    void Update() override {
        Scene& scene = GetScene();
        const Vector2 size = GetScreenSize(scene);
        // `reportedSize` starts at -1, -1, so the first update already counts as a change and does
        // the first fit and report.
        if (size != reportedSize) {
            reportedSize = size;
            // The height check keeps the aspect ratio below from dividing by zero.
            if (camera != nullptr && size.y > 0.0f) {
                // orthographicSize is half the view's height, so half the grid's width divided by
                // the aspect ratio is the least that shows every column. With a half width of 4, a
                // 1280 x 720 screen needs 2.25 and stays at 3.6, while 720 x 1280 needs about
                // 7.11. FitBackdrop reads the new value, so it has to come after this.
                camera->orthographicSize = std::max(kHalfHeight, gridHalfWidth / (size.x / size.y));
                FitBackdrop(size);
            }
            char line[64];
            std::snprintf(line, sizeof line, "screen %dx%d", static_cast<int>(size.x), static_cast<int>(size.y));
            Log(scene, line);
            // Comes after the camera is fitted, since the tile's place on screen depends on the
            // view.
            ReportPlaces(scene, size);
        }
        if (scene.GetInput().GetBackKeyDown()) {
            Log(scene, "back key pressed, leaving");
            if (ApplicationService* app = scene.services.application) app->Quit();
        }
    }

    void OnApplicationFocus(bool hasFocus) override { Log(GetScene(), hasFocus ? "focus gained" : "focus lost"); }
    void OnApplicationPause(bool paused) override { Log(GetScene(), paused ? "paused" : "resumed"); }

private:
    // The backdrop painted for the screen's shape, covering the whole view.
    void FitBackdrop(Vector2 size) {
        if (backdrop == nullptr) return;
        const bool portrait = size.y > size.x;
        if (portrait && !portraitBackdrop && !portraitBackdropPath.empty()) {
            portraitBackdrop = ReadTexture(GetScene(), portraitBackdropPath);
            // Clearing the path makes this a single attempt: if the picture cannot be read, later
            // turns do not go back to the disk and the landscape picture is used instead.
            portraitBackdropPath.clear();
        }
        std::shared_ptr<Texture> picture = portrait && portraitBackdrop ? portraitBackdrop : landscapeBackdrop;
        if (!picture) return;
        const float viewHeight = 2.0f * camera->orthographicSize;
        const float viewWidth = viewHeight * size.x / size.y;
        // The smaller ratio makes the picture cover the view in both directions, with the surplus
        // running over the edges. A 1280 x 720 picture in a view 8 wide and 14.22 high has ratios
        // 160 and 50.6; at 50.6 it is about 25.3 units wide and just high enough.
        const float pixelsPerUnit = std::min(static_cast<float>(picture->Width()) / viewWidth,
                                             static_cast<float>(picture->Height()) / viewHeight);
        backdrop->sprite = Sprite::Whole(std::move(picture), pixelsPerUnit);
    }

    void ReportPlaces(Scene& scene, Vector2 size) {
        char line[96];
        // Takes the scene's main camera, not the member of the same name, which this local hides.
        if (const Camera* camera = Camera::GetMain(scene); camera != nullptr && firstTile != nullptr) {
            const Vector2 at = camera->WorldToScreen(firstTile->transform.GetPosition(), size);
            std::snprintf(line, sizeof line, "tile 0 at %d,%d", static_cast<int>(std::lround(at.x)),
                          static_cast<int>(std::lround(at.y)));
            Log(scene, line);
        }
        const std::pair<const char*, RectTransform*> buttons[] = {{"sound button", soundButton},
                                                                   {"rotate button", rotateButton}};
        for (const auto& [what, rect] : buttons) {
            if (rect == nullptr) continue;
            const PixelRect r = rect->GetScreenRect();
            // Reports the middle of the rectangle, rounded to whole pixels, as the point to click.
            std::snprintf(line, sizeof line, "%s at %d,%d", what, static_cast<int>(std::lround(r.x + r.width / 2)),
                          static_cast<int>(std::lround(r.y + r.height / 2)));
            Log(scene, line);
        }
    }

    Vector2 reportedSize{-1, -1};
    std::shared_ptr<Texture> portraitBackdrop;
};

// Both anchors are one point and the pivot is the middle, so `position` is the offset of the
// object's centre from that point and `size` is its full size. To keep a margin from a screen
// edge, callers add half the size to it.
RectTransform& AddRect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.anchorMin = anchor;
    rt.anchorMax = anchor;
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

// `sheetScale` is the number of sheet pixels per interface unit; an invalid sprite, as when the
// sheet lacks the name, gives `fallback` unchanged.
Vector2 NativeSize(const Sprite& sprite, Vector2 fallback, float sheetScale) {
    if (!sprite.IsValid()) return fallback;
    return {sprite.rect.width / sheetScale, sprite.rect.height / sheetScale};
}

}  // namespace

void DemoScene::Build(Scene& scene, const std::string& assetDir) {
    // The world: a camera, the backdrop, the cards.
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.localPosition = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = kHalfHeight;
    camera.backgroundColor = Color::FromBytes(38, 70, 83);

    SpriteRenderer* backdrop = nullptr;
    std::shared_ptr<Texture> landscapeBackdrop = ReadTexture(scene, assetDir + "/backdrop.png");
    if (landscapeBackdrop) {
        GameObject& back = scene.CreateObject("Backdrop");
        backdrop = &back.AddComponent<SpriteRenderer>();
        // Makes the picture exactly 7.2 units high, the starting view: one 720 pixels high gets
        // 100 pixels a unit. The watcher fits it again at its first update.
        backdrop->sprite = Sprite::Whole(landscapeBackdrop, static_cast<float>(landscapeBackdrop->Height()) / (2.0f * kHalfHeight));
        backdrop->sortingOrder = -100;
    }

    std::optional<TileArt> loaded = LoadTiles(scene, assetDir);
    if (loaded) {
        Log(scene, std::to_string(kTileCount) + " tiles from " + assetDir + "/tiles.png");
    } else {
        Log(scene, "no tile sheet in " + assetDir + ", drawing stand-in tiles");
    }
    const TileArt art = loaded ? std::move(*loaded) : PlaceholderTiles();
    const std::map<std::string, Sprite> ui = LoadInterfaceArt(scene, assetDir);
    const float uiScale = 1.0f;  // the 1x interface sheet is drawn at its own size

    // The first card's size sets the spacing and the hit box of every tile, so the cards of a
    // sheet are expected to be equally large.
    const Vector2 cell = art.pictures[0].WorldSize();
    const float stepX = cell.x + 0.06f;
    const float stepY = cell.y + 0.06f;
    // Rounds up so that a part-filled last row counts: 25 tiles in 10 columns make 3 rows.
    const int rows = (kTileCount + kColumns - 1) / kColumns;
    // The centre of the top left card. The grid is centred across the view and sits 0.3 units
    // below its middle; 10 columns at a step of 0.70 start at x = -3.15.
    const Vector2 origin{-stepX * (kColumns - 1) * 0.5f, stepY * (rows - 1) * 0.5f - 0.3f};
    GameObject& board = scene.CreateObject("Board");
    GameObject* firstTile = nullptr;
    for (int k = 0; k < kTileCount; ++k) {
        const int row = k / kColumns;
        const int col = k % kColumns;
        GameObject& tile = scene.CreateObject("Tile " + std::to_string(k), &board);
        tile.transform.localPosition = {origin.x + stepX * col, origin.y - stepY * row, 0};
        auto& sr = tile.AddComponent<SpriteRenderer>();
        sr.sprite = art.pictures[static_cast<std::size_t>(k)];
        // Lower rows are nearer the player and overlap the row above.
        sr.sortingOrder = row;
        auto& box = tile.AddComponent<HitBox>();
        box.size = cell;
        auto& demoTile = tile.AddComponent<DemoTile>();
        demoTile.kind = k;
        demoTile.name = art.names[static_cast<std::size_t>(k)];
        demoTile.picture = &sr;
        if (auto it = ui.find("select_marker"); it != ui.end()) {
            GameObject& marker = scene.CreateObject("Marker", &tile);
            auto& mr = marker.AddComponent<SpriteRenderer>();
            mr.sprite = it->second;
            // Drawn at the cards' pixels per unit, so the marker keeps its proportion to the card
            // when the tile sheet has another scale.
            mr.sprite.pixelsPerUnit = art.pixelsPerUnit;
            // Above the cards of every row as long as there are no more than 50 rows, since a
            // card's order is its row.
            mr.sortingOrder = 50;
            marker.SetActive(false);
            demoTile.marker = &marker;
        }
        if (firstTile == nullptr) firstTile = &tile;
    }

    // The interface: the level line at the top, the sound button at the bottom.
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    // The interface sizes and offsets below are in units of this 1280 x 720 reference.
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;

    GameObject& plate = scene.CreateObject("Level Plate", &canvasObject);
    // `at` throws on an unknown name, so the count is checked first; the empty Sprite makes the
    // size and colour fallbacks below take effect.
    const Sprite plateSprite = ui.count("plate") != 0 ? ui.at("plate") : Sprite();
    // The plate is at least 340 wide but takes its height from the sprite: one of 200 x 80 gives
    // 340 x 80.
    const Vector2 plateSize{std::max(340.0f, NativeSize(plateSprite, {340, 64}, uiScale).x),
                            NativeSize(plateSprite, {340, 64}, uiScale).y};
    // Hangs from the middle of the top edge: half its height plus 14 down leaves a gap of 14 above
    // it.
    AddRect(plate, {0.5f, 1.0f}, {0, -plateSize.y * 0.5f - 14.0f}, plateSize);
    auto& plateImage = plate.AddComponent<Image>();
    plateImage.raycastTarget = false;
    if (plateSprite.IsValid()) {
        plateImage.sprite = plateSprite;
    } else {
        plateImage.color = Color{0.1f, 0.16f, 0.25f, 0.85f};
    }
    GameObject& levelText = scene.CreateObject("Level Text", &plate);
    levelText.AddComponent<RectTransform>().Stretch();
    auto& level = levelText.AddComponent<Text>();
    level.text = "Cấp độ 1/150";
    level.fontSize = 34;
    level.alignment = TextAnchor::MiddleCenter;
    level.color = Color::White();

    GameObject& buttonObject = scene.CreateObject("Sound Button", &canvasObject);
    const Sprite buttonSprite = ui.count("button_green") != 0 ? ui.at("button_green") : Sprite();
    const Vector2 buttonSize{std::max(300.0f, NativeSize(buttonSprite, {300, 70}, uiScale).x),
                             NativeSize(buttonSprite, {300, 70}, uiScale).y};
    // Anchored to the bottom edge, so the offset is positive here and leaves 18 units below the
    // button.
    auto& buttonRect = AddRect(buttonObject, {0.5f, 0.0f}, {0, buttonSize.y * 0.5f + 18.0f}, buttonSize);
    auto& buttonImage = buttonObject.AddComponent<Image>();
    if (buttonSprite.IsValid()) {
        buttonImage.sprite = buttonSprite;
    } else {
        buttonImage.color = Color{0.2f, 0.62f, 0.35f, 1.0f};
    }
    auto& button = buttonObject.AddComponent<Button>();
    button.targetGraphic = &buttonImage;
    GameObject& labelObject = scene.CreateObject("Label", &buttonObject);
    labelObject.AddComponent<RectTransform>().Stretch();
    auto& label = labelObject.AddComponent<Text>();
    label.fontSize = 28;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Color::White();

    auto& player = buttonObject.AddComponent<DemoSoundButton>();
    player.label = &label;
    if (AudioService* audio = scene.services.audio) {
        for (const char* name : kSoundNames) {
            const AudioClip* clip = audio->LoadClip(assetDir + "/" + name + ".wav");
            // A missing file still gets a clip, so the button walks all ten.
            if (clip == nullptr) clip = audio->RegisterClip(name, 0.5);
            // One entry is added per name, even if it is null, so that clip and name indices stay
            // in step; Play checks for null.
            player.clips.push_back(clip);
        }
    }
    player.ShowNext();
    // The listener holds a reference to the component, so `player` must live as long as the button
    // can be pressed. Both sit on the same object.
    button.AddListener([&player] { player.Play(); });

    // The rotate button, top right: a round button with its icon.
    GameObject& rotateObject = scene.CreateObject("Rotate Button", &canvasObject);
    const Sprite roundSprite = ui.count("round_blue") != 0 ? ui.at("round_blue") : Sprite();
    const Vector2 roundSize = NativeSize(roundSprite, {88, 88}, uiScale);
    // Both offsets are negative because the anchor is the top right corner: a button of 88 x 88
    // has its centre 64 units left of it and 58 below.
    auto& rotateRect = AddRect(rotateObject, {1.0f, 1.0f}, {-roundSize.x * 0.5f - 20.0f, -roundSize.y * 0.5f - 14.0f},
                               roundSize);
    auto& rotateImage = rotateObject.AddComponent<Image>();
    if (roundSprite.IsValid()) {
        rotateImage.sprite = roundSprite;
    } else {
        rotateImage.color = Color{0.2f, 0.45f, 0.8f, 1.0f};
    }
    auto& rotate = rotateObject.AddComponent<Button>();
    rotate.targetGraphic = &rotateImage;
    rotate.AddListener([&scene] { RequestOtherOrientation(scene); });
    if (auto it = ui.find("icon_rotate"); it != ui.end()) {
        GameObject& icon = scene.CreateObject("Icon", &rotateObject);
        // The round button's face sits above its rim: the icon goes on the face.
        AddRect(icon, {0.5f, 0.5f}, {0, 2}, NativeSize(it->second, {56, 56}, uiScale));
        auto& iconImage = icon.AddComponent<Image>();
        iconImage.sprite = it->second;
        // The icon lies over the button and must not take the presses meant for it.
        iconImage.raycastTarget = false;
    }

    // Made last, because it is handed the camera, the first tile and both button rectangles, which
    // have to exist by now.
    GameObject& watcherObject = scene.CreateObject("Watcher");
    auto& watcher = watcherObject.AddComponent<DemoWatcher>();
    watcher.firstTile = firstTile;
    watcher.soundButton = &buttonRect;
    watcher.rotateButton = &rotateRect;
    watcher.camera = &camera;
    // Half the width of all columns plus a margin of 0.2: 10 columns at 0.70 give 3.7. Update
    // keeps at least this much visible on each side.
    watcher.gridHalfWidth = stepX * kColumns * 0.5f + 0.2f;
    watcher.backdrop = backdrop;
    watcher.landscapeBackdrop = std::move(landscapeBackdrop);
    // Only the path is passed on. If the landscape picture was missing there is no backdrop
    // object, and FitBackdrop returns before it would read this one.
    watcher.portraitBackdropPath = assetDir + "/backdrop_portrait.png";
}

}  // namespace pawpath
