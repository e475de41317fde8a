#include "app/CellPointLog.h"

#include <cmath>
#include <string>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/timer/bar.h"
#include "flow/widgets/ItemUnit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/RectTransform.h"
#include "rules/TypeAction.h"
#include "scene/GameScene.h"

namespace pawpath {

namespace {

std::string Name(const Vec2& cell) { return std::to_string(cell.R) + "," + std::to_string(cell.C); }

std::string Point(platform::Vector2 p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); }

// The turn button of the HUD's layout on screen, if the HUD has one.
const platform::GameObject* TurnButton(const InGameScript& hud) {
    if (hud.portraitPanel && hud.portraitPanel->IsActiveSelf()) {
        const platform::GameObject* row = hud.portraitPanel->FindChild("Buttons");
        return row ? row->FindChild("Rotate") : nullptr;
    }
    return hud.landscapePanel ? hud.landscapePanel->FindChild("Rotate") : nullptr;
}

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
    // The camera may be fitted again on a screen of the same size (a turn
    // that did not come): one corner cell's point tells.
    const platform::Vector2 corner = game->CellToScreen(Vec2(1, 1));
    if (loggedFor != screen || loggedBoard != board || loggedCorner != corner) {
        loggedFor = screen;
        loggedBoard = board;
        loggedCorner = corner;
        app->Log("board: " + std::to_string(live) + " tiles");
        for (int r = 1; r <= rules.row - 2; ++r) {
            for (int c = 1; c <= rules.col - 2; ++c) {
                const Tile* tile = game->cubeCreater->listTileScript(r, c);
                if (!tile || !rules.map(r, c)) continue;
                const platform::Vector2 p = game->CellToScreen(Vec2(r, c));
                app->Log("cell " + Name(Vec2(r, c)) + " kind " + std::to_string(tile->index) + " at " + Point(p));
            }
        }
    }
    // Followed every frame: the HUD's grid may place the button a frame
    // after the layout changed.
    if (const platform::GameObject* button = game->inGameScript ? TurnButton(*game->inGameScript) : nullptr) {
        const platform::PixelRect r = button->GetComponent<platform::RectTransform>()->GetScreenRect();
        const platform::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        if (turnButtonAt != centre) {
            turnButtonAt = centre;
            app->Log("turn button at " + Point(centre));
        }
    }
    const std::optional<Vec2> now = game->typeAction->pos1;
    if (now != selected) {
        selected = now;
        app->Log(now ? "selected cell " + Name(*now) : "selection cleared");
    }
    // The first level's button while the level select shows it: the way in
    // for a script that taps.
    if (game->selectLevelScript && !game->selectLevelScript->listUnit.empty()) {
        const ItemUnit& first = *game->selectLevelScript->listUnit.front();
        std::optional<platform::PixelRect> shown;
        if (first.IsActiveAndEnabled()) {
            if (const auto* rect = first.GetGameObject().GetComponent<platform::RectTransform>()) shown = rect->GetScreenRect();
        }
        if (shown != levelOneAt) {
            levelOneAt = shown;
            if (shown) {
                const platform::PixelRect& r = *shown;
                app->Log("level button 1 at " + Point({r.x + r.width * 0.5f, r.y + r.height * 0.5f}) + " size " +
                         std::to_string(std::lround(r.width)) + "x" + std::to_string(std::lround(r.height)));
            }
        }
    }
    // The level clock in whole seconds, so a script can see it stop in a pause.
    if (game->barScript && game->barScript->IsCounting()) {
        const int played = static_cast<int>(game->barScript->GetPlayedSeconds());
        if (played != clockShown) {
            clockShown = played;
            app->Log("clock " + std::to_string(played) + " s");
        }
    }
    const std::optional<Vec2> hint = game->typeAction->found0;
    if (hint != hinted) {
        hinted = hint;
        if (hint) app->Log("hint shown on cells " + Name(*hint) + " and " + Name(*game->typeAction->found1));
    }
}

}  // namespace pawpath
