// A component that writes every pointer hook it hears into a shared log as
// "<object> <hook>", so tests can compare whole sequences of events.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/PointerEvent.h"

namespace pawpath::platform::testing {

struct PointerRecorder : Component {
    explicit PointerRecorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerEnter(const PointerEvent&) override { Write("enter"); }
    void OnPointerExit(const PointerEvent&) override { Write("exit"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void Write(const char* what) { log.push_back(GetGameObject().name + " " + what); }
    std::vector<std::string>& log;
};

// Down in one frame, up at `to` in the next.
inline void Tap(Scene& scene, Vector2 at, Vector2 to) {
    scene.GetInput().QueuePointer(PointerPhase::Down, at);
    scene.Step(1.0 / 60.0);
    scene.GetInput().QueuePointer(PointerPhase::Up, to);
    scene.Step(1.0 / 60.0);
}
inline void Tap(Scene& scene, Vector2 at) { Tap(scene, at, at); }

}  // namespace pawpath::platform::testing
