/*
 * Switches a star and its holder: showing wakes both, while SetActive(false) hides the star and
 * leaves the holder on.
 */
#include "flow/widgets/StarLevelControl.h"

#include "platform/GameObject.h"

namespace pawpath {

void StarLevelControl::SetActive(bool isActive) {
    if (starObj) starObj->SetActive(isActive);
    if (isActive && !GetGameObject().IsActiveSelf()) SetActiveObj(true);
}

void StarLevelControl::SetActiveObj(bool isActive) { GetGameObject().SetActive(isActive); }

}  // namespace pawpath
