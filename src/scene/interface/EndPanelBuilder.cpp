/*
 * Builds the win and lose dialogs under the canvas and wires them to their scripts. In both, the
 * kit makes the panel, the script goes on the panel's parent (the cover), and the script's
 * pointers are filled with the parts made here. The script is also stored in `ui`, and the buttons
 * call back into it. Each builder returns the cover, so the caller holds the object that carries
 * the script and contains the whole dialog.
 */
#include "scene/interface/EndPanelBuilder.h"

#include "flow/screens/LostScript.h"
#include "flow/screens/WinScript.h"
#include "flow/widgets/StarControl.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/interface/GameInterface.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::GameObject;

namespace {

// A line of brown text across an end panel, `y` above its centre.
platform::Text& PanelLine(const InterfaceKit& kit, GameObject& panel, const char* name, float y, float height,
                          int size) {
    GameObject& line = kit.scene.CreateObject(name, &panel);
    // 500 wide in a panel of 560 leaves 30 free at each side.
    kit.Place(line, {0.5f, 0.5f}, {0, y}, {500, height});
    // The text starts empty; the caller keeps the returned reference in the end script.
    return kit.Label(line, "", size, InterfaceColours::brown);
}

}  // namespace

GameObject& EndPanelBuilder::BuildWin(const InterfaceKit& kit, GameObject& canvas, GameInterface& ui) {
    GameObject& winPanel = kit.Dialog(canvas, "Win", "win.title", {560, 360});
    // The dialog call hands back the inner panel, so it must already have a parent here.
    GameObject& winCover = *winPanel.GetParent();
    ui.winScript = &winCover.AddComponent<WinScript>();
    ui.winScript->rec = winPanel.GetComponent<platform::RectTransform>();
    GameObject& winStar = kit.scene.CreateObject("Star", &winPanel);
    // Centred over the level line, between it and the title's ribbon.
    kit.Place(winStar, {0.5f, 0.5f}, {0, 113}, {48, 48});
    ui.winScript->star = &winStar.AddComponent<StarControl>();
    // The picture is a child filling the star's 48 by 48 box, so `starObj` can be handled apart
    // from the object carrying StarControl.
    GameObject& winStarPicture = kit.scene.CreateObject("Picture", &winStar);
    winStarPicture.AddComponent<platform::RectTransform>().Stretch();
    platform::Image& winStarImage = winStarPicture.AddComponent<platform::Image>();
    winStarImage.sprite = kit.Art("star");
    winStarImage.raycastTarget = false;
    ui.winScript->star->starObj = &winStarPicture;
    // Heights must not collide: this line spans 35 to 85 and the time line -10 to 30, leaving 5
    // between them.
    ui.winScript->titleText = &PanelLine(kit, winPanel, "Level", 60, 50, 32);
    ui.winScript->timeText = &PanelLine(kit, winPanel, "Time", 10, 40, 26);
    ui.winScript->timeWord = kit.Word("win.time");
    ui.winScript->bestWord = kit.Word("win.best");
    ui.winScript->newBestWord = kit.Word("win.newbest");
    // The handlers capture this pointer by value, so they don't depend on `ui` still existing when
    // a button is pressed.
    WinScript* win = ui.winScript;
    kit.WordButton(winPanel, "Continue", "green", InterfaceColours::green, {-125, -100}, "win.continue",
                   [win] { win->ContinueButton(); });
    kit.WordButton(winPanel, "Home", "blue", InterfaceColours::blue, {125, -100}, "home", [win] { win->HomeButton(); });
    return winCover;
}

GameObject& EndPanelBuilder::BuildLose(const InterfaceKit& kit, GameObject& canvas, GameInterface& ui) {
    GameObject& lostPanel = kit.Dialog(canvas, "Lost", "lose.title", {560, 320});
    GameObject& lostCover = *lostPanel.GetParent();
    ui.lostScript = &lostCover.AddComponent<LostScript>();
    ui.lostScript->rec = lostPanel.GetComponent<platform::RectTransform>();
    ui.lostScript->levelText = &PanelLine(kit, lostPanel, "Level", 35, 50, 32);
    LostScript* lost = ui.lostScript;
    // The panel is 40 shorter than the win panel, so its buttons sit 20 higher, keeping the same
    // 80 from centre to bottom edge.
    kit.WordButton(lostPanel, "TryAgain", "orange", InterfaceColours::orange, {-125, -80}, "lose.again",
                   [lost] { lost->TryAgainButton(); });
    kit.WordButton(lostPanel, "Home", "blue", InterfaceColours::blue, {125, -80}, "home",
                   [lost] { lost->HomeButton(); });
    return lostCover;
}

}  // namespace pawpath
