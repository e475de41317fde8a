// The level select screen: a table of the 150 levels, open up to the
// highest reached, and the one way into play (StartPlayLevel). This table is
// plain; its looks live in the scene.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class SelectLevelScript : public platform::Component {
public:
    static constexpr int kLevelCount = 150;

    // The table's parent, set in the scene; Preload fills it.
    platform::GameObject* content = nullptr;
    platform::Sprite openSprite;
    platform::Sprite currentSprite;
    platform::Sprite lockedSprite;
    int columns = 15;          // on a wide screen; a tall one takes portraitColumns
    int portraitColumns = 10;
    float cellWidth = 72.0f;   // interface units
    float cellHeight = 58.0f;
    int fontSize = 22;
    // Above 0, every level lasts this many seconds: a way to try the end of
    // a level without waiting minutes for it.
    float timeLimitOverride = 0.0f;

    bool isSelected = false;

    // The level's time limit in seconds: 600 - 4 x level, at least 200.
    float GetTime(float currentLevel) const;

    // Makes the level buttons, once.
    void Preload();
    // The lock of every button from "maxlevel".
    void ResetContentTable();
    void ReSet(bool isContinue, bool isLoadFromSave);
    void StartPlayLevel(int level, bool isLoadFromSave);

    // A press on level `index`'s button: open levels only, one at a time.
    void LevelPressed(int index);

    void SetActive(bool isActive);
    bool IsShown() const;

    // For tests: the button of level `index` (1 to 150).
    platform::Button* GetLevelButton(int index) const;
    bool IsLevelOpen(int index) const;

    // Places the buttons in rows for the screen's current shape; again
    // whenever the screen changes shape under the open table.
    void LayOut();

private:
    struct LevelButton {
        platform::GameObject* object = nullptr;
        platform::Button* button = nullptr;
        platform::Image* image = nullptr;
        platform::Text* label = nullptr;
        bool open = false;
    };

    platform::Routine StartAfterPress(int index);

    std::vector<LevelButton> levelButtons;
};

}  // namespace pawpath
