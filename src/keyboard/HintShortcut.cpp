#include "keyboard/HintShortcut.h"

#include "platform/Scene.h"
#include "scene/GameScene.h"

namespace pawpath {

void HintShortcut::Update() {
    if (game && GetScene().GetInput().GetKeyDown('h')) game->AskHint();
}

}  // namespace pawpath
