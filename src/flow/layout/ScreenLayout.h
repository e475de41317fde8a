// Lays the interface out from the room the screen gives it: the HUD, the
// level select screen's header and table, and every panel, whenever the
// screen's size, safe area or the banner's band changes. It also tells the
// board's camera fit which part of a screen of a given shape is the board's.
#pragma once

#include <functional>
#include <vector>

#include "flow/layout/LayoutSpace.h"
#include "platform/Component.h"
#include "platform/math/PixelRect.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class Canvas;
class GameObject;
class GridLayout;
class RectTransform;
}  // namespace pawpath::platform

namespace pawpath {

class SelectLevelScript;

class ScreenLayout : public platform::Component {
public:
    using Box = LayoutSpace::Box;

    // One of the HUD's two layouts: its buttons in the order they show.
    struct HudRow {
        platform::GameObject* panel = nullptr;
        std::vector<platform::RectTransform*> buttons;
        float gap = 13.0f;
        const platform::GridLayout* spacing = nullptr;  // when set, its x spacing is the gap
    };
    // A panel centred in the free room, made smaller when it does not fit
    // (never its buttons under a finger's width) and, if it has one, giving
    // up height from its list first.
    struct Panel {
        platform::RectTransform* rect = nullptr;
        platform::Vector2 size;
        float buttonHeight = 84.0f;
        platform::RectTransform* list = nullptr;
        float listHeight = 0.0f;
        float listMinHeight = 120.0f;
        float listLine = 0.0f;  // above 0: a shortened list keeps whole lines, none cut at its foot
        float minWidth = 0.0f;  // above 0: the panel and its list may be this much narrower
    };

    const platform::Canvas* canvas = nullptr;
    platform::RectTransform* timer = nullptr;
    platform::RectTransform* plate = nullptr;
    HudRow landscape, portrait;
    platform::RectTransform* title = nullptr;
    platform::RectTransform* menuSound = nullptr;
    platform::RectTransform* menuMusic = nullptr;
    platform::RectTransform* relaxed = nullptr;
    platform::RectTransform* statistics = nullptr;
    platform::RectTransform* tableView = nullptr;
    SelectLevelScript* table = nullptr;
    std::vector<Panel> panels;
    // Pixels at the safe area's bottom kept for the banner on a screen of
    // this size and safe area; none when unset.
    std::function<float(platform::Vector2 screen, platform::PixelRect safe)> bannerPixels;

    // A panel of the size its rectangle has now, with buttons `buttonHeight` tall.
    Panel& AddPanel(platform::RectTransform& rect, float buttonHeight = 84.0f);

    // Lays everything out again when the screen, its safe area, the banner's
    // band or the HUD's layout has changed since the last time.
    void Update() override;

    LayoutSpace SpaceFor(platform::Vector2 screen, platform::PixelRect safe) const;
    // The part of a screen of this size and safe area the board may cover:
    // below the HUD (in its landscape or portrait layout), above the banner.
    platform::PixelRect BoardArea(platform::Vector2 screen, platform::PixelRect safe, bool landscapeHud) const;

    // Puts `rect` (under a parent that covers the screen) on `box`.
    static void Put(platform::RectTransform& rect, const Box& box);

private:
    void LayOutHud(const LayoutSpace& space);
    void LayOutSelect(const LayoutSpace& space);
    void LayOutPanel(const LayoutSpace& space, const Panel& panel);
    // The panel's scale and size in interface units; its list gives way.
    static platform::Vector2 FitPanel(const LayoutSpace& space, const Panel& panel, float& factor);
    float HudGap(const HudRow& row) const;
    // Puts a round button on `box` and grows what is on its face (its icon,
    // the hint's count) with it, so a button made bigger for a finger does
    // not keep a badge of its old size.
    void PutRound(platform::RectTransform& button, const Box& box);
    // Puts a wide button with a word on `box`; the word is written no
    // smaller than an eye reads (and made smaller only to fit the button).
    static void PutWide(platform::RectTransform& button, const Box& box, const LayoutSpace& space);

    // A piece on a round button's face and where it stands at the design size.
    struct FacePiece {
        platform::RectTransform* piece = nullptr;
        platform::Vector2 position;
    };
    struct Face {
        const platform::RectTransform* button = nullptr;
        std::vector<FacePiece> pieces;
    };
    std::vector<Face> faces;

    platform::Vector2 laidOutScreen;
    platform::PixelRect laidOutSafe;
    float laidOutBanner = -1.0f;
    bool laidOutLandscape = true;
};

}  // namespace pawpath
