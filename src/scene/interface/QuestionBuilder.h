// Builds a yes-or-no question panel on its dimming cover: the new-game and
// the quit questions of the HUD are two of them.
#pragma once

#include <functional>
#include <string_view>

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

struct InterfaceKit;

struct QuestionBuilder {
    struct Question {
        const char* name;            // the cover's object
        std::string_view title;      // interface text names
        std::string_view message;
        std::function<void()> yes;
        std::function<void()> no;
    };

    // Returns the cover, which shows and hides the question.
    static platform::GameObject& Build(const InterfaceKit& kit, platform::GameObject& canvas, const Question& question);
};

}  // namespace pawpath
