#include "platform/Input.h"

namespace pawpath::platform {

void Input::ProcessFrame(Scene&) {}

}  // namespace pawpath::platform
