#include "board/Tile.h"

#include "platform/GameObject.h"

namespace pawpath {

void Tile::Reset() {
    State = state::free;
    // Removed tiles were hidden; a new level shows every one of them again.
    GetGameObject().SetActive(true);
    isMoving = false;
}

}  // namespace pawpath
