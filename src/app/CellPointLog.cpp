#include "app/CellPointLog.h"

#include <cmath>
#include <string>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/Scene.h"
#include "platform/services/ApplicationService.h"
#include "platform/services/ScreenSize.h"
#include "rules/TypeAction.h"
#include "scene/GameScene.h"

namespace pawpath {

namespace {

std::string Name(const Vec2& cell) { return std::to_string(cell.R) + "," + std::to_string(cell.C); }

}  // namespace

void CellPointLog::Update() {
    platform::Scene& scene = GetScene();
    platform::ApplicationService* app = scene.services.application;
    if (!game || !app) return;
    const platform::Vector2 screen = platform::GetScreenSize(scene);
    if (loggedFor != screen) {
        loggedFor = screen;
        const TypeAction& rules = *game->typeAction;
        for (int r = 1; r <= rules.row - 2; ++r) {
            for (int c = 1; c <= rules.col - 2; ++c) {
                const Tile* tile = game->cubeCreater->listTileScript(r, c);
                if (!tile || !rules.map(r, c)) continue;
                const platform::Vector2 p = game->CellToScreen(Vec2(r, c));
                app->Log("cell " + Name(Vec2(r, c)) + " kind " +
                         std::to_string(tile->index) + " at " + std::to_string(std::lround(p.x)) + "," +
                         std::to_string(std::lround(p.y)));
            }
        }
    }
    const std::optional<Vec2> now = game->typeAction->pos1;
    if (now != selected) {
        selected = now;
        app->Log(now ? "selected cell " + Name(*now) : "selection cleared");
    }
    const std::optional<Vec2> hint = game->typeAction->found0;
    if (hint != hinted) {
        hinted = hint;
        if (hint) app->Log("hint shown on cells " + Name(*hint) + " and " + Name(*game->typeAction->found1));
    }
}

}  // namespace pawpath
