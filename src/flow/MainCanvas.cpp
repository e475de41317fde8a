#include "flow/MainCanvas.h"

namespace pawpath {

MainCanvas* MainCanvas::mainCanvas = nullptr;

MainCanvas::~MainCanvas() {
    if (mainCanvas == this) mainCanvas = nullptr;
}

void MainCanvas::Awake() { mainCanvas = this; }

}  // namespace pawpath
