/*
 * Adds relaxed play, undo and the statistics to an interface that GameInterface::Build has already
 * made. The statistics panel is made first, because the button that opens it on the level select
 * screen holds a pointer to it. The relaxed switch and the undo buttons follow. Each step also
 * hands its rectangles to the canvas's one ScreenLayout. The scripts made here go back to the
 * caller in an ExtrasInterface and are not stored in the game scene, though
 * FeedbackInterface::Build reads two of them from there, so they must be copied over before it
 * runs.
 */
#include "scene/interface/ExtrasInterface.h"

#include <algorithm>
#include <functional>
#include <string>

#include "flow/screens/InGameScript.h"
#include "flow/language/LanguageSetup.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/layout/ScreenLayout.h"
#include "flow/layout/ShrinkToFit.h"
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

// The interface's own pieces, and the one these screens add: a line of the
// statistics list.
struct Parts : InterfaceKit {
    // The line hangs from the top edge of the content and stretches across it, so a y of -n line
    // heights puts it n lines down. A width delta of -40 makes it 40 narrower than its parent: 520
    // in a content 560 wide. Name and value are two labels over the same line, one held to each
    // end, and both start empty.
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
        // Wrapping is off because a line is only one row tall; a second row of text would run into
        // its neighbour.
        line.name->wrap = false;
        line.value->wrap = false;
        return line;
    }
};

// Beside the title on a wide screen, under it on a tall one, as the layout
// places them: the relaxed switch and the statistics button.
void AddSelectButtons(const Parts& parts, GameScene& game, ScreenLayout& layout, StatisticsPanel& stats,
                      ExtrasInterface& extras) {
    // The relaxed button is made with an empty action, since its listener needs the RelaxedMode
    // component, and that can only be added once the button's object exists.
    GameObject& select = game.selectLevelScript->GetGameObject();
    platform::Button& relaxedButton =
        parts.PlainButton(select, "Relaxed", "button_green", kGreen, {0, 1}, {150, -44}, {250, 64}, {});
    RelaxedMode& relaxed = relaxedButton.GetGameObject().AddComponent<RelaxedMode>();
    relaxed.language = game.languageSetup;
    relaxed.face = relaxedButton.GetGameObject().GetComponent<Image>();
    relaxed.label = &parts.Label(relaxedButton.GetGameObject(), "", 24, Color::White(), TextAnchor::MiddleCenter);
    relaxed.label->GetGameObject().AddComponent<ShrinkToFit>();
    // The capture refers to the component on the button's own object, not to a local, so it still
    // holds after this function returns.
    relaxedButton.AddListener([&relaxed] { relaxed.Toggle(); });
    layout.relaxed = relaxedButton.GetGameObject().GetComponent<RectTransform>();
    extras.relaxedMode = &relaxed;

    StatisticsPanel* panel = &stats;
    platform::Button& open = parts.PlainButton(select, "OpenStatistics", "button_blue", kBlue, {1, 1},
                                               {-150, -44}, {250, 64}, [panel] { panel->Open(); });
    parts.Words(open.GetGameObject(), "stats.open", 26).GetGameObject().AddComponent<ShrinkToFit>();
    layout.statistics = open.GetGameObject().GetComponent<RectTransform>();
}

// The HUD's undo button, one in each of its layouts, left of the hint button
// it may pay with. The keys live on the HUD itself, which every layout shares.
void AddUndo(const Parts& parts, GameScene& game, ScreenLayout& layout, ExtrasInterface& extras) {
    // One UndoButton serves both layouts: each button made below calls Press on this same
    // component, so the layouts cannot disagree about the undo state.
    GameObject& hud = game.inGameScript->GetGameObject();
    extras.undoButton = &hud.AddComponent<UndoButton>();
    UndoButton* undoScript = extras.undoButton;
    // Runs once for each layout. A layout without a panel gets no button and its row stays as it
    // was.
    const auto undoButton = [&](GameObject* panel, GameObject* hint, ScreenLayout::HudRow& row) {
        if (!panel) return;
        // FeedbackInterface finds these buttons again by the object name "Undo", so the name must
        // change in both places or in neither.
        platform::Button& undo =
            parts.PlainButton(*panel, "Undo", "round_purple", kPurple, {1, 1}, {-465, -42}, {72, 75}, [undoScript] {
                undoScript->Press();
            });
        GameObject& icon = parts.scene.CreateObject("Icon", &undo.GetGameObject());
        parts.Place(icon, {0.5f, 0.5f}, {0, 3}, {46, 46});
        if (parts.Art("icon_undo").IsValid()) {
            parts.Picture(icon, "icon_undo", Color::White()).raycastTarget = false;
        } else {
            // The stand-in art has no icons: an arrow from the font says the same.
            parts.Label(icon, "\u21B6", 40, Color::White(), TextAnchor::MiddleCenter).wrap = false;
        }
        // Its own slot, just before the hint's.
        auto* rect = undo.GetGameObject().GetComponent<RectTransform>();
        // With no hint button the search is for null, finds nothing in a row of real buttons, and
        // the undo goes to the end. Otherwise a row of music, sound, rate, hint, pause becomes
        // music, sound, rate, undo, hint, pause.
        const auto* hintRect = hint ? hint->GetComponent<RectTransform>() : nullptr;
        auto at = std::find(row.buttons.begin(), row.buttons.end(), hintRect);
        row.buttons.insert(at, rect);
    };
    undoButton(game.inGameScript->landscapePanel, game.inGameScript->findButton1, layout.landscape);
    // The portrait buttons are children of a row inside the portrait panel, so the hint's parent
    // is used to make the undo its sibling. Without a portrait hint there is no row to find, and
    // that layout is skipped.
    GameObject* portraitRow = game.inGameScript->findButton2 ? game.inGameScript->findButton2->GetParent() : nullptr;
    undoButton(portraitRow, game.inGameScript->findButton2, layout.portrait);
}

// The question before the records are wiped, over the statistics panel.
GameObject& AddResetQuestion(const Parts& parts, GameObject& cover, StatisticsPanel& stats, ScreenLayout& layout) {
    // The question is a child of the statistics cover, so hiding the statistics hides it too. Only
    // its Yes button reaches ConfirmReset; the panel's own reset button merely asks.
    StatisticsPanel* panel = &stats;
    GameObject& askCover = parts.Cover(cover, "AskReset", 0.6f);
    GameObject& ask = parts.Panel(askCover, "stats.ask.title", {540, 300});
    GameObject& message = parts.scene.CreateObject("Message", &ask);
    parts.Place(message, {0.5f, 0.5f}, {0, 30}, {480, 80});
    parts.Words(message, "stats.ask.message", 24, kBrown);
    parts.Words(parts.PlainButton(ask, "Yes", "button_green", kGreen, {0.5f, 0.5f}, {-120, -80}, {220, 84},
                                  [panel] { panel->ConfirmReset(); }).GetGameObject(), "ask.yes", 30);
    parts.Words(parts.PlainButton(ask, "No", "button_red", kRed, {0.5f, 0.5f}, {120, -80}, {220, 84},
                                  [panel] { panel->CancelReset(); }).GetGameObject(), "ask.no", 30);
    // The panel keeps the cover, not the box inside it, so that showing the question also dims
    // what lies behind.
    stats.askReset = &askCover;
    layout.AddPanel(*ask.GetComponent<RectTransform>());
    askCover.SetActive(false);
    return askCover;
}

// The list of figures and best times, scrolling inside the panel.
void AddStatisticsList(const Parts& parts, GameObject& panel, StatisticsPanel& stats, ScreenLayout::Panel& laid) {
    // The layout is told the list's height, least width and line height along with its rectangle.
    // The panel entry is filled in here, before the reset question adds another panel to the
    // layout, so the reference is not used after a later AddPanel.
    GameObject& viewport = parts.scene.CreateObject("List", &panel);
    laid.list = &parts.Place(viewport, {0.5f, 0.5f}, {0, 20}, {560, 360});
    laid.listHeight = 360.0f;
    laid.minWidth = 520.0f;
    laid.listLine = stats.lineHeight;
    // Clear, but there to be pressed: a drag anywhere on the list scrolls it.
    viewport.AddComponent<Image>().color = Color{1, 1, 1, 0};
    stats.scroll = &viewport.AddComponent<platform::ScrollArea>();
    GameObject& content = parts.scene.CreateObject("Content", &viewport);
    auto& contentRect = content.AddComponent<RectTransform>();
    // Pinned to the viewport's top edge with the pivot there too, so added height extends
    // downwards and the first line stays at the top. The height starts at zero; the statistics
    // panel and the scroll area both hold this rectangle.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    stats.content = &contentRect;
    stats.scroll->content = &contentRect;
    // Each entry serves as object name and as language key. The order fixes which slot of
    // stats.figures a figure has, and a list shorter than kFigureLines would leave null names at
    // its end.
    const char* figureNames[StatisticsPanel::kFigureLines] = {"stats.won",   "stats.lost",  "stats.hints",
                                                              "stats.undos", "stats.pairs", "stats.time"};
    for (int k = 0; k < StatisticsPanel::kFigureLines; ++k) {
        StatisticsPanel::Line line = parts.ListLine(content, figureNames[k]);
        parts.language.Show(figureNames[k], *line.name);
        line.object->GetComponent<RectTransform>()->anchoredPosition = {0.0f, -static_cast<float>(k) * stats.lineHeight};
        stats.figures[static_cast<std::size_t>(k)] = line;
    }
    stats.bestHeading = parts.ListLine(content, "stats.best");
    parts.language.Show("stats.best", *stats.bestHeading.name);
    stats.bestHeading.name->color = Color::FromBytes(200, 60, 110);
    // One hidden line for each level is made up front, so showing a best time needs no new
    // objects. A line does not record its level; only its index in bestLines tells it apart.
    stats.bestLines.reserve(SelectLevelScript::kLevelCount);
    for (int level = 1; level <= SelectLevelScript::kLevelCount; ++level) {
        StatisticsPanel::Line line = parts.ListLine(content, "Best");
        line.object->SetActive(false);
        stats.bestLines.push_back(line);
    }
}

// The statistics panel over the level select screen, and its question.
StatisticsPanel& AddStatistics(const Parts& parts, GameScene& game, GameObject& canvas, ScreenLayout& layout) {
    GameObject& cover = parts.Cover(canvas, "Statistics", 0.6f);
    StatisticsPanel& stats = cover.AddComponent<StatisticsPanel>();
    stats.language = game.languageSetup;
    GameObject& panel = parts.Panel(cover, "stats.title", {620, 560});
    ScreenLayout::Panel& laid = layout.AddPanel(*panel.GetComponent<RectTransform>(), 76.0f);
    AddStatisticsList(parts, panel, stats, laid);
    StatisticsPanel* self = &stats;
    // Counted from their centres, the two buttons span -240 to -20 and 20 to 240 across the panel,
    // which leaves 40 between them. Their tops reach 98 above the panel's bottom edge, and the
    // list ends at 120.
    platform::Button& reset = parts.PlainButton(panel, "Reset", "button_red", kRed, {0.5f, 0.0f}, {-130, 60},
                                                {220, 76}, [self] { self->AskReset(); });
    parts.Words(reset.GetGameObject(), "stats.reset", 28);
    platform::Button& close = parts.PlainButton(panel, "Close", "button_blue", kBlue, {0.5f, 0.0f}, {130, 60},
                                                {220, 76}, [self] { self->Close(); });
    parts.Words(close.GetGameObject(), "stats.close", 28);
    GameObject& askCover = AddResetQuestion(parts, cover, stats, layout);
    // Both stand in front of the level select screen, so the keys reach
    // them first while they are open.
    if (KeyboardFocus* focus = game.keyboardFocus) focus->layers.insert(focus->layers.begin(), {&askCover, &cover});
    cover.SetActive(false);
    return stats;
}

}  // namespace

ExtrasInterface ExtrasInterface::Build(GameScene& game, const GameAssets& assets) {
    // The inner braces fill the InterfaceKit base, the outer ones Parts itself, which has no
    // fields of its own.
    const Parts parts{{*game.scene, assets, *game.languageSetup}};
    ExtrasInterface extras;
    // The HUD is a direct child of the canvas, and the canvas carries the ScreenLayout. Neither is
    // checked, so the main interface must be complete before this call.
    GameObject& canvas = *game.inGameScript->GetGameObject().GetParent();
    ScreenLayout& layout = *canvas.GetComponent<ScreenLayout>();
    extras.statisticsPanel = &AddStatistics(parts, game, canvas, layout);
    AddSelectButtons(parts, game, layout, *extras.statisticsPanel, extras);
    AddUndo(parts, game, layout, extras);
    return extras;
}

}  // namespace pawpath
