// Puts into the game scene's interface what tells the player how things
// stand: the time left on the timer bar and its last seconds, the shake of a
// refused hint or undo and the undo's disabled look, the cover that hides the
// board while paused, the relaxed switch's two looks and the hint badge
// sized for the sign of no limit.
#pragma once

namespace pawpath {

struct GameAssets;
class GameScene;

struct FeedbackInterface {
    // Into a game scene whose interface, extras included, is built.
    static void Build(GameScene& game, const GameAssets& assets);
};

}  // namespace pawpath
