// The one scene: owns every object for the life of the program and runs the
// frame in a fixed order: input, Start of new components, Update, routines.
// Drawing is the backend's, after Step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/system/Services.h"
#include "platform/Time.h"

namespace pawpath::platform {

class Camera;
class Canvas;
class HitBox;
class Renderer;

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& GetObjects() const { return objects; }
    GameObject* Find(const std::string& name) const;

    // One frame that lasted `rawSeconds` of real time.
    void Step(double rawSeconds);

    // Backend side, between frames: tell every active component that the
    // application lost or regained focus, or went to or came back from the background.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    // What drawing and input visit, each in creation order and kept as
    // components are added, so no frame searches the objects. Hidden and
    // disabled ones stay listed; their flags say whether they count now.
    const std::vector<Renderer*>& GetRenderers() const { return renderers; }
    const std::vector<Canvas*>& GetCanvases() const { return canvases; }
    const std::vector<HitBox*>& GetHitBoxes() const { return hitBoxes; }
    const std::vector<Camera*>& GetCameras() const { return cameras; }

    RoutineScheduler& GetRoutines() { return routines; }
    Input& GetInput() { return input; }

    Time time;
    Random random;
    Services services;

private:
    friend class GameObject;
    void Register(Component& c);
    void StartNewComponents();
    void Broadcast(void (Component::*hook)(bool), bool value);

    RoutineScheduler routines{time};
    Input input;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // every component, in creation order
    std::vector<Component*> unstarted;
    std::vector<Renderer*> renderers;
    std::vector<Canvas*> canvases;
    std::vector<HitBox*> hitBoxes;
    std::vector<Camera*> cameras;
};

}  // namespace pawpath::platform
