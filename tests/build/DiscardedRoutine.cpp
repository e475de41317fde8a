// Compiled by nodiscard.sh only, never linked: a routine that is made and
// dropped must stop the build, and one that is kept must not.
#include "platform/routine/Routine.h"

pawpath::platform::Routine Work() { co_return; }

void Use() {
#ifdef DROP_IT
    Work();
#else
    pawpath::platform::Routine kept = Work();
    static_cast<void>(kept);
#endif
}
