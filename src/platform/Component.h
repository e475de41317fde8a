// The base of every scene class: lifecycle and pointer hooks with empty
// defaults, and the routines hosted on the component.
#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath::platform {

class GameObject;
class Scene;
class Transform;
class Time;
class Random;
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
    virtual void Update() {}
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
    bool awakened = false;
    bool started = false;
};

}  // namespace pawpath::platform
