// The level select screen: a scrolling table of the 150 levels, open up to
// the highest reached, and the one way into play (StartPlayLevel).
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class Button;
class RectTransform;
class ScrollArea;
}  // namespace pawpath::platform

namespace pawpath {

class AddSelectItem;
class ItemUnit;

class SelectLevelScript : public platform::Component {
public:
    static constexpr int kLevelCount = 150;

    // The table's rectangle inside the scroll area, and its builder.
    platform::RectTransform* rec = nullptr;
    AddSelectItem* addScript = nullptr;
    std::vector<ItemUnit*> listUnit;
    platform::ScrollArea* scroll = nullptr;

    int columns = 12;          // at most, on a wide screen; a tall one takes portraitColumns
    int portraitColumns = 7;
    static constexpr float kTableEdge = 4.0f;  // interface units kept clear at each side of the view
    float cellWidth = 96.0f;   // interface units
    float cellHeight = 96.0f;
    // Above 0, every level lasts this many seconds: a way to try the end of
    // a level without waiting minutes for it.
    float timeLimitOverride = 0.0f;

    bool isSelected = false;

    // The level's time limit in seconds: 600 - 4 x level, at least 200.
    float GetTime(float currentLevel) const;

    // Makes the level buttons, once.
    void Preload();
    void ReSet(bool isContinue, bool isLoadFromSave);
    void StartPlayLevel(int level, bool isLoadFromSave);

    // A press on level `index`'s button, from any source.
    void LevelPressed(int index);

    void SetActive(bool isActive);
    bool IsShown() const;
    // A screen turned or resized while the table shows gets its rows again.
    void Update() override;

    // The button of level `index` (1 to 150).
    platform::Button* GetLevelButton(int index) const;
    bool IsLevelOpen(int index) const;
    // Brings level `index`'s row into the middle of the view, as far as the
    // table allows.
    void ScrollToLevel(int index);
    // Places the buttons in rows for the screen's current shape; only when
    // that shape changed, so a frame at rest costs nothing here.
    void LayOut();
    // The columns of whole cells that fit the table's view on `screen`.
    int ColumnsFor(platform::Vector2 screen) const;

private:
    // The lock of every button from "maxlevel".
    void ResetContentTable();

    platform::Vector2 laidOutFor;
    int laidOutColumns = 0;
    float laidOutCell = 0.0f;
    float laidOutRow = 0.0f;
};

}  // namespace pawpath
