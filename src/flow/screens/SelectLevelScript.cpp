#include "flow/screens/SelectLevelScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CuberCreater.h"
#include "flow/BackgroundMusic.h"
#include "flow/layout/SelectPlan.h"
#include "flow/widgets/AddSelectItem.h"
#include "flow/screens/InGameScript.h"
#include "flow/widgets/ItemUnit.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/timer/bar.h"
#include "effects/TypeWater.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

float SelectLevelScript::GetTime(float currentLevel) const {
    if (timeLimitOverride > 0.0f) return timeLimitOverride;
    return std::max(200.0f, 600.0f - 4.0f * currentLevel);
}

void SelectLevelScript::Preload() {
    if (!listUnit.empty() || !addScript) return;
    addScript->CreateTable();
    listUnit = addScript->listUnit;
}

int SelectLevelScript::ColumnsFor(platform::Vector2 screen) const {
    // As many whole cells as the view is wide, up to the count for the shape:
    // a column cut at the screen's edge is a level the player cannot reach.
    const int most = screen.x >= screen.y ? columns : portraitColumns;
    if (!scroll || cellWidth <= 0.0f) return most;
    const float view = platform::RectTransform::FrameOf(scroll->GetGameObject(), screen).rect.width;
    return std::clamp(static_cast<int>((view - 2.0f * kTableEdge) / cellWidth), 1, std::max(most, 1));
}

void SelectLevelScript::LayOut() {
    // Nothing to place before the table is built; the build lays it out.
    if (!rec || listUnit.empty()) return;
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const int perRow = ColumnsFor(screen);
    if (screen == laidOutFor && perRow == laidOutColumns && cellWidth == laidOutCell && cellHeight == laidOutRow) {
        return;
    }
    laidOutFor = screen;
    laidOutColumns = perRow;
    // Square cells; rows that stand closer keep their buttons' size.
    const platform::Vector2 button{cellWidth - SelectPlan::kCellMargin, cellWidth - SelectPlan::kCellHeightMargin};
    const int rows = (static_cast<int>(listUnit.size()) + perRow - 1) / perRow;
    rec->sizeDelta = {static_cast<float>(perRow) * cellWidth, static_cast<float>(rows) * cellHeight};
    for (std::size_t k = 0; k < listUnit.size(); ++k) {
        auto* rect = listUnit[k]->GetGameObject().GetComponent<platform::RectTransform>();
        const int column = static_cast<int>(k) % perRow;
        const int row = static_cast<int>(k) / perRow;
        rect->anchoredPosition = {(static_cast<float>(column) + 0.5f) * cellWidth,
                                  -(static_cast<float>(row) + 0.5f) * cellHeight};
        const platform::Vector2 old = rect->sizeDelta;
        if (old.x != button.x || old.y != button.y) {
            // A bigger cell for a finger on a small screen: the number keeps its place on the face.
            rect->sizeDelta = button;
            if (auto* number = listUnit[k]->numberText) {
                auto* at = number->GetGameObject().GetComponent<platform::RectTransform>();
                if (old.x > 0.0f && old.y > 0.0f) {
                    at->anchoredPosition = {at->anchoredPosition.x * button.x / old.x,
                                            at->anchoredPosition.y * button.y / old.y};
                }
            }
        }
    }
    laidOutCell = cellWidth;
    laidOutRow = cellHeight;
    if (scroll) scroll->ClampContent();
}

void SelectLevelScript::Update() { LayOut(); }

void SelectLevelScript::ScrollToLevel(int index) {
    if (!rec || !scroll || index < 1 || listUnit.empty()) return;
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const int perRow = ColumnsFor(screen);
    const float view = platform::RectTransform::FrameOf(scroll->GetGameObject(), screen).rect.height;
    const int row = (std::min(index, static_cast<int>(listUnit.size())) - 1) / perRow;
    // The row about the middle of the view, the view's top on a row's top
    // edge: the rows it shows are whole, as at rest.
    const int shown = std::max(1, static_cast<int>(std::floor(view / cellHeight + 0.01f)));
    rec->anchoredPosition.y = static_cast<float>(std::max(0, row - (shown - 1) / 2)) * cellHeight;
    scroll->ClampContent();
}

void SelectLevelScript::ResetContentTable() {
    LayOut();
    const int n = std::min(Settings::GetMaxLevel(), kLevelCount);
    for (std::size_t k = 0; k < listUnit.size(); ++k) {
        ItemUnit& unit = *listUnit[k];
        if (static_cast<int>(k) < n) unit.SetOpen(n);
        else unit.SetLock();
    }
}

void SelectLevelScript::ReSet(bool isContinue, bool isLoadFromSave) {
    isSelected = false;
    ResetContentTable();
    if (isContinue) {
        StartPlayLevel(Settings::GetLevel(), isLoadFromSave);
    } else {
        // No banner call here: leaving a level went through a moment that
        // showed it already (a win, a loss, an open question), and the first
        // banner shows by itself once it has loaded.
        SetActive(true);
        ScrollToLevel(std::min(Settings::GetMaxLevel(), kLevelCount));
    }
}

void SelectLevelScript::StartPlayLevel(int level, bool isLoadFromSave) {
    const MainObjControl* holder = MainObjControl::Instant();
    MainCanvas* canvas = MainCanvas::Main();
    Settings::SetLevel(level);
    MainState::state = MainState::State::Ingame;
    BackgroundMusic::Follow();
    holder->typeAction->SetTypePlay(level);
    holder->cubeCreater->ResetFromLevel(level, isLoadFromSave);
    canvas->inGameScript->ResetCurrentLevel(level);
    // With the wave, taps open once it has brought every tile home.
    if (holder->typeWater) holder->typeWater->AnimationTile();
    else MainState::allowButton = true;
    AdsCalls::Get().HideBanner();
    SetActive(false);
    if (auto* app = GetScene().services.application) app->Log("level " + std::to_string(level) + " started");
    Statistics::BeginLevel(GetScene().time.time);
    // A relaxed level has no clock at all: the bar is hidden and never runs out.
    const bool timed = !RelaxedMode::IsOn();
    canvas->inGameScript->ShowFindCount();
    holder->barScript->GetGameObject().SetActive(timed);
    if (!timed) return;
    // Last: its first check runs at once, and a saved time at the limit loses
    // the level there. Nothing after it may open the taps or hide the banner
    // again under the lose panel.
    holder->barScript->TimerGo(GetTime(static_cast<float>(level)), isLoadFromSave);
}

void SelectLevelScript::LevelPressed(int index) {
    if (index < 1 || index > static_cast<int>(listUnit.size()) || !IsShown()) return;
    listUnit[static_cast<std::size_t>(index - 1)]->ButtonPress();
}

void SelectLevelScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

bool SelectLevelScript::IsShown() const { return GetGameObject().IsActiveSelf(); }

platform::Button* SelectLevelScript::GetLevelButton(int index) const {
    if (index < 1 || index > static_cast<int>(listUnit.size())) return nullptr;
    return listUnit[static_cast<std::size_t>(index - 1)]->startButton;
}

bool SelectLevelScript::IsLevelOpen(int index) const {
    if (index < 1 || index > static_cast<int>(listUnit.size())) return false;
    return listUnit[static_cast<std::size_t>(index - 1)]->IsActive;
}

}  // namespace pawpath
