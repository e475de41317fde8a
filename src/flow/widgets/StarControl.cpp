#include "flow/widgets/StarControl.h"

#include "effects/EffectControl.h"
#include "platform/GameObject.h"

namespace pawpath {

void StarControl::SetActive(bool isActive) {
    if (!starObj) return;
    starObj->SetActive(isActive);
    if (!isActive) return;
    // Shown again while still growing: the new pop starts from nothing
    // rather than two tweens pulling at one scale.
    StopAllCoroutines();
    starObj->transform.localScale = {0, 0, 0};
    ScaleIn();
}

void StarControl::ScaleIn() { StartCoroutine(EffectControl::Scale(starObj->transform, {1, 1, 1}, 0.8f)); }

}  // namespace pawpath
