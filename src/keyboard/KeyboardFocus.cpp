/*
 * Moves a keyboard focus among the buttons of the front layer and draws a ring around the focused
 * one. Move and Next gather that layer's buttons in reading order, choose a usable one and pass it
 * to Focus, which scrolls the level table if needed and places the ring. The remembered button and
 * its layer are checked again at each read, so a focus whose layer is no longer in front simply
 * stops counting. Update keeps a visible ring on its button from frame to frame.
 */
#include "keyboard/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flow/widgets/SelectLevelClickButton.h"
#include "flow/screens/SelectLevelScript.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

namespace pawpath {

namespace {

platform::Vector2 Centre(const platform::Button& button) {
    const platform::PixelRect r = button.GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

bool KeyboardFocus::Usable(const platform::Button* button) {
    return button && button->interactable && button->GetGameObject().IsActiveInHierarchy();
}

// The order of the list is the priority: the first active layer takes the keys, and those after it
// get none.
platform::GameObject* KeyboardFocus::FrontLayer() const {
    for (platform::GameObject* layer : layers) {
        if (layer && layer->IsActiveInHierarchy()) return layer;
    }
    return nullptr;
}

namespace {
// Siblings in the order a player reads them: row by row from the top, each
// row from the left. A button added to a row after the others (the music
// switch, the undo button) then comes where it is drawn, not last.
std::vector<platform::GameObject*> InReadingOrder(const std::vector<platform::GameObject*>& children) {
    struct Placed {
        platform::GameObject* object;
        platform::PixelRect rect;
    };
    std::vector<Placed> placed;
    placed.reserve(children.size());
    for (platform::GameObject* child : children) {
        const auto* rect = child->GetComponent<platform::RectTransform>();
        if (!rect) return children;  // not all on screen: keep the order they were made in
        placed.push_back({child, rect->GetScreenRect()});
    }
    const auto middleY = [](const Placed& p) { return p.rect.y + p.rect.height * 0.5f; };
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) { return middleY(a) < middleY(b); });
    // A row holds those whose middles lie within half the first one's height.
    auto rowStart = placed.begin();
    while (rowStart != placed.end()) {
        // With a first button 40 high and centred at y 100 the limit is 120: a middle at 115 joins
        // the row, one at 125 starts the next.
        const float limit = middleY(*rowStart) + rowStart->rect.height * 0.5f;
        auto rowEnd = std::find_if(rowStart, placed.end(), [&](const Placed& p) { return middleY(p) > limit; });
        std::stable_sort(rowStart, rowEnd, [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
        rowStart = rowEnd;
    }
    std::vector<platform::GameObject*> ordered;
    ordered.reserve(placed.size());
    for (const Placed& p : placed) ordered.push_back(p.object);
    return ordered;
}

// Depth first, a parent before its children. Sorting is among siblings only, so a panel's buttons
// stay together even where another panel overlaps their rows.
void Collect(platform::GameObject& object, std::vector<platform::Button*>& out) {
    if (auto* button = object.GetComponent<platform::Button>()) out.push_back(button);
    for (platform::GameObject* child : InReadingOrder(object.GetChildren())) Collect(*child, out);
}
}  // namespace

// The list returned is the shared scratch vector, so the next call overwrites it; finish with one
// layer's list before asking for another.
const std::vector<platform::Button*>& KeyboardFocus::ButtonsOf(platform::GameObject& layer) {
    scratch.clear();
    Collect(layer, scratch);
    return scratch;
}

platform::Button* KeyboardFocus::FirstFocus(platform::GameObject& layer) {
    if (table && &layer == &table->GetGameObject()) {
        // The stored level is capped at the table's size, so a higher value still lands on the
        // last button. If that button is not usable, the first usable one in reading order is
        // taken.
        const int newest = std::min(Settings::GetMaxLevel(), SelectLevelScript::kLevelCount);
        if (platform::Button* current = table->GetLevelButton(newest); Usable(current)) return current;
    }
    for (platform::Button* button : ButtonsOf(layer)) {
        if (Usable(button)) return button;
    }
    return nullptr;
}

// Nothing has to clear the focus when a panel opens over its layer: it reads as null meanwhile,
// and counts again when the layer returns, unless another was focused in between.
platform::Button* KeyboardFocus::GetFocused() const {
    const platform::GameObject* front = FrontLayer();
    return front && front == focusedLayer && Usable(focused) ? focused : nullptr;
}

// Null means the focus was only just placed, so the caller stops there and the first key shows the
// ring without moving it. The layer is set before Focus, which reads it for scrolling and for the
// ring.
platform::Button* KeyboardFocus::FocusedOrStart(platform::GameObject& front) {
    if (platform::Button* from = GetFocused()) return from;
    focusedLayer = &front;
    Focus(FirstFocus(front));
    return nullptr;
}

void KeyboardFocus::Move(platform::Vector2 direction) {
    platform::GameObject* front = FrontLayer();
    if (!front) return;
    platform::Button* from = FocusedOrStart(*front);
    if (!from) return;
    // The nearest button ahead on the same row or column: an arrow at the
    // end of a line stays put rather than jump somewhere the player must
    // look for. Tab reaches what lies off the lines.
    const platform::PixelRect r = from->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    // Half the button's size across the direction of travel. Going right from a button 60 high
    // allows 30: a centre 20 lower is on the line, one 40 lower is not.
    const float lineSlack = 0.5f * (direction.x != 0.0f ? r.height : r.width);
    const platform::Vector2 here = Centre(*from);
    platform::Button* best = nullptr;
    float bestAhead = std::numeric_limits<float>::max();
    for (platform::Button* button : ButtonsOf(*front)) {
        if (button == from || !Usable(button)) continue;
        const platform::Vector2 d = Centre(*button) - here;
        // The dot product gives the distance along the arrow, the cross product the distance off
        // its line. For right, {1, 0}, and d = {120, -10}, ahead is 120 and aside is 10.
        const float ahead = d.x * direction.x + d.y * direction.y;
        const float aside = std::fabs(d.x * direction.y - d.y * direction.x);
        // The half pixel keeps out buttons level with this one, which rounding could otherwise put
        // slightly ahead.
        if (ahead <= 0.5f || aside > lineSlack) continue;
        if (ahead < bestAhead) {
            bestAhead = ahead;
            best = button;
        }
    }
    if (best) Focus(best);
}

void KeyboardFocus::Next(bool forward) {
    platform::GameObject* front = FrontLayer();
    if (!front) return;
    platform::Button* from = FocusedOrStart(*front);
    if (!from) return;
    const auto& list = ButtonsOf(*front);
    const std::size_t n = list.size();
    const std::size_t at = static_cast<std::size_t>(std::find(list.begin(), list.end(), from) - list.begin());
    for (std::size_t step = 1; step < n; ++step) {
        // Going back adds n - step, since the unsigned index must not drop below zero: from 1 of
        // 5, the steps give 0, then 4, 3 and 2. The loop ends before coming round to the start.
        platform::Button* candidate = list[(at + (forward ? step : n - step)) % n];
        if (Usable(candidate)) {
            Focus(candidate);
            return;
        }
    }
}

// Without a live focus the answer is false. When the focused button is the only usable one, it is
// true both ways.
bool KeyboardFocus::WouldWrap(bool forward) {
    platform::GameObject* front = FrontLayer();
    platform::Button* from = GetFocused();
    if (!front || !from) return false;
    const auto& list = ButtonsOf(*front);
    const auto at = std::find(list.begin(), list.end(), from);
    if (at == list.end()) return false;
    // Wraps when no usable button lies past the focused one that way.
    if (forward) return std::none_of(at + 1, list.end(), Usable);
    return std::none_of(list.begin(), at, Usable);
}

void KeyboardFocus::Clear() {
    focused = nullptr;
    focusedLayer = nullptr;
    if (ring) ring->GetGameObject().SetActive(false);
}

void KeyboardFocus::Press() {
    platform::Button* button = GetFocused();
    if (!button) return;
    // The bump goes first, because the action may hide the button, and an inactive one refuses to
    // bump.
    if (auto* bump = button->GetGameObject().GetComponent<SelectLevelClickButton>()) bump->Press();
    button->Invoke();
}

// Expects focusedLayer to be set already; null drops the focus and hides the ring.
void KeyboardFocus::Focus(platform::Button* button) {
    focused = button;
    if (!button) {
        if (ring) ring->GetGameObject().SetActive(false);
        return;
    }
    // A focused level below or above the view comes into it.
    if (table && focusedLayer == &table->GetGameObject() && table->scroll) {
        const platform::PixelRect view =
            table->scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        const platform::PixelRect r = button->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        if (r.y < view.y || r.y + r.height > view.y + view.height) {
            for (int level = 1; level <= SelectLevelScript::kLevelCount; ++level) {
                // The table scrolls by level number, so the button is looked up among the levels;
                // one that belongs to no level scrolls nothing.
                if (table->GetLevelButton(level) == button) table->ScrollToLevel(level);
            }
        }
    }
    PlaceRing();
}

void KeyboardFocus::Update() {
    // Placing it again each frame makes the ring follow scrolling and resizing, and hides it once
    // the focus stops counting. A hidden ring is not brought back here; that takes a new Focus.
    if (ring && ring->GetGameObject().IsActiveSelf()) PlaceRing();
}

void KeyboardFocus::PlaceRing() {
    if (!ring) return;
    platform::Button* button = GetFocused();
    platform::GameObject* canvas = ring->GetGameObject().GetParent();
    if (!button || !canvas) {
        ring->GetGameObject().SetActive(false);
        return;
    }
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const platform::InterfaceFrame frame = platform::RectTransform::FrameOf(*canvas, screen);
    platform::Affine2 toCanvas;
    // A canvas scaled to nothing has no inverse, so the ring is left as it was.
    if (!frame.toScreen.Invert(toCanvas)) return;
    const platform::PixelRect r = button->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::Vector2 a = toCanvas.Apply({r.x, r.y});
    const platform::Vector2 b = toCanvas.Apply({r.x + r.width, r.y + r.height});
    // The transform may flip an axis, so either corner can be the lower one; minimum and absolute
    // value hold both ways.
    const platform::Vector2 low{std::min(a.x, b.x) - frame.rect.x, std::min(a.y, b.y) - frame.rect.y};
    const platform::Vector2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // Anchors and pivot at the canvas's zero corner make the position a plain offset from it. With
    // an inset of 4, a button at 200 and 80 wide gets a ring at 196, 88 wide.
    ring->anchorMin = ring->anchorMax = {0.0f, 0.0f};
    ring->pivot = {0.0f, 0.0f};
    ring->anchoredPosition = {low.x - ringInset, low.y - ringInset};
    ring->sizeDelta = {size.x + 2.0f * ringInset, size.y + 2.0f * ringInset};
    ring->GetGameObject().SetActive(true);
}

}  // namespace pawpath
