// Relaxed play: no clock (the timer bar hidden, no loss by time), hints
// without count and undo for free. A switch on the level select screen and
// its R key turn it on and off; the choice is kept under a key of its own
// and the levels it opens are the same "maxlevel" as the timed game's.
#pragma once

#include "effects/ButtonLooks.h"
#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
class Image;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class LanguageSetup;

class RelaxedMode : public platform::Component {
public:
    static constexpr const char* kKey = "relaxed";

    platform::Text* label = nullptr;    // the switch's words, naming its state
    platform::Image* face = nullptr;    // tinted while on, unless it has looks
    // The switch's pictures for each state, so its look says on or off
    // before its words do; without them the face is tinted.
    ButtonLooks* looks = nullptr;
    ButtonLooks::Set onLooks;
    ButtonLooks::Set offLooks;
    platform::GameObject* onMark = nullptr;  // shown only while on (a tick)
    LanguageSetup* language = nullptr;

    // The stored choice; off with no store or a value other than 1.
    static bool IsOn();
    static void Set(bool on);

    // The switch pressed: flips the choice, unless a level is already on
    // its way in from the table.
    void Toggle();
    // Label and tint from the stored choice.
    void ShowState();

    void OnEnable() override { ShowState(); }
    // The R key, while the level select screen (this switch's parent) shows.
    void Update() override;
};

}  // namespace pawpath
