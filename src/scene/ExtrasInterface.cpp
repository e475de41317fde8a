/*
 * Adds the relaxed switch, the undo buttons and the statistics panel to a game scene whose screens
 * already exist. Build hangs its objects under the level select screen, the HUD and the HUD's
 * parent canvas, using the Parts helpers for shapes, art and text. Each control is wired by
 * handing its script the labels and images it works on, and by button actions that call back into
 * that script. The returned ExtrasInterface holds plain pointers into the scene. Both statistics
 * covers end up inactive, so nothing of them shows until the open button is pressed.
 */
#include "scene/ExtrasInterface.h"

#include <functional>
#include <string>

#include "flow/InGameScript.h"
#include "flow/LanguageSetup.h"
#include "flow/RelaxedMode.h"
#include "flow/SelectLevelScript.h"
#include "flow/ShapePlace.h"
#include "flow/StatisticsPanel.h"
#include "flow/UndoButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "scene/GameAssets.h"
#include "scene/GameScene.h"
#include "scene/KeyboardFocus.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

namespace {

const Color kGreen = Color::FromBytes(70, 170, 90);
const Color kBlue = Color::FromBytes(60, 130, 220);
const Color kRed = Color::FromBytes(220, 70, 70);
const Color kPurple = Color::FromBytes(150, 90, 200);
const Color kBrown = Color::FromBytes(110, 70, 40);

// The pieces these screens are made of, in the look of the rest of the
// interface: its sheet's art where there is some, plain boxes where not.
struct Parts {
    // References only: a Parts lives no longer than the Build call that makes it, so button
    // actions must capture script pointers and not this struct.
    platform::Scene& scene;
    const GameAssets& assets;
    LanguageSetup& language;

    // Both anchors are the same point, so sizeDelta is the real size and position counts from that
    // point. With a centred pivot, anchor {0, 1}, position {150, -44} and size {250, 64} cover 25
    // to 275 from the left and 12 to 76 below the top.
    RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) const {
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    // The fallback colour is used only when the sheet has no valid sprite of that name; a found
    // sprite keeps the image's default colour and so isn't tinted.
    Image& Art(GameObject& object, const std::string& name, Color fallback) const {
        auto& image = object.AddComponent<Image>();
        const platform::Sprite& sprite = assets.Ui(name);
        if (sprite.IsValid()) image.sprite = sprite;
        else image.color = fallback;
        return image;
    }

    // The text gets a child object stretched over the parent, so the parent can carry its own
    // Image and one parent can hold several labels, as ListLine does.
    Text& Label(GameObject& parent, const std::string& words, int size, Color colour, TextAnchor alignment) const {
        GameObject& object = scene.CreateObject("Label", &parent);
        object.AddComponent<RectTransform>().Stretch();
        auto& label = object.AddComponent<Text>();
        label.text = words;
        label.fontSize = size;
        label.alignment = alignment;
        label.color = colour;
        return label;
    }

    // A listed interface text, switched with the language.
    Text& Words(GameObject& parent, const char* name, int size, Color colour = Color::White()) const {
        // The key itself is the first text; Show then ties the label to that key.
        Text& label = Label(parent, name, size, colour, TextAnchor::MiddleCenter);
        language.Show(name, label);
        return label;
    }

    platform::Button& Press(GameObject& parent, const char* name, const char* art, Color fallback, Vector2 anchor,
                            Vector2 position, Vector2 size, std::function<void()> action) const {
        GameObject& object = scene.CreateObject(name, &parent);
        Rect(object, anchor, position, size);
        Image& image = Art(object, art, fallback);
        auto& button = object.AddComponent<platform::Button>();
        // The button's graphic is the image made just above on the same object, so Art has to run
        // first.
        button.targetGraphic = &image;
        button.AddListener(std::move(action));
        return button;
    }

    // Stretched over its parent and left as a press target, unlike the ribbon, so presses beside
    // the panel land here and not on the screen behind.
    GameObject& Cover(GameObject& parent, const char* name) const {
        GameObject& cover = scene.CreateObject(name, &parent);
        cover.AddComponent<RectTransform>().Stretch();
        cover.AddComponent<Image>().color = Color{0.02f, 0.05f, 0.1f, 0.6f};
        return cover;
    }

    GameObject& Panel(GameObject& cover, const char* title, Vector2 size) const {
        GameObject& panel = scene.CreateObject("Panel", &cover);
        Rect(panel, {0.5f, 0.5f}, {0, -10}, size);
        Art(panel, "panel", Color::FromBytes(255, 244, 222));
        // Centred on the panel's top edge, so half its height of 76 stands out above. Its width
        // follows the panel: 496 for 620, 432 for 540.
        GameObject& ribbon = scene.CreateObject("Ribbon", &panel);
        Rect(ribbon, {0.5f, 1.0f}, {0, 0}, {size.x * 0.8f, 76});
        Art(ribbon, "ribbon", Color::FromBytes(236, 98, 140)).raycastTarget = false;
        Words(ribbon, title, 32);
        return panel;
    }

    // Anchored to both sides of the content, so the width follows it: -40 leaves 20 free on each
    // side, or 520 of a 560 wide list. Name and value span the same row and are kept apart only by
    // their alignment. No vertical place is set; the caller does that where it is needed.
    StatisticsPanel::Line ListLine(GameObject& content, const char* name) const {
        StatisticsPanel::Line line;
        line.object = &scene.CreateObject(name, &content);
        auto& rect = line.object->AddComponent<RectTransform>();
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeDelta = {-40.0f, 40.0f};
        line.name = &Label(*line.object, "", 24, kBrown, TextAnchor::MiddleLeft);
        line.value = &Label(*line.object, "", 24, kBrown, TextAnchor::MiddleRight);
        // A row is 40 high, so a long text must not break into a second line.
        line.name->wrap = false;
        line.value->wrap = false;
        return line;
    }
};

}  // namespace

// The scene, language setup, level select script and HUD script must be set, and the HUD must have
// a parent; these are used unchecked. The two HUD layouts and the keyboard focus may be null and
// are then skipped.
ExtrasInterface ExtrasInterface::Build(GameScene& game, const GameAssets& assets) {
    platform::Scene& scene = *game.scene;
    const Parts parts{scene, assets, *game.languageSetup};
    ExtrasInterface extras;
    GameObject& select = game.selectLevelScript->GetGameObject();
    GameObject& hud = game.inGameScript->GetGameObject();
    GameObject& canvas = *hud.GetParent();

    // The relaxed switch and the statistics button: beside the title on a
    // wide screen, under it on a tall one.
    platform::Button& relaxedButton = parts.Press(select, "Relaxed", "button_green", kGreen, {0, 1}, {150, -44},
                                                  {250, 64}, {});
    RelaxedMode& relaxed = relaxedButton.GetGameObject().AddComponent<RelaxedMode>();
    relaxed.language = game.languageSetup;
    relaxed.face = relaxedButton.GetGameObject().GetComponent<Image>();
    // Made with Label, not Words: the text isn't tied to one language key, and RelaxedMode gets
    // both the label and the language setup instead.
    relaxed.label = &parts.Label(relaxedButton.GetGameObject(), "", 24, Color::White(), TextAnchor::MiddleCenter);
    // Toggle is attached only now because RelaxedMode sits on the button object that Press has
    // just created.
    relaxedButton.AddListener([&relaxed] { relaxed.Toggle(); });
    auto& relaxedPlace = relaxedButton.GetGameObject().AddComponent<ShapePlace>();
    relaxedPlace.wideAnchor = relaxedPlace.tallAnchor = {0, 1};
    // Same position as given to Press above; change the two together. The tall one is 86 lower,
    // which clears the title's row.
    relaxedPlace.widePosition = {150, -44};
    relaxedPlace.tallPosition = {150, -130};
    extras.relaxedMode = &relaxed;

    // The HUD's undo button, one in each of its layouts: left of the hint
    // button it may pay with in landscape, at the free end of the top line in
    // portrait. The keys live on the HUD itself, which every layout shares.
    extras.undoButton = &hud.AddComponent<UndoButton>();
    // Copied into a local so the actions can capture the pointer by value. Capturing `extras` by
    // reference would dangle once Build returns.
    UndoButton* undoScript = extras.undoButton;
    // Both layouts' buttons call the one script on the HUD, so they share its state whichever
    // layout is showing.
    const auto undoButton = [&](GameObject* layout, Vector2 position) {
        if (!layout) return;
        platform::Button& undo =
            parts.Press(*layout, "Undo", "round_purple", kPurple, {1, 1}, position, {72, 75}, [undoScript] {
                undoScript->Press();
            });
        GameObject& icon = scene.CreateObject("Icon", &undo.GetGameObject());
        parts.Rect(icon, {0.5f, 0.5f}, {0, 3}, {46, 46});
        if (assets.Ui("icon_undo").IsValid()) {
            // The icon lies over the button's face, so it must let presses through.
            parts.Art(icon, "icon_undo", Color::White()).raycastTarget = false;
        } else {
            // The stand-in art has no icons: an arrow from the font says the same.
            parts.Label(icon, "\u21B6", 40, Color::White(), TextAnchor::MiddleCenter).wrap = false;
        }
    };
    undoButton(game.inGameScript->landscapePanel, {-465, -42});
    undoButton(game.inGameScript->portraitPanel, {-60, -42});

    // The statistics panel over the level select screen.
    GameObject& cover = parts.Cover(canvas, "Statistics");
    StatisticsPanel& panelScript = cover.AddComponent<StatisticsPanel>();
    extras.statisticsPanel = &panelScript;
    panelScript.language = game.languageSetup;
    GameObject& panel = parts.Panel(cover, "stats.title", {620, 560});
    GameObject& viewport = scene.CreateObject("List", &panel);
    // Spans 160 below to 200 above the middle of the 560 high panel. That leaves 80 at the top for
    // the ribbon and 120 at the bottom, where the buttons reach up to 98.
    parts.Rect(viewport, {0.5f, 0.5f}, {0, 20}, {560, 360});
    // Clear, but there to be pressed: a drag anywhere on the list scrolls it.
    viewport.AddComponent<Image>().color = Color{1, 1, 1, 0};
    panelScript.scroll = &viewport.AddComponent<platform::ScrollArea>();
    GameObject& content = scene.CreateObject("Content", &viewport);
    auto& contentRect = content.AddComponent<RectTransform>();
    // Hung from the viewport's top edge with its pivot there, so added height extends downwards
    // and the first row stays at the top. The height starts at 0.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    panelScript.content = &contentRect;
    panelScript.scroll->content = &contentRect;
    const char* figureNames[StatisticsPanel::kFigureLines] = {"stats.won",   "stats.lost",  "stats.hints",
                                                              "stats.undos", "stats.pairs", "stats.time"};
    // Row k shows figureNames[k] and is stored as figures[k], so the order of the names decides
    // which figure each row stands for. Rows go down from the top: row 0 at 0, row 2 at minus two
    // line heights.
    for (int k = 0; k < StatisticsPanel::kFigureLines; ++k) {
        StatisticsPanel::Line line = parts.ListLine(content, figureNames[k]);
        parts.language.Show(figureNames[k], *line.name);
        line.object->GetComponent<RectTransform>()->anchoredPosition = {0.0f, -static_cast<float>(k) * panelScript.lineHeight};
        panelScript.figures[static_cast<std::size_t>(k)] = line;
    }
    panelScript.bestHeading = parts.ListLine(content, "stats.best");
    parts.language.Show("stats.best", *panelScript.bestHeading.name);
    panelScript.bestHeading.name->color = Color::FromBytes(200, 60, 110);
    panelScript.bestLines.reserve(SelectLevelScript::kLevelCount);
    // One hidden row per level is made up front, with level 1 at index 0. These rows and the
    // heading above get no position here.
    for (int level = 1; level <= SelectLevelScript::kLevelCount; ++level) {
        StatisticsPanel::Line line = parts.ListLine(content, "Best");
        line.object->SetActive(false);
        panelScript.bestLines.push_back(line);
    }
    StatisticsPanel* stats = &panelScript;
    platform::Button& reset =
        parts.Press(panel, "Reset", "button_red", kRed, {0.5f, 0.0f}, {-130, 60}, {220, 76}, [stats] { stats->AskReset(); });
    parts.Words(reset.GetGameObject(), "stats.reset", 28);
    platform::Button& close = parts.Press(panel, "Close", "button_blue", kBlue, {0.5f, 0.0f}, {130, 60}, {220, 76},
                                          [stats] { stats->Close(); });
    parts.Words(close.GetGameObject(), "stats.close", 28);

    // A child of the statistics cover, so hiding that hides the question too. It also goes first
    // in the focus layers below, which lets its keys win over the panel's while both are open.
    GameObject& askCover = parts.Cover(cover, "AskReset");
    GameObject& ask = parts.Panel(askCover, "stats.ask.title", {540, 300});
    GameObject& message = scene.CreateObject("Message", &ask);
    parts.Rect(message, {0.5f, 0.5f}, {0, 30}, {480, 80});
    parts.Words(message, "stats.ask.message", 24, kBrown);
    parts.Words(parts.Press(ask, "Yes", "button_green", kGreen, {0.5f, 0.5f}, {-120, -80}, {220, 84},
                            [stats] { stats->ConfirmReset(); }).GetGameObject(), "ask.yes", 30);
    parts.Words(parts.Press(ask, "No", "button_red", kRed, {0.5f, 0.5f}, {120, -80}, {220, 84},
                            [stats] { stats->CancelReset(); }).GetGameObject(), "ask.no", 30);
    panelScript.askReset = &askCover;
    // Switched off on its own, or opening the statistics would bring the question up with them.
    askCover.SetActive(false);

    platform::Button& open = parts.Press(select, "OpenStatistics", "button_blue", kBlue, {1, 1}, {-150, -44},
                                         {250, 64}, [stats] { stats->Open(); });
    parts.Words(open.GetGameObject(), "stats.open", 26);
    auto& openPlace = open.GetGameObject().AddComponent<ShapePlace>();
    openPlace.wideAnchor = openPlace.tallAnchor = {1, 1};
    openPlace.widePosition = {-150, -44};
    openPlace.tallPosition = {-150, -130};

    // Both stand in front of the level select screen, so the keys reach
    // them first while they are open.
    if (KeyboardFocus* focus = game.keyboardFocus) focus->layers.insert(focus->layers.begin(), {&askCover, &cover});

    cover.SetActive(false);
    return extras;
}

}  // namespace pawpath
