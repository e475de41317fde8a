/*
 * Shows and hides the hint and selection markers purely by moving them, so repeating a show or a
 * hide needs no check of the current state.
 */
#include "rules/FaceCrt.h"

#include "platform/GameObject.h"
#include "services/MainAudio.h"

namespace pawpath {

namespace {

// A marker that was not wired is skipped, so its partner still moves.
void Place(platform::GameObject* marker, platform::Vector3 at) {
    if (marker) marker->transform.SetPosition(at);
}

void PlayChoice() {
    // Without an audio service the marker still appears, just silently.
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundChoice);
}

}  // namespace

void FaceCrt::Reset() {
    HideFind();
    HideSelect();
}

void FaceCrt::HideFind() {
    Place(find1, hiddenPosition);
    Place(find2, hiddenPosition);
}

void FaceCrt::HideSelect() {
    Place(select1, hiddenPosition);
    Place(select2, hiddenPosition);
}

void FaceCrt::ShowFind(platform::Vector2 pos1, platform::Vector2 pos2) {
    Place(find1, platform::Vector3(pos1, 0.0f));
    Place(find2, platform::Vector3(pos2, 0.0f));
}

void FaceCrt::ShowSelect1(platform::Vector2 pos1) {
    Place(select1, platform::Vector3(pos1, 0.0f));
    PlayChoice();
}

void FaceCrt::ShowSelect2(platform::Vector2 pos2) {
    Place(select2, platform::Vector3(pos2, 0.0f));
    PlayChoice();
}

}  // namespace pawpath
