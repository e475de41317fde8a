// One level button of the level select table: open or locked, its number,
// and the press that starts its level a quarter second later.
#pragma once

#include "effects/ButtonLooks.h"
#include "platform/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class Button;
class Image;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class StarLevelControl;

class ItemUnit : public platform::Component {
public:
    int index = 0;  // the level, 1 to 150
    platform::Text* numberText = nullptr;
    platform::Color hideColor{0.42f, 0.45f, 0.5f, 1.0f};
    bool IsActive = false;
    platform::Button* startButton = nullptr;
    // The looks of the button, and the star of a level already won.
    platform::Image* face = nullptr;
    ButtonLooks* looks = nullptr;
    ButtonLooks::Set openLooks;
    ButtonLooks::Set currentLooks;
    platform::Sprite lockedSprite;
    StarLevelControl* star = nullptr;

    void SetLock();
    // `maxLv` is the newest open level: that button is marked as current.
    void SetOpen(int maxLv);
    // Bound to the button's click: open levels only, one press a visit.
    void ButtonPress();
    bool IsRunning() const { return running; }

    void OnEnable() override;

private:
    platform::Routine ButtonClick();
    void ShowNumber(platform::Color colour);
    void ShowLook(const ButtonLooks::Set* set, platform::Color standIn);
    void ShowStar(bool won);

    bool running = false;
};

}  // namespace pawpath
