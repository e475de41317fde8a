#include "flow/SelectLevelScript.h"

#include <algorithm>
#include <string>

#include "board/CuberCreater.h"
#include "flow/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/RelaxedMode.h"
#include "flow/bar.h"
#include "effects/TypeWater.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/ApplicationService.h"
#include "platform/services/ScreenSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
    if (!levelButtons.empty() || !content) return;
    platform::Scene& scene = GetScene();
    levelButtons.reserve(kLevelCount);
    for (int index = 1; index <= kLevelCount; ++index) {
        LevelButton entry;
        entry.object = &scene.CreateObject("Level " + std::to_string(index), content);
        auto& rect = entry.object->AddComponent<platform::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 1.0f};
        rect.sizeDelta = {cellWidth - 6.0f, cellHeight - 4.0f};
        entry.image = &entry.object->AddComponent<platform::Image>();
        entry.button = &entry.object->AddComponent<platform::Button>();
        entry.button->targetGraphic = entry.image;
        entry.button->AddListener([this, index] { LevelPressed(index); });

        platform::GameObject& labelObject = scene.CreateObject("Label", entry.object);
        labelObject.AddComponent<platform::RectTransform>().Stretch();
        entry.label = &labelObject.AddComponent<platform::Text>();
        entry.label->text = std::to_string(index);
        entry.label->fontSize = fontSize;
        entry.label->alignment = platform::TextAnchor::MiddleCenter;
        levelButtons.push_back(entry);
    }
}

void SelectLevelScript::LayOut() {
    if (!content) return;
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const int perRow = screen.x >= screen.y ? columns : portraitColumns;
    const int rows = (kLevelCount + perRow - 1) / perRow;
    if (auto* area = content->GetComponent<platform::RectTransform>()) {
        area->sizeDelta = {static_cast<float>(perRow) * cellWidth, static_cast<float>(rows) * cellHeight};
    }
    for (int index = 1; index <= static_cast<int>(levelButtons.size()); ++index) {
        auto* rect = levelButtons[static_cast<std::size_t>(index - 1)].object->GetComponent<platform::RectTransform>();
        const int column = (index - 1) % perRow;
        const int row = (index - 1) / perRow;
        rect->anchoredPosition = {static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight};
    }
}

void SelectLevelScript::ResetContentTable() {
    LayOut();
    const int maxLevel = Settings::GetMaxLevel();
    for (int index = 1; index <= static_cast<int>(levelButtons.size()); ++index) {
        LevelButton& entry = levelButtons[static_cast<std::size_t>(index - 1)];
        entry.open = index <= maxLevel;
        const platform::Sprite& look = index == maxLevel ? currentSprite : entry.open ? openSprite : lockedSprite;
        entry.image->sprite = look;
        if (!look.IsValid()) {
            // Plain stand-in art: the colour alone tells open from locked.
            entry.image->color = index == maxLevel ? platform::Color::FromBytes(240, 150, 40)
                                 : entry.open      ? platform::Color::FromBytes(60, 130, 220)
                                                   : platform::Color::FromBytes(130, 130, 140);
        }
        // A locked button shows its lock, not a number under it.
        entry.label->enabled = entry.open;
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
    }
}

void SelectLevelScript::StartPlayLevel(int level, bool isLoadFromSave) {
    const MainObjControl* holder = MainObjControl::Instant();
    MainCanvas* canvas = MainCanvas::Main();
    Settings::SetLevel(level);
    MainState::state = MainState::State::Ingame;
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
    if (isSelected || !IsLevelOpen(index) || !IsShown()) return;
    isSelected = true;
    PlaySound(TypeAudio::SoundClick);
    // Hosted on the holder: the start hides this screen, and hiding a host
    // stops its routines, this one among them.
    MainCanvas::Main()->StartCoroutine(StartAfterPress(index));
}

platform::Routine SelectLevelScript::StartAfterPress(int index) {
    co_await platform::WaitForSeconds{0.25};
    AdsCalls::Get().HideBanner();
    // The screen was reached through MainCanvas.Reset, which already put
    // the last level to rest.
    StartPlayLevel(index, false);
}

void SelectLevelScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

bool SelectLevelScript::IsShown() const { return GetGameObject().IsActiveSelf(); }

platform::Button* SelectLevelScript::GetLevelButton(int index) const {
    if (index < 1 || index > static_cast<int>(levelButtons.size())) return nullptr;
    return levelButtons[static_cast<std::size_t>(index - 1)].button;
}

bool SelectLevelScript::IsLevelOpen(int index) const {
    if (index < 1 || index > static_cast<int>(levelButtons.size())) return false;
    return levelButtons[static_cast<std::size_t>(index - 1)].open;
}

}  // namespace pawpath
