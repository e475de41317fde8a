#include "scene/interface/ExtrasInterface.h"

#include <functional>
#include <string>

#include "flow/screens/InGameScript.h"
#include "flow/language/LanguageSetup.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/camera/ShapePlace.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/widgets/UndoButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "scene/assets/GameAssets.h"
#include "scene/GameScene.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"
#include "keyboard/KeyboardFocus.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

namespace {

constexpr Color kGreen = InterfaceColours::green;
constexpr Color kBlue = InterfaceColours::blue;
constexpr Color kRed = InterfaceColours::red;
constexpr Color kPurple = InterfaceColours::purple;
constexpr Color kBrown = InterfaceColours::brown;

// The interface's own pieces, and the two these screens add: a plain
// button and a line of the statistics list.
struct Parts : InterfaceKit {
    platform::Button& Press(GameObject& parent, const char* name, const char* art, Color fallback, Vector2 anchor,
                            Vector2 position, Vector2 size, std::function<void()> action) const {
        GameObject& object = scene.CreateObject(name, &parent);
        Place(object, anchor, position, size);
        Image& image = Picture(object, art, fallback);
        auto& button = object.AddComponent<platform::Button>();
        button.targetGraphic = &image;
        button.AddListener(std::move(action));
        return button;
    }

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
        line.name->wrap = false;
        line.value->wrap = false;
        return line;
    }
};

// The relaxed switch: beside the title on a wide screen, under it on a tall one.
RelaxedMode& MakeRelaxedSwitch(const Parts& parts, GameScene& game, GameObject& select) {
    platform::Button& relaxedButton = parts.Press(select, "Relaxed", "button_green", kGreen, {0, 1}, {150, -44},
                                                  {250, 64}, {});
    RelaxedMode& relaxed = relaxedButton.GetGameObject().AddComponent<RelaxedMode>();
    relaxed.language = game.languageSetup;
    relaxed.face = relaxedButton.GetGameObject().GetComponent<Image>();
    relaxed.label = &parts.Label(relaxedButton.GetGameObject(), "", 24, Color::White(), TextAnchor::MiddleCenter);
    relaxedButton.AddListener([&relaxed] { relaxed.Toggle(); });
    auto& relaxedPlace = relaxedButton.GetGameObject().AddComponent<ShapePlace>();
    relaxedPlace.wideAnchor = relaxedPlace.tallAnchor = {0, 1};
    relaxedPlace.widePosition = {150, -44};
    relaxedPlace.tallPosition = {150, -130};
    return relaxed;
}

// The HUD's undo button, one in each of its layouts: left of the hint
// button it may pay with in landscape, at the free end of the top line in
// portrait. The keys live on the HUD itself, which every layout shares.
UndoButton& MakeUndoButtons(const Parts& parts, GameScene& game, const GameAssets& assets, GameObject& hud) {
    platform::Scene& scene = parts.scene;
    UndoButton* undoScript = &hud.AddComponent<UndoButton>();
    const auto undoButton = [&](GameObject* layout, Vector2 position) {
        if (!layout) return;
        platform::Button& undo =
            parts.Press(*layout, "Undo", "round_purple", kPurple, {1, 1}, position, {72, 75}, [undoScript] {
                undoScript->Press();
            });
        GameObject& icon = scene.CreateObject("Icon", &undo.GetGameObject());
        parts.Place(icon, {0.5f, 0.5f}, {0, 3}, {46, 46});
        if (assets.Ui("icon_undo").IsValid()) {
            parts.Picture(icon, "icon_undo", Color::White()).raycastTarget = false;
        } else {
            // The stand-in art has no icons: an arrow from the font says the same.
            parts.Label(icon, "\u21B6", 40, Color::White(), TextAnchor::MiddleCenter).wrap = false;
        }
    };
    undoButton(game.inGameScript->landscapePanel, {-465, -42});
    undoButton(game.inGameScript->portraitPanel, {-60, -42});
    return *undoScript;
}

// The statistics list: a scroll area with the figures, then the heading
// and the pool of lines of the best times.
void MakeStatisticsList(const Parts& parts, GameObject& panel, StatisticsPanel& panelScript) {
    platform::Scene& scene = parts.scene;
    GameObject& viewport = scene.CreateObject("List", &panel);
    parts.Place(viewport, {0.5f, 0.5f}, {0, 20}, {560, 360});
    // Clear, but there to be pressed: a drag anywhere on the list scrolls it.
    viewport.AddComponent<Image>().color = Color{1, 1, 1, 0};
    panelScript.scroll = &viewport.AddComponent<platform::ScrollArea>();
    GameObject& content = scene.CreateObject("Content", &viewport);
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    panelScript.content = &contentRect;
    panelScript.scroll->content = &contentRect;
    const char* figureNames[StatisticsPanel::kFigureLines] = {"stats.won",   "stats.lost",  "stats.hints",
                                                              "stats.undos", "stats.pairs", "stats.time"};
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
    for (int level = 1; level <= SelectLevelScript::kLevelCount; ++level) {
        StatisticsPanel::Line line = parts.ListLine(content, "Best");
        line.object->SetActive(false);
        panelScript.bestLines.push_back(line);
    }
}

// The question before the statistics are wiped, over the panel.
GameObject& MakeAskReset(const Parts& parts, GameObject& cover, StatisticsPanel* stats) {
    GameObject& askCover = parts.Cover(cover, "AskReset", 0.6f);
    GameObject& ask = parts.Panel(askCover, "stats.ask.title", {540, 300});
    GameObject& message = parts.scene.CreateObject("Message", &ask);
    parts.Place(message, {0.5f, 0.5f}, {0, 30}, {480, 80});
    parts.Words(message, "stats.ask.message", 24, kBrown);
    parts.Words(parts.Press(ask, "Yes", "button_green", kGreen, {0.5f, 0.5f}, {-120, -80}, {220, 84},
                            [stats] { stats->ConfirmReset(); }).GetGameObject(), "ask.yes", 30);
    parts.Words(parts.Press(ask, "No", "button_red", kRed, {0.5f, 0.5f}, {120, -80}, {220, 84},
                            [stats] { stats->CancelReset(); }).GetGameObject(), "ask.no", 30);
    stats->askReset = &askCover;
    askCover.SetActive(false);
    return askCover;
}

// The statistics panel over the level select screen, with its question.
StatisticsPanel& MakeStatisticsPanel(const Parts& parts, GameScene& game, GameObject& canvas) {
    GameObject& cover = parts.Cover(canvas, "Statistics", 0.6f);
    StatisticsPanel& panelScript = cover.AddComponent<StatisticsPanel>();
    panelScript.language = game.languageSetup;
    GameObject& panel = parts.Panel(cover, "stats.title", {620, 560});
    MakeStatisticsList(parts, panel, panelScript);
    StatisticsPanel* stats = &panelScript;
    platform::Button& reset =
        parts.Press(panel, "Reset", "button_red", kRed, {0.5f, 0.0f}, {-130, 60}, {220, 76}, [stats] { stats->AskReset(); });
    parts.Words(reset.GetGameObject(), "stats.reset", 28);
    platform::Button& close = parts.Press(panel, "Close", "button_blue", kBlue, {0.5f, 0.0f}, {130, 60}, {220, 76},
                                          [stats] { stats->Close(); });
    parts.Words(close.GetGameObject(), "stats.close", 28);
    MakeAskReset(parts, cover, stats);
    return panelScript;
}

}  // namespace

ExtrasInterface ExtrasInterface::Build(GameScene& game, const GameAssets& assets) {
    platform::Scene& scene = *game.scene;
    const Parts parts{{scene, assets, *game.languageSetup}};
    ExtrasInterface extras;
    GameObject& select = game.selectLevelScript->GetGameObject();
    GameObject& hud = game.inGameScript->GetGameObject();
    GameObject& canvas = *hud.GetParent();

    extras.relaxedMode = &MakeRelaxedSwitch(parts, game, select);
    extras.undoButton = &MakeUndoButtons(parts, game, assets, hud);
    StatisticsPanel* stats = &MakeStatisticsPanel(parts, game, canvas);
    extras.statisticsPanel = stats;
    GameObject& cover = stats->GetGameObject();

    // The statistics button, placed as the relaxed switch is.
    platform::Button& open = parts.Press(select, "OpenStatistics", "button_blue", kBlue, {1, 1}, {-150, -44},
                                         {250, 64}, [stats] { stats->Open(); });
    parts.Words(open.GetGameObject(), "stats.open", 26);
    auto& openPlace = open.GetGameObject().AddComponent<ShapePlace>();
    openPlace.wideAnchor = openPlace.tallAnchor = {1, 1};
    openPlace.widePosition = {-150, -44};
    openPlace.tallPosition = {-150, -130};

    // Both stand in front of the level select screen, so the keys reach
    // them first while they are open.
    if (KeyboardFocus* focus = game.keyboardFocus) {
        focus->layers.insert(focus->layers.begin(), {stats->askReset, &cover});
    }

    cover.SetActive(false);
    return extras;
}

}  // namespace pawpath
