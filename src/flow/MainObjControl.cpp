#include "flow/MainObjControl.h"

#include "platform/Time.h"

namespace pawpath {

MainObjControl* MainObjControl::main = nullptr;

MainObjControl::~MainObjControl() {
    // A scene that goes away must not leave its holder reachable.
    if (main == this) main = nullptr;
}

void MainObjControl::Awake() {
    GetTime().targetFrameRate = 60;
    main = this;
}

}  // namespace pawpath
