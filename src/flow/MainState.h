// The global game state and the tap gate. Two static fields that every part
// reads and writes directly; there is never an instance.
#pragma once

#include <cstdint>

namespace pawpath {

class MainState {
public:
    enum class State : std::int32_t { Home = 0, Ingame = 1, GameOver = 2, Select = 3, Waiting = 4 };

    static inline State state = State::Home;
    // Closed while a panel or a question covers the board, and before a level starts.
    static inline bool allowButton = false;

    static void SetState(State newState) { state = newState; }
    static State GetState() { return state; }

    MainState() = delete;
};

}  // namespace pawpath
