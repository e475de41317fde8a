#include "scene/interface/GameInterface.h"

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "effects/ButtonLooks.h"
#include "flow/widgets/AddSelectItem.h"
#include "flow/screens/InGameScript.h"
#include "flow/widgets/ItemUnit.h"
#include "flow/language/InterfaceText.h"
#include "flow/language/LanguageSetup.h"
#include "flow/screens/LostScript.h"
#include "flow/widgets/MainButton.h"
#include "flow/screens/PauseScript.h"
#include "flow/widgets/SelectLevelClickButton.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/StarControl.h"
#include "flow/widgets/StarLevelControl.h"
#include "flow/timer/TimerBarPos.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "scene/interface/InterfaceKit.h"
#include "keyboard/KeyboardFocus.h"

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

using Kit = InterfaceKit;

const Color kGreen = Color::FromBytes(70, 170, 90);
const Color kOrange = Color::FromBytes(240, 150, 40);
const Color kBlue = Color::FromBytes(60, 130, 220);
const Color kRed = Color::FromBytes(220, 70, 70);
const Color kBrown = Color::FromBytes(110, 70, 40);

}  // namespace

GameInterface GameInterface::Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                                   platform::Camera& camera, LanguageSetup& language) {
    const Kit kit{scene, assets, language};
    GameInterface ui;

    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<platform::Canvas>().sortingOrder = 10;
    auto& scaler = canvasObject.AddComponent<platform::CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;

    // The HUD along the top edge: the timer bar at the left, the level line
    // in the middle, the buttons at the right.
    GameObject& hud = scene.CreateObject("InGame", &canvasObject);
    hud.AddComponent<RectTransform>().Stretch();
    ui.inGameScript = &hud.AddComponent<InGameScript>();
    ui.inGameScript->rec = hud.GetComponent<RectTransform>();

    GameObject& timerFrame = scene.CreateObject("TimerBar", &hud);
    auto& frameRect = kit.Place(timerFrame, {0.0f, 1.0f}, {0, -38}, {300, 34});
    frameRect.pivot = {0.0f, 0.5f};
    kit.Picture(timerFrame, "timer_frame", Color{0.1f, 0.1f, 0.15f, 0.9f}).raycastTarget = false;
    GameObject& timerFill = scene.CreateObject("Fill", &timerFrame);
    auto& fillRect = timerFill.AddComponent<RectTransform>();
    fillRect.Stretch();
    fillRect.sizeDelta = {-14, -14};
    Image& fill = kit.Picture(timerFill, "timer_fill", kGreen);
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
    kit.Place(plate, {0.0f, 1.0f}, {455, -38}, {260, 56});
    kit.Picture(plate, "plate", Color{0.1f, 0.16f, 0.25f, 0.85f}).raycastTarget = false;
    ui.inGameScript->levelText = &kit.Label(plate, "", 30);
    ui.inGameScript->levelText->bold = true;

    // The HUD's buttons, in the order both layouts show them: along the top
    // edge at the right in landscape, in a row of their own under the timer
    // in portrait. A new button is one more line here.
    InGameScript* hudScript = ui.inGameScript;
    struct HudButton {
        const char* name;
        const char* colour;
        const char* icon;
        void (InGameScript::*action)();
    };
    // The two occasional ones first, so the everyday ones keep the places
    // players (and the window scripts) know at the right edge.
    const HudButton hudButtons[] = {
        {"Sound", "purple", "icon_sound_on", &InGameScript::SoundClick},
        {"Rate", "purple", "icon_rate", &InGameScript::RateClick},
        {"Hint", "green", "icon_hint", &InGameScript::Find},
        {"Pause", "blue", "icon_pause", &InGameScript::Pause},
        {"NewGame", "orange", "icon_new_game", &InGameScript::New},
        {"Rotate", "blue", "icon_rotate", &InGameScript::RotationGame},
        {"Exit", "red", "icon_exit", &InGameScript::ExitClick},
    };
    constexpr int kHudButtonCount = static_cast<int>(std::size(hudButtons));
    hudScript->soundOnTexture = kit.Art("icon_sound_on");
    hudScript->SoundOffTexture = kit.Art("icon_sound_off");
    // `step` 0: the parent is a grid that places the buttons itself.
    const auto buttons = [&](GameObject& parent, float step, bool landscape) {
        float x = -40.0f - static_cast<float>(kHudButtonCount - 1) * step;
        for (const HudButton& entry : hudButtons) {
            const auto action = entry.action;
            platform::Button& button = kit.IconButton(parent, entry.name, entry.colour, kBlue, entry.icon, {1.0f, 1.0f},
                                                      {x, -42.0f}, [hudScript, action] { (hudScript->*action)(); });
            x += step;
            GameObject& object = button.GetGameObject();
            if (action == &InGameScript::Find) {
                GameObject& badge = scene.CreateObject("Count", &object);
                kit.Place(badge, {1.0f, 1.0f}, {-6, -8}, {34, 31});
                kit.Picture(badge, "badge", kRed).raycastTarget = false;
                Text& count = kit.Label(badge, "2", 20);
                count.bold = true;
                (landscape ? hudScript->findButton1 : hudScript->findButton2) = &object;
                (landscape ? hudScript->findText1 : hudScript->findText2) = &count;
            } else if (action == &InGameScript::SoundClick) {
                Image* icon = object.GetChildren().front()->GetComponent<Image>();
                (landscape ? hudScript->soundImage1 : hudScript->soundImage2) = icon;
            }
        }
    };
    GameObject& landscape = scene.CreateObject("Landscape", &hud);
    landscape.AddComponent<RectTransform>().Stretch();
    buttons(landscape, 85.0f, true);
    GameObject& portrait = scene.CreateObject("Portrait", &hud);
    portrait.AddComponent<RectTransform>().Stretch();
    GameObject& row = scene.CreateObject("Buttons", &portrait);
    // Two rows: seven buttons with the row's gaps are wider than a tall
    // phone held upright (some 620 units).
    auto& rowRect = kit.Place(row, {0.5f, 1.0f}, {0, -88}, {700, 150});
    rowRect.pivot = {0.5f, 1.0f};
    auto& grid = row.AddComponent<platform::GridLayout>();
    grid.cellSize = {72, 75};
    grid.spacing = {50.0f, 0.0f};
    grid.columnCount = 4;
    grid.childAlignment = TextAnchor::MiddleCenter;
    buttons(row, 0.0f, false);
    portrait.SetActive(false);
    hudScript->landscapePanel = &landscape;
    hudScript->portraitPanel = &portrait;
    hudScript->glg = &grid;

    // Blockers: invisible, over the HUD's buttons and the board, while paused.
    GameObject& blockerTop = scene.CreateObject("BlockTop", &canvasObject);
    blockerTop.AddComponent<RectTransform>().Stretch();
    blockerTop.AddComponent<Image>().color = Color{0, 0, 0, 0};
    GameObject& blockerBoard = scene.CreateObject("BlockBoard", &canvasObject);
    blockerBoard.AddComponent<RectTransform>().Stretch();
    blockerBoard.AddComponent<Image>().color = Color{0, 0, 0, 0};

    // The level select screen, over the HUD and the board.
    GameObject& select = kit.Cover(canvasObject, "SelectLevel", 0.9f);
    ui.selectLevelScript = &select.AddComponent<SelectLevelScript>();
    GameObject& selectTitle = scene.CreateObject("Title", &select);
    kit.Place(selectTitle, {0.5f, 1.0f}, {0, -44}, {420, 76});
    kit.Picture(selectTitle, "ribbon", Color::FromBytes(236, 98, 140)).raycastTarget = false;
    kit.Words(selectTitle, "select.title", 32).bold = true;
    // The menu's own sound toggle; it shares the HUD's switch.
    platform::Button& menuSound = kit.IconButton(select, "Sound", "purple", kBlue, "icon_sound_on", {1.0f, 1.0f},
                                                 {-60, -44}, [] {
                                                     if (MainButton* b = MainButton::Main()) b->ChangeSound();
                                                 });
    auto& mainButton = menuSound.GetGameObject().AddComponent<MainButton>();
    mainButton.soundOnTexture = hudScript->soundOnTexture;
    mainButton.SoundOffTexture = hudScript->SoundOffTexture;
    mainButton.soundImage = menuSound.GetGameObject().GetChildren().front()->GetComponent<Image>();
    SelectLevelScript& table = *ui.selectLevelScript;
    table.timeLimitOverride = tuning.levelTimeLimit;
    // The table scrolls in the space between the title and the banner.
    GameObject& viewport = scene.CreateObject("Viewport", &select);
    auto& viewRect = viewport.AddComponent<RectTransform>();
    viewRect.Stretch();
    viewRect.sizeDelta = {0, -(92.0f + 58.0f)};
    viewRect.anchoredPosition = {0, (58.0f - 92.0f) * 0.5f};
    // Clear, but a target: a drag that starts between two buttons scrolls too.
    viewport.AddComponent<Image>().color = Color{0, 0, 0, 0};
    table.scroll = &viewport.AddComponent<platform::ScrollArea>();
    GameObject& content = scene.CreateObject("Content", &viewport);
    table.rec = &kit.Place(content, {0.5f, 1.0f}, {0, 0}, {0, 0});
    table.rec->pivot = {0.5f, 1.0f};
    table.scroll->content = table.rec;
    auto& builder = content.AddComponent<AddSelectItem>();
    // Ten a pass, fifteen passes: the 150 levels. How many fit a row is the
    // layout's business, which follows the screen's shape.
    builder.row = 10;
    builder.col = SelectLevelScript::kLevelCount / builder.row;
    builder.rec = table.rec;
    table.addScript = &builder;
    const ButtonLooks::Set openLooks = kit.LooksOf("level_open"), currentLooks = kit.LooksOf("level_current");
    const Sprite lockedLook = kit.Art("level_locked");
    const Vector2 numberAt = kit.FaceOffset("level_open", {table.cellWidth - 10.0f, table.cellHeight - 6.0f});
    const Sprite starLook = kit.Art("star");
    const Vector2 buttonSize{table.cellWidth - 10.0f, table.cellHeight - 6.0f};
    // The buttons are made at the first frame, when the art handed to Build
    // may be gone: every picture is taken now, and the builder's kit has none.
    static const GameAssets kNoArt;
    const Kit tableKit{scene, kNoArt, language};
    builder.item = [tableKit, openLooks, currentLooks, lockedLook, starLook, buttonSize,
                    numberAt](GameObject& parent) -> ItemUnit& {
        const Kit& kit = tableKit;
        GameObject& object = kit.scene.CreateObject("Level", &parent);
        kit.Place(object, {0.0f, 1.0f}, {0, 0}, buttonSize);
        Image& face = object.AddComponent<Image>();
        auto& button = object.AddComponent<platform::Button>();
        button.targetGraphic = &face;
        // The locked look says it all; a see-through button would let the
        // board show through the table.
        button.disabledColor = Color::White();
        if (openLooks.pressed.IsValid()) button.pressedColor = Color::White();
        auto& unit = object.AddComponent<ItemUnit>();
        unit.face = &face;
        unit.startButton = &button;
        unit.openLooks = openLooks;
        unit.currentLooks = currentLooks;
        unit.lockedSprite = lockedLook;
        unit.looks = &object.AddComponent<ButtonLooks>();
        unit.looks->image = &face;
        unit.looks->button = &button;
        ItemUnit* self = &unit;
        button.AddListener([self] { self->ButtonPress(); });
        object.AddComponent<SelectLevelClickButton>().playClick = false;
        Text& number = kit.Label(object, "", 30);
        number.bold = true;
        number.GetGameObject().GetComponent<RectTransform>()->anchoredPosition = numberAt;
        unit.numberText = &number;
        GameObject& starHolder = kit.scene.CreateObject("StarHolder", &object);
        kit.Place(starHolder, {1.0f, 1.0f}, {-12, -12}, {28, 28});
        auto& star = starHolder.AddComponent<StarLevelControl>();
        GameObject& starObj = kit.scene.CreateObject("Star", &starHolder);
        starObj.AddComponent<RectTransform>().Stretch();
        Image& starImage = starObj.AddComponent<Image>();
        starImage.sprite = starLook;
        if (!starLook.IsValid()) starImage.color = Color::FromBytes(250, 200, 40);
        starImage.raycastTarget = false;
        star.starObj = &starObj;
        starObj.SetActive(false);
        unit.star = &star;
        return unit;
    };

    // The two questions.
    GameObject& askPanel = kit.Dialog(canvasObject, "AskNewGame", "ask.new.title", {520, 300});
    kit.Words(askPanel, "ask.new.message", 26, kBrown).GetGameObject().GetComponent<RectTransform>()->anchoredPosition =
        {0, 30};
    kit.WordButton(askPanel, "OK", "green", kGreen, {-120, -80}, "ask.yes", [hudScript] { hudScript->OKReplay(); });
    kit.WordButton(askPanel, "Cancel", "red", kRed, {120, -80}, "ask.no", [hudScript] { hudScript->Cancel(); });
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
    ui.pauseScript = &pauseCover.AddComponent<PauseScript>();
    ui.pauseScript->disbleIngameButton1 = &blockerTop;
    ui.pauseScript->disbleIngameButton2 = &blockerBoard;
    PauseScript* pause = ui.pauseScript;
    kit.WordButton(pausePanel, "Resume", "green", kGreen, {0, -30}, "pause.resume", [pause] { pause->UnPause(); });

    // The win panel.
    GameObject& winPanel = kit.Dialog(canvasObject, "Win", "win.title", {560, 360});
    GameObject& winCover = *winPanel.GetParent();
    ui.winScript = &winCover.AddComponent<WinScript>();
    ui.winScript->rec = winPanel.GetComponent<RectTransform>();
    GameObject& winStar = scene.CreateObject("Star", &winPanel);
    // Centred over the level line, between it and the title's ribbon.
    kit.Place(winStar, {0.5f, 0.5f}, {0, 113}, {48, 48});
    ui.winScript->star = &winStar.AddComponent<StarControl>();
    GameObject& winStarPicture = scene.CreateObject("Picture", &winStar);
    winStarPicture.AddComponent<RectTransform>().Stretch();
    Image& winStarImage = winStarPicture.AddComponent<Image>();
    winStarImage.sprite = kit.Art("star");
    winStarImage.raycastTarget = false;
    ui.winScript->star->starObj = &winStarPicture;
    GameObject& winTitle = scene.CreateObject("Level", &winPanel);
    kit.Place(winTitle, {0.5f, 0.5f}, {0, 60}, {500, 50});
    ui.winScript->titleText = &kit.Label(winTitle, "", 32, kBrown);
    GameObject& winTime = scene.CreateObject("Time", &winPanel);
    kit.Place(winTime, {0.5f, 0.5f}, {0, 10}, {500, 40});
    ui.winScript->timeText = &kit.Label(winTime, "", 26, kBrown);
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
    ui.lostScript->rec = lostPanel.GetComponent<RectTransform>();
    GameObject& lostLevel = scene.CreateObject("Level", &lostPanel);
    kit.Place(lostLevel, {0.5f, 0.5f}, {0, 35}, {500, 50});
    ui.lostScript->levelText = &kit.Label(lostLevel, "", 32, kBrown);
    LostScript* lost = ui.lostScript;
    kit.WordButton(lostPanel, "TryAgain", "orange", kOrange, {-125, -80}, "lose.again",
                   [lost] { lost->TryAgainButton(); });
    kit.WordButton(lostPanel, "Home", "blue", kBlue, {125, -80}, "home", [lost] { lost->HomeButton(); });

    // The keyboard's ring, over everything else on the canvas.
    GameObject& ring = scene.CreateObject("FocusRing", &canvasObject);
    auto& ringRect = ring.AddComponent<RectTransform>();
    Image& ringImage = kit.Picture(ring, "focus_ring", Color{1.0f, 0.85f, 0.2f, 0.6f});
    ringImage.raycastTarget = false;
    ui.keyboardFocus = &canvasObject.AddComponent<KeyboardFocus>();
    ui.keyboardFocus->ring = &ringRect;
    ui.keyboardFocus->table = ui.selectLevelScript;
    ui.keyboardFocus->layers = {&lostCover, &winCover, &pauseCover, askQuit.GetParent(), askPanel.GetParent(), &select,
                                &hud};

    for (GameObject* hidden : {&blockerTop, &blockerBoard, &select, askPanel.GetParent(), askQuit.GetParent(),
                               &pauseCover, &winCover, &lostCover, &ring}) {
        hidden->SetActive(false);
    }
    return ui;
}

}  // namespace pawpath
