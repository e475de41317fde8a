// The base of every scene class: lifecycle and pointer hooks with empty
// defaults, and the routines hosted on the component.
#pragma once

#include <cstdint>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath::platform {

class GameObject;
class Scene;
class Transform;
class Time;
class Random;
struct ComponentLists;
struct ObjectParts;
struct PointerEvent;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Each frame while enabled. A kind that keeps the default is dropped from
    // the scene's update list after its first frame, so it costs nothing more.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // The window lost or regained the keyboard focus (another window in front).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // The application went to the background (minimised, phone home button)
    // or came back; a game pauses and saves here.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called once as the component is added: a kind that drawing or input
    // must find files itself in its object's parts or the scene's lists.
    virtual void RegisterKind(ObjectParts& /*parts*/, ComponentLists& /*lists*/) {}

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Time& GetTime() const;
    Random& GetRandom() const;
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step now; later steps are resumed by the scene.
    // A routine started on an inactive host does not run and gets an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner = nullptr;
    std::uint64_t sequence = 0;  // creation order in the scene
    bool awakened = false;
    bool started = false;
    bool startQueued = false;    // waits in the scene's list of components to start
    bool updateListed = false;   // has a place in the scene's update list (or its queue)
    bool hasUpdate = true;       // false once the default Update ran
};

}  // namespace pawpath::platform
