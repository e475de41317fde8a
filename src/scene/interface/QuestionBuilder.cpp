/*
 * Puts a message and two answer buttons on a dialog; a press runs only the caller's action, so
 * hiding the cover is left to that action.
 */
#include "scene/interface/QuestionBuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

platform::GameObject& QuestionBuilder::Build(const InterfaceKit& kit, platform::GameObject& canvas,
                                             const Question& question) {
    platform::GameObject& panel = kit.Dialog(canvas, question.name, question.title, {520, 300});
    kit.Words(panel, question.message, 26, InterfaceColours::brown)
        .GetGameObject()
        .GetComponent<platform::RectTransform>()
        ->anchoredPosition = {0, 30};
    // At 220 wide, the buttons centred on -120 and 120 end at -10 and 10, leaving a gap of 20.
    kit.WordButton(panel, "OK", "green", InterfaceColours::green, {-120, -80}, "ask.yes", question.yes);
    kit.WordButton(panel, "Cancel", "red", InterfaceColours::red, {120, -80}, "ask.no", question.no);
    return *panel.GetParent();
}

}  // namespace pawpath
