// The scene-wide holder of the world objects: every part reaches the board
// builder, the rules object, the markers and the path line through
// MainObjControl::Instant().
#pragma once

#include "platform/Component.h"

namespace pawpath {

class CameraPos;
class CuberCreater;
class FaceCrt;
class LineControl;
class TypeAction;

class MainObjControl : public platform::Component {
public:
    CuberCreater* cubeCreater = nullptr;
    FaceCrt* faceCrt = nullptr;
    TypeAction* typeAction = nullptr;
    LineControl* lineCtr = nullptr;
    CameraPos* camScript = nullptr;

    ~MainObjControl() override;

    // The holder of the scene made last; none before one is created.
    static MainObjControl* Instant() { return main; }

    void Awake() override;

private:
    static MainObjControl* main;
};

}  // namespace pawpath
