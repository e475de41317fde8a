// What the player sees of the interface, screen by screen from the front:
// every control and every text shown, with its box in window pixels and,
// for a text, the size its glyphs need in its own face. It serves the
// --log-layout lines that scripts click by, and the tests of the layout.
#pragma once

#include <string>
#include <vector>

#include "platform/math/PixelRect.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {
class GameObject;
class Scene;
class Text;
class TextMeasure;
}  // namespace pawpath::platform

namespace pawpath {

class GameScene;

struct LayoutReport {
    struct Item {
        std::string screen;  // select, play, pause, win, lose, newgame, quit, stats, stats-reset, ad
        std::string name;
        platform::PixelRect box;    // the part shown
        platform::PixelRect whole;  // the same before a scrolling view cuts it
        const platform::Text* text = nullptr;  // null: a control
        platform::Vector2 ink;                  // a text's unbroken size; (0, 0) without a measure
        int pixelSize = 0;
    };
    // A screen's root object and its name in the lines.
    struct Screen {
        const char* name;
        const platform::GameObject* root;
    };

    // The screens of `game` from the front to the back.
    static std::vector<Screen> ScreensOf(const GameScene& game);
    // What is shown, front to back, down to the first screen that hides
    // everything behind it (the level select screen). A control inside a
    // scrolling view counts with the part of it the view shows.
    static std::vector<Item> Collect(const GameScene& game, platform::TextMeasure* measure);
    // "layout SCREEN NAME X Y W H" and "text SCREEN NAME X Y W H INKW INKH".
    static std::vector<std::string> Lines(const std::vector<Item>& items);

private:
    static void Walk(const platform::GameObject& object, const char* screen, const std::vector<Screen>& screens,
                     platform::TextMeasure* measure, const platform::PixelRect* clip, std::vector<Item>& out);
};

}  // namespace pawpath
