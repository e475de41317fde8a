/*
 * Places the HUD, the select screen and the panels by turning the screen's state into one
 * LayoutSpace, asking the plans for boxes and writing those boxes into the rectangles. Update
 * compares the screen, safe area, banner band and HUD layout with the values it last used and
 * returns early when they match, so a rectangle assigned later waits for the next change.
 * BoardArea runs the same HudPlan with the same gap as LayOutHud, which keeps the board's area in
 * step with the HUD that is drawn.
 */
#include "flow/layout/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flow/layout/HudPlan.h"
#include "flow/layout/SelectPlan.h"
#include "flow/layout/ShrinkToFit.h"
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

// The anchor is the parent's top-left corner and the pivot the rectangle's middle, so the position
// is the box's centre with y negated, as boxes count y downwards. A box at (10, 20) of 100 by 40
// lands at (60, -40).
void ScreenLayout::Put(platform::RectTransform& rect, const Box& box) {
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {box.x + box.width * 0.5f, -(box.y + box.height * 0.5f)};
    rect.sizeDelta = {box.width, box.height};
}

// The size is read here because a later layout overwrites sizeDelta, so call this before the
// rectangle is resized. The returned reference points into `panels`: finish setting it up before
// adding another panel, which may move the storage.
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
    // Without a service the density is 0, which LayoutSpace reads as one pixel a point.
    const float dpi = service ? service->GetDpi() : 0.0f;
    return LayoutSpace::Of(screen, safe, dpi, scale, bannerPixels ? bannerPixels(screen, safe) : 0.0f);
}

float ScreenLayout::HudGap(const HudRow& row) const { return row.spacing ? row.spacing->spacing.x : row.gap; }

PixelRect ScreenLayout::BoardArea(Vector2 screen, PixelRect safe, bool landscapeHud) const {
    const LayoutSpace space = SpaceFor(screen, safe);
    const HudRow& row = landscapeHud ? landscape : portrait;
    const HudPlan hud = HudPlan::Make(space, static_cast<int>(row.buttons.size()), HudGap(row));
    // The plan works in interface units, while the result goes back to pixels, still with y down.
    // Its height is 0 when the HUD reaches the banner.
    const float top = std::max(space.free.y, hud.bottom) * space.scale;
    const float bottom = space.free.Bottom() * space.scale;
    return {space.free.x * space.scale, top, space.free.width * space.scale, std::max(0.0f, bottom - top)};
}

void ScreenLayout::Update() {
    const Vector2 screen = platform::GetScreenSize(GetScene());
    const PixelRect safe = SafeAreaOf(GetScene(), screen);
    const float banner = bannerPixels ? bannerPixels(screen, safe) : 0.0f;
    // A portrait panel that is unset or switched off counts as landscape.
    const bool hudLandscape = !portrait.panel || !portrait.panel->IsActiveSelf();
    // laidOutBanner starts at -1, which no band of 0 or more equals, so the first call gets past
    // this test.
    if (screen == laidOutScreen && safe == laidOutSafe && banner == laidOutBanner && hudLandscape == laidOutLandscape) {
        return;
    }
    laidOutScreen = screen;
    laidOutSafe = safe;
    laidOutBanner = banner;
    laidOutLandscape = hudLandscape;
    const LayoutSpace space = SpaceFor(screen, safe);
    LayOutHud(space);
    LayOutSelect(space);
    for (const Panel& panel : panels) LayOutPanel(space, panel);
}

void ScreenLayout::LayOutHud(const LayoutSpace& space) {
    const HudRow& row = laidOutLandscape ? landscape : portrait;
    const HudPlan plan = HudPlan::Make(space, static_cast<int>(row.buttons.size()), HudGap(row));
    // Drawn at their own size and scaled, so what is inside them (the fill's
    // inset, the digits, the level line) grows with them.
    for (auto [rect, box] : {std::pair{timer, plan.timer}, std::pair{plate, plan.plate}}) {
        if (!rect) continue;
        const float k = plan.pieceScale;
        // Scaling works about the middle, so the box is first shrunk by k around its centre. With
        // k = 2, a box 600 wide at x = 10 becomes 300 wide at x = 160, and is drawn from 10 to 610
        // again.
        Put(*rect, {box.x + box.width * (1.0f - 1.0f / k) * 0.5f, box.y + box.height * (1.0f - 1.0f / k) * 0.5f,
                    box.width / k, box.height / k});
        rect->GetTransform().localScale = {k, k, 1.0f};
    }
    for (std::size_t k = 0; k < row.buttons.size() && k < plan.buttons.size(); ++k) {
        if (row.buttons[k]) PutRound(*row.buttons[k], plan.buttons[k]);
    }
}

void ScreenLayout::PutWide(platform::RectTransform& button, const Box& box, const LayoutSpace& space) {
    Put(button, box);
    const int readable = static_cast<int>(std::ceil(space.minText));
    for (platform::GameObject* child : button.GetGameObject().GetChildren()) {
        if (auto* shrink = child->GetComponent<ShrinkToFit>()) {
            // Starts from the built size, not the current one, so a size raised for one screen
            // does not carry over to the next.
            shrink->SetLargest(std::max(shrink->GetBuiltLargest(), readable));
        }
    }
}

void ScreenLayout::PutRound(platform::RectTransform& button, const Box& box) {
    Put(button, box);
    auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.button == &button; });
    // The pieces are recorded once per button, before any scaling. Later layouts multiply these
    // stored positions, so repeated calls do not add up; a child added afterwards is not in the
    // record and keeps its own place and scale.
    if (face == faces.end()) {
        // First laid out at the size it was built at: what its pieces stand at now is their design place.
        Face made{&button, {}};
        for (platform::GameObject* child : button.GetGameObject().GetChildren()) {
            if (auto* piece = child->GetComponent<platform::RectTransform>()) {
                made.pieces.push_back({piece, piece->anchoredPosition});
            }
        }
        face = faces.insert(faces.end(), std::move(made));
    }
    // A button 90 wide gives k = 1.25, which moves a piece from (20, 20) to (25, 25).
    const float k = box.width / HudPlan::kButtonWidth;
    for (const FacePiece& p : face->pieces) {
        p.piece->anchoredPosition = {p.position.x * k, p.position.y * k};
        p.piece->GetTransform().localScale = {k, k, 1.0f};
    }
}

void ScreenLayout::LayOutSelect(const LayoutSpace& space) {
    const SelectPlan plan = SelectPlan::Make(space);
    if (title) Put(*title, plan.title);
    if (menuSound) PutRound(*menuSound, plan.sound);
    if (menuMusic) PutRound(*menuMusic, plan.music);
    if (relaxed) PutWide(*relaxed, plan.relaxed, space);
    if (statistics) PutWide(*statistics, plan.statistics, space);
    if (tableView) Put(*tableView, plan.table);
    if (table) {
        table->cellWidth = plan.cell;
        table->cellHeight = plan.rowHeight;
        table->LayOut();
    }
}

platform::Vector2 ScreenLayout::FitPanel(const LayoutSpace& space, const Panel& panel, float& factor) {
    // The title's ribbon stands half above the panel's top edge.
    const float ribbon = 38.0f;
    const float roomWidth = space.free.width - 2.0f * space.margin;
    const float roomHeight = space.free.height - 2.0f * space.margin;
    Vector2 size = panel.size;
    // The scale at which the panel's buttons are just a finger tall: 44 units over a height of 84
    // gives about 0.52. A buttonHeight of 0 sets no such limit.
    const float smallest = panel.buttonHeight > 0.0f ? space.minControl / panel.buttonHeight : 0.0f;
    factor = std::min({1.0f, roomWidth / size.x, roomHeight / (size.y + ribbon)});
    // Restores the full list first, since an earlier, smaller screen may have shortened it.
    if (panel.list) panel.list->sizeDelta = {panel.size.x - 60.0f, panel.listHeight};
    if (factor >= smallest) return size;
    // At a finger's size the panel may not fit: its list gives up width and rows.
    if (panel.minWidth > 0.0f && roomWidth / size.x < smallest) size.x = std::max(panel.minWidth, roomWidth / smallest);
    // Height no longer limits the scale here, because the list gives way instead; width still can
    // push it under `smallest`.
    factor = std::min(smallest, roomWidth / size.x);
    if (panel.list) {
        const float over = size.y + ribbon - roomHeight / factor;
        // listMinHeight must not exceed listHeight, as std::clamp needs its bounds in order.
        float give = std::clamp(over, 0.0f, panel.listHeight - panel.listMinHeight);
        if (panel.listLine > 0.0f && give > 0.0f) {
            // A line half shown at the list's foot reads as a fault, not as more to scroll.
            const float fewest = std::ceil(panel.listMinHeight / panel.listLine);
            const float lines = std::max(fewest, std::floor((panel.listHeight - give) / panel.listLine));
            // With a list of 400, lines of 60 and 130 to give, 270 holds 4 whole lines, so the
            // list becomes 240 and gives 160.
            give = std::max(0.0f, panel.listHeight - lines * panel.listLine);
        }
        size.y -= give;
        panel.list->sizeDelta = {size.x - 60.0f, panel.listHeight - give};
    }
    return size;
}

void ScreenLayout::LayOutPanel(const LayoutSpace& space, const Panel& panel) {
    if (!panel.rect) return;
    // Must equal the ribbon in FitPanel, whose factor already counts it.
    const float ribbon = 38.0f;
    float factor = 1.0f;
    const Vector2 size = FitPanel(space, panel, factor);
    const float drawnHeight = (size.y + ribbon) * factor;
    // Panel and ribbon are centred as one block, so the panel's own top starts a scaled ribbon
    // lower.
    const float top = space.free.y + (space.free.height - drawnHeight) * 0.5f + ribbon * factor;
    const float width = size.x * factor;
    const Box box{space.free.x + (space.free.width - width) * 0.5f, top, width, size.y * factor};
    // The rectangle keeps its own size; the scale shrinks it about its middle.
    Put(*panel.rect, {box.x + (box.width - size.x) * 0.5f, box.y + (box.height - size.y) * 0.5f, size.x, size.y});
    panel.rect->GetTransform().localScale = {factor, factor, 1.0f};
}

}  // namespace pawpath
