/*
 * Fills a scrolling list with the player's totals and best times and runs the question that guards
 * their reset. Opening the panel and confirming the reset both go through Refresh, which reads
 * Statistics and Settings afresh and lays the rows out again. Whether the panel or the question is
 * up is kept only in the active flags of their objects. The public actions test those flags first,
 * so a press that does not apply changes nothing and makes no sound.
 */
#include "flow/screens/StatisticsPanel.h"

#include <cstdio>

#include "flow/screens/InGameScript.h"
#include "flow/language/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/screens/SelectLevelScript.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "services/PlaySound.h"

namespace pawpath {

namespace {

// Rows count down from the top, so the offset is negative: slot 6 at a height of 40 lies at -240.
void Place(StatisticsPanel::Line& line, int slot, float height) {
    if (auto* rect = line.object->GetComponent<platform::RectTransform>()) {
        rect->anchoredPosition = {0.0f, -static_cast<float>(slot) * height};
    }
}

}  // namespace

std::string StatisticsPanel::Clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[24];
    // 3725 seconds gives 1:02:05, while 125 gives 2:05.
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    }
    return text;
}

std::string StatisticsPanel::Word(const char* name) const { return language ? language->Word(name) : name; }

void StatisticsPanel::Open() {
    const MainCanvas* canvas = MainCanvas::Main();
    const SelectLevelScript* select = canvas ? canvas->selectLevelScript : nullptr;
    if (!select || !select->IsShown() || select->isSelected || IsShown()) return;
    PlaySound(TypeAudio::SoundClick);
    // Close leaves the question's own flag alone, so one still up at that time would come back
    // with the panel.
    if (askReset) askReset->SetActive(false);
    GetGameObject().SetActive(true);
    Refresh();
}

void StatisticsPanel::Close() {
    if (!IsShown()) return;
    PlaySound(TypeAudio::SoundClick);
    GetGameObject().SetActive(false);
}

void StatisticsPanel::Refresh() {
    const Statistics::Totals totals = Statistics::Read();
    // The order must match the first five figure lines; the sixth holds the time and goes through
    // Clock instead.
    const std::array<int, kFigureLines - 1> counts{totals.won, totals.lost, totals.hints, totals.undos, totals.pairs};
    for (int k = 0; k < kFigureLines - 1; ++k) {
        if (figures[static_cast<std::size_t>(k)].value) {
            figures[static_cast<std::size_t>(k)].value->text = std::to_string(counts[static_cast<std::size_t>(k)]);
        }
    }
    if (Line& time = figures[kFigureLines - 1]; time.value) time.value->text = Clock(totals.seconds);

    // The next free row. The figures hold rows 0 to 5, so the heading takes row 6.
    int slot = kFigureLines;
    if (bestHeading.object) Place(bestHeading, slot++, lineHeight);
    shownBestTimes = 0;
    const std::string levelWord = InGameScript::LevelWord();
    for (int level = 1; level <= static_cast<int>(bestLines.size()); ++level) {
        const int best = Settings::GetBestTime(level);
        if (best <= 0) continue;
        Line& line = bestLines[static_cast<std::size_t>(shownBestTimes++)];
        line.name->text = levelWord + " " + std::to_string(level);
        line.value->text = Clock(best);
        line.object->SetActive(true);
        Place(line, slot++, lineHeight);
    }
    // Hides lines that an earlier, longer list had filled.
    for (std::size_t k = static_cast<std::size_t>(shownBestTimes); k < bestLines.size(); ++k) {
        if (bestLines[k].object->IsActiveSelf()) bestLines[k].object->SetActive(false);
    }
    // With no record the heading says so, on the line under it: the message
    // is too long in some languages to share the heading's own line.
    if (bestHeading.value) {
        bestHeading.value->text = shownBestTimes == 0 ? Word("stats.nobest") : std::string();
        bestHeading.value->alignment = platform::TextAnchor::MiddleLeft;
        if (auto* rect = bestHeading.value->GetGameObject().GetComponent<platform::RectTransform>()) {
            rect->anchoredPosition.y = -lineHeight;
        }
        // The message takes a row of its own, which the content's height must include: 8 rows of
        // 40 make 320.
        if (shownBestTimes == 0) ++slot;
    }

    if (content) {
        content->sizeDelta.y = static_cast<float>(slot) * lineHeight;
        content->anchoredPosition.y = 0.0f;
    }
    if (scroll) scroll->ClampContent();
}

void StatisticsPanel::AskReset() {
    if (!IsShown() || IsAskShown()) return;
    PlaySound(TypeAudio::SoundClick);
    if (askReset) askReset->SetActive(true);
}

void StatisticsPanel::ConfirmReset() {
    // This also proves that askReset is set, so it is used unchecked below.
    if (!IsAskShown()) return;
    PlaySound(TypeAudio::SoundClick);
    Statistics::ResetAll();
    askReset->SetActive(false);
    Refresh();
}

void StatisticsPanel::CancelReset() {
    if (!IsAskShown()) return;
    PlaySound(TypeAudio::SoundClick);
    askReset->SetActive(false);
}

bool StatisticsPanel::IsShown() const { return GetGameObject().IsActiveSelf(); }

// The question's flag can stay on while the panel is closed, so both are tested.
bool StatisticsPanel::IsAskShown() const { return IsShown() && askReset && askReset->IsActiveSelf(); }

void StatisticsPanel::Update() {
    if (!GetScene().GetInput().GetBackKeyDown()) return;
    if (IsAskShown()) CancelReset();
    else Close();
}

}  // namespace pawpath
