/*
 * Builds the whole game interface in one pass: a scaled canvas with the HUD, two press blockers,
 * the level select screen and the dialogs for questions, pause, win and loss. A small set of
 * helpers makes rects, pictures, labels, buttons and dialogs out of scene objects, and the build
 * function strings them together. As each piece is made, its script gets pointers to the texts,
 * images and panels it works with, and button presses are bound to methods of those scripts. A
 * script must therefore exist before the buttons that call it. The screens are built active and
 * hidden at the very end, and the caller gets back a bundle of pointers to the scripts.
 */
#include "scene/GameInterface.h"

#include <functional>
#include <string>
#include <string_view>

#include "flow/InGameScript.h"
#include "flow/InterfaceText.h"
#include "flow/LanguageSetup.h"
#include "flow/LostScript.h"
#include "flow/PauseScript.h"
#include "flow/SelectLevelScript.h"
#include "flow/TimerBarPos.h"
#include "flow/WinScript.h"
#include "flow/bar.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Sprite;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// What every piece of the interface is made with: the scene, the art and
// the words of the interface's language.
struct Kit {
    // These are references, so a Kit must not outlive the build call. No button action captures
    // the Kit; the actions hold script pointers instead.
    platform::Scene& scene;
    const GameAssets& assets;
    LanguageSetup& language;

    // The sprite may be invalid when the sheet has no such picture, so a caller that draws it
    // directly has to check, as Picture does.
    Sprite Art(const std::string& name) const {
        return assets.Ui(name);
    }

    // Both anchors are the same point, so the size stays fixed whatever the parent's size, and the
    // position is an offset from that point. With anchor {1, 1} and position {-40, -42} the object
    // sits 40 units left of the parent's top right corner and 42 below it. It adds the
    // RectTransform itself, so call it once on an object that has none.
    RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) const {
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    // A picture from the sheet, or a plain box of `fallback` with the stand-in art.
    Image& Picture(GameObject& object, const std::string& art, Color fallback) const {
        auto& image = object.AddComponent<Image>();
        const Sprite sprite = Art(art);
        // The fallback colour is set only when there is no sprite; otherwise it would tint the
        // art.
        if (sprite.IsValid()) image.sprite = sprite;
        else image.color = fallback;
        return image;
    }

    // The text gets a child object of its own, stretched over the parent, so a parent that already
    // carries an Image can have words centred on it. The new object holds the label's rect, which
    // is why callers that shift the words move the label and not the parent.
    Text& Label(GameObject& parent, const std::string& text, int size, Color colour = Color::White()) const {
        GameObject& object = scene.CreateObject("Label", &parent);
        object.AddComponent<RectTransform>().Stretch();
        auto& label = object.AddComponent<Text>();
        label.text = text;
        label.fontSize = size;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = colour;
        return label;
    }

    // A label with the listed interface text `name`, switched with the language.
    Text& Words(GameObject& parent, std::string_view name, int size, Color colour = Color::White()) const {
        // The key itself is the label's first text; the label is then handed to the language under
        // that same key.
        Text& label = Label(parent, std::string(name), size, colour);
        language.Show(name, label);
        return label;
    }

    // Looks the word up once, at the time of the call. Unlike Words, it ties the result to no
    // label.
    std::string Word(std::string_view name) const { return language.Word(name); }

    // The picture is made before the button component because targetGraphic has to point at the
    // button's own image.
    platform::Button& Button(GameObject& parent, const char* name, const std::string& art, Color fallback,
                             Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> action) const {
        GameObject& object = scene.CreateObject(name, &parent);
        Place(object, anchor, position, size);
        Image& image = Picture(object, art, fallback);
        auto& button = object.AddComponent<platform::Button>();
        button.targetGraphic = &image;
        button.AddListener(std::move(action));
        return button;
    }

    // A wide button with a word on it.
    platform::Button& WordButton(GameObject& parent, const char* name, const char* colour, Color fallback,
                                 Vector2 position, std::string_view word, std::function<void()> action) const {
        // The colour name completes the art name, so "green" asks for "button_green". The width is
        // always 220, so two buttons at x -120 and 120 end at -10 and 10 and leave a gap of 20.
        platform::Button& button = Button(parent, name, std::string("button_") + colour, fallback, {0.5f, 0.5f},
                                          position, {220, 84}, std::move(action));
        Text& label = Words(button.GetGameObject(), word, 30);
        // The candy button's face sits above its lip.
        label.GetGameObject().GetComponent<RectTransform>()->anchoredPosition = {0, 4};
        return button;
    }

    // A round button with an icon.
    platform::Button& IconButton(GameObject& parent, const char* name, const char* colour, Color fallback,
                                 const char* icon, Vector2 anchor, Vector2 position,
                                 std::function<void()> action) const {
        platform::Button& button =
            Button(parent, name, std::string("round_") + colour, fallback, anchor, position, {72, 75}, std::move(action));
        GameObject& iconObject = scene.CreateObject("Icon", &button.GetGameObject());
        Place(iconObject, {0.5f, 0.5f}, {0, 3}, {46, 46});
        // The fallback is fully transparent: with no icon art the round button stays plain instead
        // of showing a white square.
        Image& picture = Picture(iconObject, icon, Color{1, 1, 1, 0});
        // The icon lies over the button's face, so it is left out of press detection and the
        // button's own image is hit.
        picture.raycastTarget = false;
        return button;
    }

    // A whole-screen layer that dims what lies beneath and takes its presses.
    GameObject& Cover(GameObject& parent, const char* name, float dim) const {
        // The Image is what catches presses, so it is needed even where little dimming is wanted;
        // its raycastTarget must stay on.
        GameObject& object = scene.CreateObject(name, &parent);
        object.AddComponent<RectTransform>().Stretch();
        object.AddComponent<Image>().color = Color{0.02f, 0.05f, 0.1f, dim};
        return object;
    }

    // A dialog: the dimming cover, the panel, its title on a ribbon.
    GameObject& Dialog(GameObject& parent, const char* name, std::string_view title, Vector2 size) const {
        // Returns the inner panel, to which callers add their content. The cover is its parent,
        // and that is the object to show or hide, since hiding only the panel would leave the
        // screen dimmed and blocked.
        GameObject& cover = Cover(parent, name, 0.55f);
        GameObject& panel = scene.CreateObject("Panel", &cover);
        Place(panel, {0.5f, 0.5f}, {0, -10}, size);
        Picture(panel, "panel", Color::FromBytes(255, 244, 222));
        GameObject& ribbon = scene.CreateObject("Ribbon", &panel);
        // Anchored to the middle of the panel's top edge, so the ribbon straddles it. A panel 520
        // wide gets a ribbon of 416.
        Place(ribbon, {0.5f, 1.0f}, {0, 0}, {size.x * 0.8f, 76});
        Picture(ribbon, "ribbon", Color::FromBytes(236, 98, 140));
        Words(ribbon, title, 32);
        return panel;
    }
};

// The first four are fallbacks, seen only where the art is missing. kBrown is a real text colour,
// used for words on the light panels.
const Color kGreen = Color::FromBytes(70, 170, 90);
const Color kOrange = Color::FromBytes(240, 150, 40);
const Color kBlue = Color::FromBytes(60, 130, 220);
const Color kRed = Color::FromBytes(220, 70, 70);
const Color kBrown = Color::FromBytes(110, 70, 40);

}  // namespace

// The returned pointers refer to components held by scene objects, so they are valid only as long
// as those objects are.
GameInterface GameInterface::Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                                   platform::Camera& camera, LanguageSetup& language) {
    const Kit kit{scene, assets, language};
    GameInterface ui;

    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<platform::Canvas>().sortingOrder = 10;
    auto& scaler = canvasObject.AddComponent<platform::CanvasScaler>();
    // Positions and sizes below are in units of this reference screen. The 0.5 weighs width and
    // height equally, so neither alone decides the scale.
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;

    // The HUD along the top edge: the timer bar at the left, the level line
    // in the middle, the buttons at the right.
    GameObject& hud = scene.CreateObject("InGame", &canvasObject);
    hud.AddComponent<RectTransform>().Stretch();
    ui.inGameScript = &hud.AddComponent<InGameScript>();
    // GetComponent only finds what is already there, so the rect has to be added first.
    ui.inGameScript->rec = hud.GetComponent<RectTransform>();

    GameObject& timerFrame = scene.CreateObject("TimerBar", &hud);
    auto& frameRect = kit.Place(timerFrame, {0.0f, 1.0f}, {0, -38}, {300, 34});
    // With the pivot on the left edge the frame spans x 0 to 300; a centred pivot would push half
    // of it off the screen.
    frameRect.pivot = {0.0f, 0.5f};
    kit.Picture(timerFrame, "timer_frame", Color{0.1f, 0.1f, 0.15f, 0.9f}).raycastTarget = false;
    GameObject& timerFill = scene.CreateObject("Fill", &timerFrame);
    auto& fillRect = timerFill.AddComponent<RectTransform>();
    fillRect.Stretch();
    // On a stretched rect sizeDelta is the difference from the parent's size, not a size. Here it
    // leaves a fill of 286 by 20 inside the 300 by 34 frame, a border of 7 on each side.
    fillRect.sizeDelta = {-14, -14};
    Image& fill = kit.Picture(timerFill, "timer_fill", kGreen);
    // A filled image can be drawn in part, which lets the bar shorten without squeezing the
    // picture.
    fill.type = Image::Type::Filled;
    fill.raycastTarget = false;
    ui.barScript = &timerFrame.AddComponent<bar>();
    ui.barScript->barImage = &fill;
    auto& barPos = timerFrame.AddComponent<TimerBarPos>();
    barPos.cam = &camera;
    barPos.moveIn = tuning.timerBarMoveIn;

    // The plate sits beside the timer rather than in the middle, so the two
    // fit across a tall phone held upright (some 620 units) as they do
    // across a landscape screen.
    GameObject& plate = scene.CreateObject("LevelPlate", &hud);
    // Centred at 455 and 260 wide, the plate covers x 325 to 585, clear of a timer that ends at
    // 300.
    kit.Place(plate, {0.0f, 1.0f}, {455, -38}, {260, 56});
    kit.Picture(plate, "plate", Color{0.1f, 0.16f, 0.25f, 0.85f}).raycastTarget = false;
    ui.inGameScript->levelText = &kit.Label(plate, "", 30);

    // The round buttons, one set in each layout: along the top edge at the
    // right in landscape, in a row of their own under the timer in portrait.
    InGameScript* hudScript = ui.inGameScript;
    // Each layout has its own hint button and count, and the HUD script needs both pairs to keep
    // them in step.
    struct HintCopy {
        GameObject* button;
        Text* count;
    };
    // Runs once per layout and makes the same five buttons in the same order. That order decides
    // their places in both layouts, so a new button also changes the 4 below, the grid's column
    // count and the width of the top blocker.
    const auto buttons = [&](GameObject& parent, float step) {
        const Vector2 corner{1.0f, 1.0f};
        // Starts far enough left for the fifth button to end up at -40. With a step of 85 the
        // places are -380, -295, -210, -125 and -40.
        float x = -40.0f - 4.0f * step;
        const auto next = [&] {
            const Vector2 at{x, -42.0f};
            x += step;
            return at;
        };
        // The actions run long after the build has returned, so they capture the script pointer by
        // value and never the local `ui`.
        platform::Button& hint =
            kit.IconButton(parent, "Hint", "green", kGreen, "icon_hint", corner, next(), [hudScript] { hudScript->Find(); });
        GameObject& badge = scene.CreateObject("Count", &hint.GetGameObject());
        kit.Place(badge, {1.0f, 1.0f}, {-8, -8}, {30, 30});
        // The badge overlaps the button's corner and must not take presses meant for it.
        kit.Picture(badge, "plate", kRed).raycastTarget = false;
        const HintCopy copy{&hint.GetGameObject(), &kit.Label(badge, "2", 20)};
        kit.IconButton(parent, "Pause", "blue", kBlue, "icon_pause", corner, next(), [hudScript] { hudScript->Pause(); });
        kit.IconButton(parent, "NewGame", "orange", kOrange, "icon_new_game", corner, next(),
                       [hudScript] { hudScript->New(); });
        kit.IconButton(parent, "Rotate", "blue", kBlue, "icon_rotate", corner, next(),
                       [hudScript] { hudScript->RotationGame(); });
        kit.IconButton(parent, "Exit", "red", kRed, "icon_exit", corner, next(), [hudScript] { hudScript->ExitClick(); });
        return copy;
    };
    GameObject& landscape = scene.CreateObject("Landscape", &hud);
    landscape.AddComponent<RectTransform>().Stretch();
    const HintCopy landscapeHint = buttons(landscape, 85.0f);
    GameObject& portrait = scene.CreateObject("Portrait", &hud);
    portrait.AddComponent<RectTransform>().Stretch();
    GameObject& row = scene.CreateObject("Buttons", &portrait);
    // The row may be wider than an upright phone's screen, but its contents are not: five cells of
    // 72 and four gaps of 50 take 560 units, centred in the 700.
    kit.Place(row, {0.5f, 1.0f}, {0, -128}, {700, 80});
    auto& grid = row.AddComponent<platform::GridLayout>();
    grid.cellSize = {72, 75};
    grid.spacing = {50.0f, 0.0f};
    grid.columnCount = 5;
    grid.childAlignment = TextAnchor::MiddleCenter;
    // A step of 0 gives all five buttons the same position; the grid is what spreads them out.
    const HintCopy portraitHint = buttons(row, 0.0f);
    // Only one layout may be active at a time, or both sets of buttons would show; the build
    // starts with landscape.
    portrait.SetActive(false);
    ui.inGameScript->landscapePanel = &landscape;
    ui.inGameScript->portraitPanel = &portrait;
    ui.inGameScript->glg = &grid;
    ui.inGameScript->findButton1 = landscapeHint.button;
    ui.inGameScript->findText1 = landscapeHint.count;
    ui.inGameScript->findButton2 = portraitHint.button;
    ui.inGameScript->findText2 = portraitHint.count;

    // Blockers: invisible, over the HUD's buttons and the board, while paused.
    GameObject& blockerTop = scene.CreateObject("BlockTop", &canvasObject);
    // Spans x -425 to 5 from the right edge, which covers the landscape buttons: the leftmost
    // begins at -416 and the last ends at -4.
    kit.Place(blockerTop, {1.0f, 1.0f}, {-210, -42}, {430, 90});
    blockerTop.AddComponent<Image>().color = Color{0, 0, 0, 0};
    GameObject& blockerBoard = scene.CreateObject("BlockBoard", &canvasObject);
    blockerBoard.AddComponent<RectTransform>().Stretch();
    // Full transparency hides the image but does not stop it from taking presses.
    blockerBoard.AddComponent<Image>().color = Color{0, 0, 0, 0};

    // The level select screen, over the HUD and the board.
    GameObject& select = kit.Cover(canvasObject, "SelectLevel", 0.82f);
    ui.selectLevelScript = &select.AddComponent<SelectLevelScript>();
    GameObject& selectTitle = scene.CreateObject("Title", &select);
    kit.Place(selectTitle, {0.5f, 1.0f}, {0, -44}, {420, 76});
    kit.Picture(selectTitle, "ribbon", Color::FromBytes(236, 98, 140)).raycastTarget = false;
    kit.Words(selectTitle, "select.title", 32);
    SelectLevelScript& table = *ui.selectLevelScript;
    GameObject& content = scene.CreateObject("Content", &select);
    // The height needs the row count rounded up, hence the added columns - 1 before the integer
    // division: 10 levels in 4 columns would give 13 / 4 = 3 rows. The table's columns must not be
    // 0.
    kit.Place(content, {0.5f, 0.5f}, {0, -40},
              {static_cast<float>(table.columns) * table.cellWidth,
               static_cast<float>((SelectLevelScript::kLevelCount + table.columns - 1) / table.columns) *
                   table.cellHeight});
    table.content = &content;
    table.openSprite = kit.Art("level_open");
    table.currentSprite = kit.Art("level_current");
    table.lockedSprite = kit.Art("level_locked");
    table.timeLimitOverride = tuning.levelTimeLimit;

    // The two questions.
    GameObject& askPanel = kit.Dialog(canvasObject, "AskNewGame", "ask.new.title", {520, 300});
    // The label is stretched over the whole panel, so this offset lifts its centred text 30 units,
    // clear of the buttons at -80.
    kit.Words(askPanel, "ask.new.message", 26, kBrown).GetGameObject().GetComponent<RectTransform>()->anchoredPosition =
        {0, 30};
    kit.WordButton(askPanel, "OK", "green", kGreen, {-120, -80}, "ask.yes", [hudScript] { hudScript->OKReplay(); });
    kit.WordButton(askPanel, "Cancel", "red", kRed, {120, -80}, "ask.no", [hudScript] { hudScript->Cancel(); });
    // The script's askPanel is the cover, while the local of that name is the inner panel.
    ui.inGameScript->askPanel = askPanel.GetParent();
    GameObject& askQuit = kit.Dialog(canvasObject, "AskQuit", "ask.quit.title", {520, 300});
    kit.Words(askQuit, "ask.quit.message", 26, kBrown).GetGameObject().GetComponent<RectTransform>()->anchoredPosition =
        {0, 30};
    kit.WordButton(askQuit, "OK", "green", kGreen, {-120, -80}, "ask.yes", [hudScript] { hudScript->AskExitOK(); });
    kit.WordButton(askQuit, "Cancel", "red", kRed, {120, -80}, "ask.no", [hudScript] { hudScript->AskExitCancel(); });
    ui.inGameScript->askQuit = askQuit.GetParent();

    // The pause panel.
    GameObject& pausePanel = kit.Dialog(canvasObject, "Pause", "pause.title", {460, 280});
    GameObject& pauseCover = *pausePanel.GetParent();
    // The script sits on the cover, the object that is hidden below, and not on the panel.
    ui.pauseScript = &pauseCover.AddComponent<PauseScript>();
    ui.pauseScript->disbleIngameButton1 = &blockerTop;
    ui.pauseScript->disbleIngameButton2 = &blockerBoard;
    PauseScript* pause = ui.pauseScript;
    kit.WordButton(pausePanel, "Resume", "green", kGreen, {0, -30}, "pause.resume", [pause] { pause->UnPause(); });

    // The win panel.
    GameObject& winPanel = kit.Dialog(canvasObject, "Win", "win.title", {560, 360});
    GameObject& winCover = *winPanel.GetParent();
    ui.winScript = &winCover.AddComponent<WinScript>();
    // The script gets the panel's rect, not the cover's, so work on it leaves the dimming layer
    // alone.
    ui.winScript->rec = winPanel.GetComponent<RectTransform>();
    GameObject& winTitle = scene.CreateObject("Level", &winPanel);
    kit.Place(winTitle, {0.5f, 0.5f}, {0, 60}, {500, 50});
    ui.winScript->titleText = &kit.Label(winTitle, "", 32, kBrown);
    GameObject& winTime = scene.CreateObject("Time", &winPanel);
    kit.Place(winTime, {0.5f, 0.5f}, {0, 10}, {500, 40});
    ui.winScript->timeText = &kit.Label(winTime, "", 26, kBrown);
    // These three words are copied as plain strings during the build, unlike the labels made by
    // Words.
    ui.winScript->timeWord = kit.Word("win.time");
    ui.winScript->bestWord = kit.Word("win.best");
    ui.winScript->newBestWord = kit.Word("win.newbest");
    WinScript* win = ui.winScript;
    kit.WordButton(winPanel, "Continue", "green", kGreen, {-125, -100}, "win.continue",
                   [win] { win->ContinueButton(); });
    kit.WordButton(winPanel, "Home", "blue", kBlue, {125, -100}, "home", [win] { win->HomeButton(); });

    // The lose panel.
    GameObject& lostPanel = kit.Dialog(canvasObject, "Lost", "lose.title", {560, 320});
    GameObject& lostCover = *lostPanel.GetParent();
    ui.lostScript = &lostCover.AddComponent<LostScript>();
    // As in the win dialog, the script is on the cover and its rect is the panel's.
    ui.lostScript->rec = lostPanel.GetComponent<RectTransform>();
    GameObject& lostLevel = scene.CreateObject("Level", &lostPanel);
    kit.Place(lostLevel, {0.5f, 0.5f}, {0, 35}, {500, 50});
    ui.lostScript->levelText = &kit.Label(lostLevel, "", 32, kBrown);
    LostScript* lost = ui.lostScript;
    kit.WordButton(lostPanel, "TryAgain", "orange", kOrange, {-125, -80}, "lose.again",
                   [lost] { lost->TryAgainButton(); });
    kit.WordButton(lostPanel, "Home", "blue", kBlue, {125, -80}, "home", [lost] { lost->HomeButton(); });

    // Hiding comes last, once the scripts are wired. Only the covers are switched off and the
    // panels inside stay active, so turning a cover on is enough to show a whole dialog. A new
    // screen belongs in this list, or it would be up from the start.
    for (GameObject* hidden : {&blockerTop, &blockerBoard, &select, askPanel.GetParent(), askQuit.GetParent(),
                               &pauseCover, &winCover, &lostCover}) {
        hidden->SetActive(false);
    }
    return ui;
}

}  // namespace pawpath
