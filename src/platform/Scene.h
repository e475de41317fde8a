// The one scene: owns every object for the life of the program and runs the
// frame in a fixed order: input, Start of new components, Update, routines.
// Drawing is the backend's, after Step. A frame visits only the components
// that work in it: those waiting to start and those with an Update.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComponentLists.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/system/Services.h"
#include "platform/Time.h"

namespace pawpath::platform {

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

    // Sleeping while nothing is due. A component whose Update works with the
    // clock, not only with input and state, says so each frame it needs one:
    // KeepAwake for the next frame, WakeAt for a moment of unscaled time.
    void KeepAwake() { keepAwake = true; }
    void WakeAt(double unscaledTime) { wakeAt = std::min(wakeAt, unscaledTime); }
    // True when the next frame would only repeat this one: nothing to start,
    // no input queued, no routine waiting a frame, no component awake.
    bool IsIdle() const;
    // Seconds of unscaled time from now until something is due (0 when the
    // scene is not idle; infinite when only input can wake it).
    double SecondsUntilDue() const;
    // Passes up to `most` frames of `frameSeconds` in which nothing would
    // happen, advancing the clock as Step would and running nothing; stops
    // before the frame in which something is due. Returns the frames passed.
    int SkipIdleFrames(int most, double frameSeconds);

    // Backend side, between frames: tell every active component that the
    // application lost or regained focus, or went to or came back from the background.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    // What drawing and input visit, each in creation order and kept as
    // components are added, so no frame searches the objects. Hidden and
    // disabled ones stay listed; their flags say whether they count now.
    const std::vector<Renderer*>& GetRenderers() const { return lists.renderers; }
    const std::vector<Canvas*>& GetCanvases() const { return lists.canvases; }
    const std::vector<HitBox*>& GetHitBoxes() const { return lists.hitBoxes; }
    const std::vector<Camera*>& GetCameras() const { return lists.cameras; }

    // How many components the next frame would update or start (for tests
    // and benchmarks: the frame's cost follows these, not the object count).
    std::size_t UpdatingCount() const { return updating.size() + updateQueue.size(); }
    std::size_t StartingCount() const { return unstarted.size(); }

    RoutineScheduler& GetRoutines() { return routines; }
    Input& GetInput() { return input; }

    Time time;
    Random random;
    Services services;

private:
    friend class GameObject;
    void Register(Component& c, ObjectParts& parts);
    // From the object, after a component's OnEnable or before its OnDisable.
    void ComponentEnabled(Component& c);
    void StartNewComponents();
    void TakeQueuedUpdates();
    void DropIdleUpdates();
    static bool CreatedBefore(const Component* a, const Component* b);
    void Broadcast(void (Component::*hook)(bool), bool value);

    RoutineScheduler routines{time};
    Input input;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // every component, in creation order
    // Enabled components that have not started, in the order they were enabled.
    std::vector<Component*> unstarted;
    std::vector<Component*> startBatch;
    // Started components with an Update, in creation order. One disabled
    // keeps its place until the frame's updates are done; one enabled waits
    // in the queue until the next frame begins.
    std::vector<Component*> updating;
    std::vector<Component*> updateQueue;
    std::vector<Component*> merged;
    ComponentLists lists;
    bool keepAwake = false;
    double wakeAt = std::numeric_limits<double>::infinity();
};

}  // namespace pawpath::platform
