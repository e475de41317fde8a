// Puts relaxed play, undo and the statistics into the game scene's
// interface: the relaxed switch and the statistics button on the level
// select screen, the undo button in the HUD, and the statistics panel.
#pragma once

namespace pawpath {

struct GameAssets;
class GameScene;
class RelaxedMode;
class StatisticsPanel;
class UndoButton;

struct ExtrasInterface {
    RelaxedMode* relaxedMode = nullptr;
    UndoButton* undoButton = nullptr;
    StatisticsPanel* statisticsPanel = nullptr;

    // Into a game scene whose interface is built; the panel starts hidden.
    static ExtrasInterface Build(GameScene& game, const GameAssets& assets);
};

}  // namespace pawpath
