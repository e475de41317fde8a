/*
 * Flattens the live object tree into a list of visible controls and texts, then into lines.
 * Collect takes the screen roots from ScreensOf, front first, and sends each one that is showing
 * through Walk, which goes down depth first and passes a clip rectangle to the children. The list
 * of roots travels along, so a root nested under another screen is reported under its own name.
 * Nothing is kept between calls, but a text item points at its live component, so the items must
 * not outlive the scene.
 */
#include "scene/interface/LayoutReport.h"

#include <algorithm>
#include <cmath>

#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/screens/WinScript.h"
#include "flow/widgets/ItemUnit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "scene/GameScene.h"

namespace pawpath {

using platform::GameObject;
using platform::PixelRect;

namespace {

// Rectangles that do not meet give a zero width or height, never a negative one, and Walk's hidden
// test builds on that. Spans 0 to 100 and 80 to 200 give x 80, width 20; with 150 to 200 the width
// is 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

// A level button is named by its level, a text by what it sits on.
std::string NameOf(const GameObject& object) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on
    // a literal added to a temporary string.
    std::string name;
    // The unit's index decides, since the object's own name is the same for each level button.
    // Index 7 gives "Level7".
    if (const auto* unit = object.GetComponent<ItemUnit>()) {
        name = "Level";
        name += std::to_string(unit->index);
        return name;
    }
    // The recursion goes on upwards only while the parent carries a text too. A "Label" under the
    // button "Resume" becomes "Resume/Label".
    if (object.GetComponent<platform::Text>() && object.GetParent()) {
        name = NameOf(*object.GetParent());
        name += '/';
    }
    name += object.name;
    return name;
}

bool IsScreenRoot(const GameObject& object, const std::vector<LayoutReport::Screen>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const auto& s) { return s.root == &object; });
}

}  // namespace

// The order is the result: Collect reports in it and stops by it, so a new screen belongs before
// those it covers. The question roots are plain pointers and may be null here, while the lose,
// win, pause, select and play scripts must exist already.
std::vector<LayoutReport::Screen> LayoutReport::ScreensOf(const GameScene& game) {
    std::vector<Screen> screens;
    if (const GameObject* ads = game.scene->Find("AdOverlay")) screens.push_back({"ad", ads});
    if (game.statisticsPanel) {
        screens.push_back({"stats-reset", game.statisticsPanel->askReset});
        screens.push_back({"stats", &game.statisticsPanel->GetGameObject()});
    }
    screens.push_back({"lose", &game.lostScript->GetGameObject()});
    screens.push_back({"win", &game.winScript->GetGameObject()});
    screens.push_back({"pause", &game.pauseScript->GetGameObject()});
    screens.push_back({"quit", game.inGameScript->askQuit});
    screens.push_back({"newgame", game.inGameScript->askPanel});
    screens.push_back({"select", &game.selectLevelScript->GetGameObject()});
    screens.push_back({"play", &game.inGameScript->GetGameObject()});
    return screens;
}

std::vector<LayoutReport::Item> LayoutReport::Collect(const GameScene& game, platform::TextMeasure* measure) {
    const std::vector<Screen> screens = ScreensOf(game);
    std::vector<Item> items;
    for (const Screen& screen : screens) {
        // A hidden level select screen is skipped here, before the break below, so the play screen
        // behind it is still reached.
        if (!screen.root || !screen.root->IsActiveInHierarchy()) continue;
        Walk(*screen.root, screen.name, screens, measure, nullptr, items);
        // The level select screen is opaque: nothing behind it shows.
        if (screen.root == &game.selectLevelScript->GetGameObject()) break;
    }
    return items;
}

// A null `clip` means that nothing cuts the object. An object without a rectangle adds no item,
// yet its children are still visited.
void LayoutReport::Walk(const GameObject& object, const char* screen, const std::vector<Screen>& screens,
                        platform::TextMeasure* measure, const PixelRect* clip, std::vector<Item>& out) {
    if (!object.IsActiveInHierarchy()) return;
    const auto* rect = object.GetComponent<platform::RectTransform>();
    const PixelRect whole = rect ? rect->GetScreenRect() : PixelRect{};
    const PixelRect box = clip ? Intersect(whole, *clip) : whole;
    // Only a clipped object can count as hidden; without a clip even an empty box is reported.
    const bool hidden = clip && (box.width <= 0.0f || box.height <= 0.0f);
    if (rect && !hidden) {
        const auto* button = object.GetComponent<platform::Button>();
        const auto* text = object.GetComponent<platform::Text>();
        if (button) out.push_back({screen, NameOf(object), box, whole, nullptr, {}, 0});
        if (text && text->IsVisible() && !text->text.empty()) {
            const platform::Affine2 m = rect->GetFrame().toScreen;
            // The length of (c, d) is the scale applied to the font size, whatever the rotation or
            // sign. Size 30 with c 0 and d 1.5 gives 45 pixels.
            const int pixels = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * std::sqrt(m.c * m.c + m.d * m.d)));
            Item item{screen, NameOf(object), box, whole, text, {}, pixels};
            if (measure) item.ink = measure->Measure(text->text, pixels, text->bold);
            out.push_back(item);
        }
    }
    // What a scrolling view holds shows only inside it.
    PixelRect view;
    if (rect && object.GetComponent<platform::ScrollArea>()) {
        // Nested views narrow each other. `clip` points at this call's own `view`, which therefore
        // has to last until the loop over the children ends.
        view = clip ? Intersect(rect->GetScreenRect(), *clip) : rect->GetScreenRect();
        clip = &view;
    }
    for (const GameObject* child : object.GetChildren()) {
        // Without this skip a nested screen would be listed twice, under its parent's name and
        // under its own.
        if (IsScreenRoot(*child, screens)) continue;
        Walk(*child, screen, screens, measure, clip, out);
    }
}

std::vector<std::string> LayoutReport::Lines(const std::vector<Item>& items) {
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const Item& item : items) {
        const PixelRect& b = item.box;
        std::string line = item.text ? "text " : "layout ";
        line += item.screen;
        line += ' ';
        line += item.name;
        const auto number = [&line](float v) {
            line += ' ';
            line += std::to_string(std::lround(v));
        };
        // Each number is rounded by itself, halves away from zero, so 10.5 is written as 11 and
        // -10.5 as -11.
        for (const float v : {b.x, b.y, b.width, b.height}) number(v);
        if (item.text) {
            number(item.ink.x);
            number(item.ink.y);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace pawpath
