// The statistics panel, opened from the level select screen: the player's
// figures and the best time of every level won in the timed game, in a list
// that scrolls, and a reset that asks first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
class RectTransform;
class ScrollArea;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class LanguageSetup;

class StatisticsPanel : public platform::Component {
public:
    // One line of the list: a name at the left, its figure at the right.
    struct Line {
        platform::GameObject* object = nullptr;
        platform::Text* name = nullptr;
        platform::Text* value = nullptr;
    };

    static constexpr int kFigureLines = 6;  // won, lost, hints, undos, pairs, time

    LanguageSetup* language = nullptr;
    platform::ScrollArea* scroll = nullptr;
    platform::RectTransform* content = nullptr;  // the list, scrolled inside `scroll`
    platform::GameObject* askReset = nullptr;    // the reset question
    float lineHeight = 40.0f;
    // Made once in the scene: the figures, the best times' heading, and one
    // line per level for its best time.
    std::array<Line, kFigureLines> figures{};
    Line bestHeading;
    std::vector<Line> bestLines;

    // From the level select screen, while no level is on its way in.
    void Open();
    void Close();
    // The list filled from the store, scrolled to its top.
    void Refresh();
    void AskReset();
    void ConfirmReset();
    void CancelReset();

    bool IsShown() const;
    bool IsAskShown() const;
    // Best-time lines filled by the last Refresh.
    int ShownBestTimes() const { return shownBestTimes; }

    // The back key closes the question first, then the panel.
    void Update() override;

    // "m:ss", or "h:mm:ss" from an hour on.
    static std::string Clock(int seconds);

private:
    std::string Word(const char* name) const;

    int shownBestTimes = 0;
};

}  // namespace pawpath
