/*
 * Writes enableScale to the transform each time the component is disabled.
 */
#include "effects/SetScaleDisable.h"

#include "platform/Transform.h"

namespace pawpath {

void SetScaleDisable::OnDisable() { GetTransform().localScale = enableScale; }

}  // namespace pawpath
