#include "flow/layout/ScreenLayout.h"

#include <algorithm>

#include "flow/layout/HudPlan.h"
#include "flow/layout/SelectPlan.h"
#include "flow/screens/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ScreenService.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"

namespace pawpath {

using platform::PixelRect;
using platform::Vector2;

namespace {

PixelRect SafeAreaOf(platform::Scene& scene, Vector2 screen) {
    if (const platform::ScreenService* service = scene.services.screen) {
        const PixelRect safe = service->GetSafeArea();
        if (safe.width > 0.0f && safe.height > 0.0f) return safe;
    }
    return {0.0f, 0.0f, screen.x, screen.y};
}

}  // namespace

void ScreenLayout::Put(platform::RectTransform& rect, const Box& box) {
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {box.x + box.width * 0.5f, -(box.y + box.height * 0.5f)};
    rect.sizeDelta = {box.width, box.height};
}

ScreenLayout::Panel& ScreenLayout::AddPanel(platform::RectTransform& rect, float buttonHeight) {
    Panel panel;
    panel.rect = &rect;
    panel.size = rect.sizeDelta;
    panel.buttonHeight = buttonHeight;
    return panels.emplace_back(panel);
}

LayoutSpace ScreenLayout::SpaceFor(Vector2 screen, PixelRect safe) const {
    const float scale = canvas ? canvas->GetScaleFactor(screen) : 1.0f;
    const platform::ScreenService* service = GetScene().services.screen;
    const float dpi = service ? service->GetDpi() : 0.0f;
    return LayoutSpace::Of(screen, safe, dpi, scale, bannerPixels ? bannerPixels(screen, safe) : 0.0f);
}

float ScreenLayout::HudGap(const HudRow& row) const { return row.spacing ? row.spacing->spacing.x : row.gap; }

PixelRect ScreenLayout::BoardArea(Vector2 screen, PixelRect safe, bool landscapeHud) const {
    const LayoutSpace space = SpaceFor(screen, safe);
    const HudRow& row = landscapeHud ? landscape : portrait;
    const HudPlan hud = HudPlan::Make(space, static_cast<int>(row.buttons.size()), HudGap(row));
    const float top = std::max(space.free.y, hud.bottom) * space.scale;
    const float bottom = space.free.Bottom() * space.scale;
    return {space.free.x * space.scale, top, space.free.width * space.scale, std::max(0.0f, bottom - top)};
}

void ScreenLayout::Update() {
    const Vector2 screen = platform::GetScreenSize(GetScene());
    const PixelRect safe = SafeAreaOf(GetScene(), screen);
    const float banner = bannerPixels ? bannerPixels(screen, safe) : 0.0f;
    const bool hudLandscape = !portrait.panel || !portrait.panel->IsActiveSelf();
    if (screen == laidOutScreen && safe == laidOutSafe && banner == laidOutBanner && hudLandscape == laidOutLandscape) {
        return;
    }
    LayOutNow();
}

void ScreenLayout::LayOutNow() {
    laidOutScreen = platform::GetScreenSize(GetScene());
    laidOutSafe = SafeAreaOf(GetScene(), laidOutScreen);
    laidOutBanner = bannerPixels ? bannerPixels(laidOutScreen, laidOutSafe) : 0.0f;
    laidOutLandscape = !portrait.panel || !portrait.panel->IsActiveSelf();
    const LayoutSpace space = SpaceFor(laidOutScreen, laidOutSafe);
    LayOutHud(space);
    LayOutSelect(space);
    for (const Panel& panel : panels) LayOutPanel(space, panel);
    for (const auto& heard : onLaidOut) heard();
}

void ScreenLayout::LayOutHud(const LayoutSpace& space) {
    const HudRow& row = laidOutLandscape ? landscape : portrait;
    const HudPlan plan = HudPlan::Make(space, static_cast<int>(row.buttons.size()), HudGap(row));
    if (timer) Put(*timer, plan.timer);
    if (plate) Put(*plate, plan.plate);
    for (std::size_t k = 0; k < row.buttons.size() && k < plan.buttons.size(); ++k) {
        if (row.buttons[k]) Put(*row.buttons[k], plan.buttons[k]);
    }
}

void ScreenLayout::LayOutSelect(const LayoutSpace& space) {
    const SelectPlan plan = SelectPlan::Make(space);
    if (title) Put(*title, plan.title);
    if (menuSound) Put(*menuSound, plan.sound);
    if (relaxed) Put(*relaxed, plan.relaxed);
    if (statistics) Put(*statistics, plan.statistics);
    if (tableView) Put(*tableView, plan.table);
    if (table) {
        table->cellWidth = table->cellHeight = plan.cell;
        table->LayOut();
    }
}

void ScreenLayout::LayOutPanel(const LayoutSpace& space, const Panel& panel) {
    if (!panel.rect) return;
    // The title's ribbon stands half above the panel's top edge.
    const float ribbon = 38.0f;
    const float roomWidth = space.free.width - 2.0f * space.margin;
    const float roomHeight = space.free.height - 2.0f * space.margin;
    float height = panel.size.y;
    const float smallest = panel.buttonHeight > 0.0f ? space.minControl / panel.buttonHeight : 0.0f;
    float factor = std::min({1.0f, roomWidth / panel.size.x, roomHeight / (height + ribbon)});
    if (factor < smallest) {
        factor = std::min(smallest, roomWidth / panel.size.x);
        if (panel.list) {
            // Still too tall at a finger's size: the list gives up rows.
            const float over = height + ribbon - roomHeight / factor;
            const float give = std::clamp(over, 0.0f, panel.listHeight - panel.listMinHeight);
            height -= give;
            panel.list->sizeDelta.y = panel.listHeight - give;
        }
    } else if (panel.list) {
        panel.list->sizeDelta.y = panel.listHeight;
    }
    const float drawnHeight = (height + ribbon) * factor;
    const float top = space.free.y + (space.free.height - drawnHeight) * 0.5f + ribbon * factor;
    const float width = panel.size.x * factor;
    Box box{space.free.x + (space.free.width - width) * 0.5f, top, width, height * factor};
    // The rectangle keeps its own size; the scale shrinks it about its middle.
    Put(*panel.rect, {box.x + (box.width - panel.size.x) * 0.5f, box.y + (box.height - height) * 0.5f,
                      panel.size.x, height});
    panel.rect->GetTransform().localScale = {factor, factor, 1.0f};
}

}  // namespace pawpath
