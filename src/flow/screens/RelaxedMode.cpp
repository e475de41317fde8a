/*
 * Stores the choice of relaxed play as 1 or 0 and draws the switch for it. The object holds no
 * copy: IsOn reads the store at each call, so other screens see a change the next time they ask.
 * Toggle writes first and then redraws.
 */
#include "flow/screens/RelaxedMode.h"

#include "flow/language/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/screens/SelectLevelScript.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PlaySound.h"

namespace pawpath {

bool RelaxedMode::IsOn() {
    const platform::PreferenceStore* store = Settings::GetStore();
    return store && store->GetInt(kKey, 0) == 1;
}

void RelaxedMode::Set(bool on) {
    // Without a store the choice is dropped, and IsOn goes on answering false.
    if (platform::PreferenceStore* store = Settings::GetStore()) store->SetInt(kKey, on ? 1 : 0);
}

void RelaxedMode::Toggle() {
    const MainCanvas* canvas = MainCanvas::Main();
    if (canvas && canvas->selectLevelScript && canvas->selectLevelScript->isSelected) return;
    PlaySound(TypeAudio::SoundClick);
    Set(!IsOn());
    ShowState();
}

void RelaxedMode::ShowState() {
    const bool on = IsOn();
    if (label) label->text = language ? language->Word(on ? "relaxed.on" : "relaxed.off") : (on ? "Relaxed: on" : "Relaxed: off");
    if (onMark) onMark->SetActive(on);
    // White words read on the green face but not on the pale grey one it
    // wears while off: there they turn dark.
    if (label) label->color = on ? platform::Color::White() : platform::Color{0.2f, 0.22f, 0.26f, 1.0f};
    // Pictures replace the tint, so the face's colour is left alone here. The label's colour is
    // set before this return because it applies either way.
    if (looks) {
        looks->Use(on ? onLooks : offLooks);
        return;
    }
    if (face) face->color = on ? platform::Color::White() : platform::Color{0.6f, 0.6f, 0.65f, 1.0f};
}

void RelaxedMode::Update() {
    if (GetScene().GetInput().GetKeyDown('r')) Toggle();
}

}  // namespace pawpath
