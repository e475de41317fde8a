// Every piece of the interface sheet by name, with its size, nine-slice
// border and face centre at scale 1. The asset tool draws to these numbers and
// refuses to write a sheet that differs; the game makes its stand-ins from them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pawpath {

struct UiPieceSpec {
    std::string name;
    int width = 0;
    int height = 0;
    // Left, bottom, right, top: the edges a sliced image keeps at their own
    // size. All zero: draw the piece whole, scaled evenly. Zero bottom and top
    // with sides set: a piece with round ends, stretched sideways only.
    std::array<int, 4> border{};
    // Where a centred label or icon belongs, in the piece's pixels from its
    // top-left corner. Buttons stand on a lip, so this sits above the middle;
    // a pressed look has sunk onto its lip, so it sits lower there.
    int faceX = 0;
    int faceY = 0;
};

class UiCatalogue {
public:
    // Button looks: the plain name is the resting look; "_hover" is lit for a
    // pointer over it; "_pressed" has sunk onto its lip. A button that cannot
    // be pressed shows "button_disabled" or "round_disabled" whatever its
    // colour, and a locked level shows "level_locked".
    static constexpr std::array<std::string_view, 6> kButtonColours{"green", "orange", "blue", "red", "purple", "grey"};
    static constexpr std::array<std::string_view, 3> kLooks{"", "_hover", "_pressed"};
    static constexpr std::array<std::string_view, 22> kIcons{
        "hint", "sound_on", "sound_off", "pause", "new_game", "exit", "rate", "rotate", "home", "play",
        "lock", "close", "clock", "check", "undo", "relaxed", "stats", "next", "question", "levels",
        "music_on", "music_off"};

    // How far a pressed face sinks, in pixels at scale 1.
    static constexpr int kPressDepth = 4;
    // A focus ring is drawn over its target grown by this much on every side;
    // its inner edge then lies just outside the target.
    static constexpr int kFocusInset = 10;

    static const std::vector<UiPieceSpec>& All() {
        static const std::vector<UiPieceSpec> pieces = Make();
        return pieces;
    }
    // The pieces the level select, the screen the game opens on, can show:
    // its buttons in every look, the level buttons and their stars, the
    // title's ribbon and the focus rings. They are packed on a page of the
    // sheet of their own, so that screen decodes only them (about a third of
    // the art); the others are read once a screen that shows them opens.
    static bool OnFirstScreen(std::string_view name) {
        static constexpr std::string_view kFamilies[] = {"level_", "button_grey", "button_green", "button_blue",
                                                         "round_purple", "focus_ring"};
        static constexpr std::string_view kPieces[] = {"star", "star_empty", "ribbon", "icon_music_on",
                                                       "icon_music_off", "icon_sound_on", "icon_sound_off"};
        for (std::string_view family : kFamilies) {
            if (name.starts_with(family)) return true;
        }
        for (std::string_view piece : kPieces) {
            if (name == piece) return true;
        }
        return false;
    }
    // nullptr for a name the sheet does not have.
    static const UiPieceSpec* Find(std::string_view name) {
        for (const UiPieceSpec& spec : All()) {
            if (spec.name == name) return &spec;
        }
        return nullptr;
    }

private:
    static std::vector<UiPieceSpec> Make() {
        std::vector<UiPieceSpec> v{
            {"panel", 240, 240, {64, 64, 64, 64}, 120, 117},
            {"panel_inset", 120, 120, {30, 30, 30, 30}, 60, 60},
            {"plate", 160, 64, {28, 30, 28, 28}, 80, 31},
            {"ribbon", 340, 84, {72, 0, 72, 0}, 170, 34},
            {"ribbon_blue", 340, 84, {72, 0, 72, 0}, 170, 34},
            {"badge", 48, 44, {22, 0, 22, 0}, 24, 21},
            {"focus_ring", 104, 104, {40, 40, 40, 40}, 52, 52},
            {"focus_ring_round", 108, 108, {0, 0, 0, 0}, 54, 54},
            {"star", 64, 64, {0, 0, 0, 0}, 32, 32},
            {"star_empty", 64, 64, {0, 0, 0, 0}, 32, 32},
            // The board's markers share the card's frame with a 7-pixel margin.
            {"select_marker", 78, 86, {0, 0, 0, 0}, 39, 39},
            {"hint_marker", 78, 86, {0, 0, 0, 0}, 39, 39},
            {"cursor_marker", 78, 86, {0, 0, 0, 0}, 39, 39},
            {"timer_frame", 480, 44, {22, 0, 22, 0}, 240, 21},
            {"timer_fill", 462, 24, {12, 0, 12, 0}, 231, 12},
            {"timer_fill_warn", 462, 24, {12, 0, 12, 0}, 231, 12},  // the last seconds
            {"button_disabled", 220, 84, {40, 0, 40, 0}, 110, 37},
            {"round_disabled", 88, 92, {0, 0, 0, 0}, 44, 40},
            {"level_locked", 88, 94, {0, 0, 0, 0}, 44, 42},
        };
        for (std::string_view look : kLooks) {
            const int sink = look == "_pressed" ? kPressDepth : 0;
            for (std::string_view colour : kButtonColours) {
                const std::string suffix = std::string(colour) + std::string(look);
                v.push_back({"button_" + suffix, 220, 84, {40, 0, 40, 0}, 110, 37 + sink});
                v.push_back({"round_" + suffix, 88, 92, {0, 0, 0, 0}, 44, 40 + sink});
            }
            for (std::string_view level : {"level_open", "level_current"}) {
                v.push_back({std::string(level) + std::string(look), 88, 94, {0, 0, 0, 0}, 44, 42 + sink});
            }
        }
        for (std::string_view icon : kIcons) v.push_back({"icon_" + std::string(icon), 56, 56, {0, 0, 0, 0}, 28, 28});
        return v;
    }
};

}  // namespace pawpath
