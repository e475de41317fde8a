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
    const TypeAction& rules = *game->typeAction;
    // A fingerprint of which kind stands live in each cell (FNV-1a).
    std::uint64_t board = 1469598103934665603ull;
    int live = 0;
    for (int r = 1; r <= rules.row - 2; ++r) {
        for (int c = 1; c <= rules.col - 2; ++c) {
            const Tile* tile = game->cubeCreater->listTileScript(r, c);
            const bool shown = tile && rules.map(r, c);
            live += shown ? 1 : 0;
            board = (board ^ static_cast<std::uint64_t>(shown ? tile->index + 1 : 0)) * 1099511628211ull;
        }
    }
    if (loggedFor != screen || loggedBoard != board) {
        loggedFor = screen;
        loggedBoard = board;
        app->Log("board: " + std::to_string(live) + " tiles");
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
