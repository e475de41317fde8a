#include "flow/widgets/StarControl.h"

#include "effects/EffectControl.h"
#include "platform/GameObject.h"

namespace pawpath {

void StarControl::SetActive(bool isActive) {
    if (!starObj) return;
    starObj->SetActive(isActive);
    if (!isActive) return;
    starObj->transform.localScale = {0, 0, 0};
    ScaleIn();
}

void StarControl::ScaleIn() { StartCoroutine(EffectControl::Scale(starObj->transform, {1, 1, 1}, 0.8f)); }

}  // namespace pawpath
