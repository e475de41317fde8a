// The scene-wide holder of the world objects: every part reaches the board
// builder, the rules object, the markers, the path line, the timer, the
// camera fitter and the language through MainObjControl::Instant().
#pragma once

#include "platform/Component.h"

namespace pawpath {

class CameraPos;
class CuberCreater;
class FaceCrt;
class LanguageSetup;
class LineControl;
class TypeAction;
class TypeWater;
class bar;

class MainObjControl : public platform::Component {
public:
    CuberCreater* cubeCreater = nullptr;
    FaceCrt* faceCrt = nullptr;
    bar* barScript = nullptr;
    TypeAction* typeAction = nullptr;
    LineControl* lineCtr = nullptr;
    CameraPos* camScript = nullptr;
    LanguageSetup* languageSetup = nullptr;
    TypeWater* typeWater = nullptr;  // none: a new board takes taps at once

    ~MainObjControl() override;

    // The holder of the scene made last; none before one is created.
    static MainObjControl* Instant() { return main; }

    void Awake() override;

private:
    static MainObjControl* main;
};

}  // namespace pawpath
