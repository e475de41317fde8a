// The rules object that lives in the scene: the search and the level state of
// GamePlaying, plus the movement that closes the gaps after each match.
#pragma once

#include "rules/GamePlaying.h"

namespace pawpath {

class TypeAction : public GamePlaying {};

}  // namespace pawpath
