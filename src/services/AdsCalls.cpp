#include "services/AdsCalls.h"

namespace pawpath {

namespace {

AdsCalls nowhere;
AdsCalls* current = nullptr;

}  // namespace

AdsCalls& AdsCalls::Get() { return current ? *current : nowhere; }

void AdsCalls::Set(AdsCalls* controller) { current = controller; }

}  // namespace pawpath
