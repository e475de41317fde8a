#include "support/LevelSoak.h"

#include <string>

#include "rules/TypeAction.h"
#include "support/HangWatch.h"

namespace pawpath {

bool LevelSoak::Play(int first, int last) {
    // A jump ahead plays as a player who has come that far: the level is
    // the newest open one, so its win opens the next as every win before did.
    if (game.store.GetInt("maxlevel", 1) < first) game.store.SetInt("maxlevel", first);
    game.game.StartLevel(first);
    for (int level = first; level <= last; ++level) {
        const int writesAtStart = game.store.GetWriteCount();
        const long framesAtStart = game.framesStepped;
        if (game.store.GetInt("level") != level || game.game.typeAction->isGameOver) {
            game.Fail("level " + std::to_string(level) + " did not start");
            return false;
        }
        HangWatch::Doing("soak, playing level " + std::to_string(level) + " to its win");
        if (!game.PlayToTheWin() || !game.WaitOutInterstitial(false)) return false;
        LevelRecord record;
        record.level = level;
        record.counts = game.GetCounts();
        record.preferenceWrites = record.counts.preferenceWrites - writesAtStart;
        record.frames = game.framesStepped - framesAtStart;
        records.push_back(record);
        if (level < last && !game.PressContinue()) return false;
    }
    return true;
}

}  // namespace pawpath
