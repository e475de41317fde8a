// Puts an object back to its rest scale whenever it is hidden, so an effect
// cut short never leaves it oversized the next time it shows.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector3.h"

namespace pawpath {

class SetScaleDisable : public platform::Component {
public:
    platform::Vector3 enableScale{1, 1, 1};

    void OnDisable() override;
};

}  // namespace pawpath
