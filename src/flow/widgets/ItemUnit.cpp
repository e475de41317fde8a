#include "flow/widgets/ItemUnit.h"

#include <string>

#include "flow/MainCanvas.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/StarLevelControl.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

void ItemUnit::ShowNumber(platform::Color colour) {
    if (!numberText) return;
    numberText->text = std::to_string(index);
    numberText->color = colour;
}

void ItemUnit::ShowLook(const ButtonLooks::Set* set, platform::Color standIn) {
    if (!face) return;
    const platform::Sprite& look = set ? set->normal : lockedSprite;
    if (looks) {
        looks->disabled = lockedSprite;
        if (set) looks->Use(*set);
        else looks->Refresh();
    } else {
        face->sprite = look;
    }
    // Plain stand-in art: the colour alone tells open from current from locked.
    face->color = look.IsValid() ? platform::Color::White() : standIn;
}

void ItemUnit::SetOpen(int maxLv) {
    ShowNumber(platform::Color::White());
    IsActive = true;
    if (startButton && !startButton->interactable) startButton->interactable = true;
    const bool current = index == maxLv;
    ShowLook(current ? &currentLooks : &openLooks,
             current ? platform::Color::FromBytes(240, 150, 40) : platform::Color::FromBytes(60, 130, 220));
    ShowStar(Settings::GetBestTime(index) > 0);
}

void ItemUnit::ShowStar(bool won) {
    if (!star) return;
    // The holder goes too: a hidden branch costs the frame nothing.
    if (won) star->SetActive(true);
    else star->SetActiveObj(false);
}

void ItemUnit::SetLock() {
    ShowNumber(hideColor);
    IsActive = false;
    if (startButton && startButton->interactable) startButton->interactable = false;
    ShowLook(nullptr, platform::Color::FromBytes(130, 130, 140));
    ShowStar(false);
}

void ItemUnit::OnEnable() {
    running = false;
    GetTransform().localScale = {1, 1, 1};
}

void ItemUnit::ButtonPress() {
    MainCanvas* canvas = MainCanvas::Main();
    SelectLevelScript* screen = canvas ? canvas->selectLevelScript : nullptr;
    if (!IsActive || running || !screen || screen->isSelected || !IsActiveAndEnabled()) return;
    // Hosted on the holder: the start hides this screen, and hiding a host
    // stops its routines, this one among them, in the middle of its work.
    canvas->StartCoroutine(ButtonClick());
}

platform::Routine ItemUnit::ButtonClick() {
    MainCanvas::Main()->selectLevelScript->isSelected = true;
    running = true;
    PlaySound(TypeAudio::SoundClick);
    co_await platform::WaitForSeconds{0.25};
    AdsCalls::Get().HideBanner();
    running = false;
    // The screen was reached through MainCanvas.Reset, which already put
    // the last level to rest.
    MainCanvas::Main()->selectLevelScript->StartPlayLevel(index, false);
}

}  // namespace pawpath
