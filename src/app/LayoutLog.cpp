#include "app/LayoutLog.h"

#include <cmath>

#include "flow/screens/InGameScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenService.h"
#include "platform/system/ScreenSize.h"
#include "scene/GameScene.h"
#include "scene/interface/LayoutReport.h"

namespace pawpath {

std::string LayoutLog::Signature() const {
    platform::Scene& scene = GetScene();
    const platform::Vector2 screen = platform::GetScreenSize(scene);
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on
    // a literal added to a temporary string.
    std::string key;
    const auto number = [&key](float v, char after) {
        key += std::to_string(std::lround(v));
        key += after;
    };
    number(screen.x, 'x');
    number(screen.y, ' ');
    if (const platform::ScreenService* service = scene.services.screen) {
        const platform::PixelRect s = service->GetSafeArea();
        number(s.x, ',');
        number(s.y, ',');
        number(s.width, ',');
        number(s.height, ' ');
    }
    for (const LayoutReport::Screen& shown : LayoutReport::ScreensOf(*game)) {
        key += shown.root && shown.root->IsActiveInHierarchy() ? '1' : '0';
    }
    key += game->inGameScript->IsLandscapeLayout() ? 'L' : 'P';
    return key;
}

void LayoutLog::Update() {
    platform::ApplicationService* app = GetScene().services.application;
    if (!game || !app) return;
    const std::string now = Signature();
    if (now != loggedFor) {
        loggedFor = now;
        pending = true;
        lastLines.clear();
    }
    if (!pending) return;
    // A panel grows in and a table scrolls to its level: the lines are
    // written once two frames in a row agree.
    std::vector<std::string> lines =
        LayoutReport::Lines(LayoutReport::Collect(*game, GetScene().services.textMeasure));
    if (lines != lastLines) {
        lastLines = std::move(lines);
        return;
    }
    pending = false;
    for (const std::string& line : lines) app->Log(line);
}

}  // namespace pawpath
