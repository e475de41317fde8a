// Where on the screen a banner view sits.
#pragma once

namespace pawpath::platform {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace pawpath::platform
