#include "platform/Scene.h"

#include <algorithm>

namespace pawpath::platform {

Scene::Scene() = default;

Scene::~Scene() {
    // Routines first: their frames may hold handles into components.
    routines.StopAll();
    objects.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name), parent));
    return *objects.back();
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : objects) {
        if (o->name == name) return o.get();
    }
    return nullptr;
}

bool Scene::CreatedBefore(const Component* a, const Component* b) { return a->sequence < b->sequence; }

void Scene::Register(Component& c, ObjectParts& parts) {
    c.sequence = components.size();
    components.push_back(&c);
    c.RegisterKind(parts, lists);
}

void Scene::ComponentEnabled(Component& c) {
    if (!c.started) {
        if (!c.startQueued) {
            c.startQueued = true;
            unstarted.push_back(&c);
        }
    } else if (c.hasUpdate && !c.updateListed) {
        c.updateListed = true;
        updateQueue.push_back(&c);
    }
}

void Scene::StartNewComponents() {
    // A Start may create or enable more components; they start in this same
    // pass, after the ones already waiting, each batch in creation order.
    while (!unstarted.empty()) {
        startBatch.swap(unstarted);
        std::sort(startBatch.begin(), startBatch.end(), CreatedBefore);
        for (Component* c : startBatch) {
            c->startQueued = false;
            // Hidden again before its turn: it starts when it is next enabled.
            if (c->started || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            c->Start();
            if (c->IsActiveAndEnabled()) ComponentEnabled(*c);
        }
        startBatch.clear();
    }
}

void Scene::TakeQueuedUpdates() {
    if (updateQueue.empty()) return;
    std::sort(updateQueue.begin(), updateQueue.end(), CreatedBefore);
    merged.clear();
    std::merge(updating.begin(), updating.end(), updateQueue.begin(), updateQueue.end(), std::back_inserter(merged),
               CreatedBefore);
    updating.swap(merged);
    updateQueue.clear();
}

void Scene::DropIdleUpdates() {
    std::erase_if(updating, [](Component* c) {
        if (c->hasUpdate && c->IsActiveAndEnabled()) return false;
        c->updateListed = false;
        return true;
    });
}

void Scene::Step(double rawSeconds) {
    keepAwake = false;
    wakeAt = std::numeric_limits<double>::infinity();
    time.Advance(rawSeconds);
    input.ProcessFrame(*this);
    StartNewComponents();
    TakeQueuedUpdates();
    // Index loop over the frame's list: an Update may disable others (they are
    // skipped) or enable some (they wait in the queue for the next frame).
    const std::size_t count = updating.size();
    bool idle = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating[i];
        if (!c->IsActiveAndEnabled()) {
            idle = true;
            continue;
        }
        c->Update();
        idle = idle || !c->hasUpdate;
    }
    if (idle) DropIdleUpdates();
    routines.ResumeDue();
}

bool Scene::IsIdle() const {
    return !keepAwake && unstarted.empty() && updateQueue.empty() && !input.HasQueued() &&
           !routines.AnyWaitsForNextFrame();
}

double Scene::SecondsUntilDue() const {
    if (!IsIdle()) return 0.0;
    return std::max(0.0, std::min(routines.SecondsUntilDue(), wakeAt - time.unscaledTime));
}

int Scene::SkipIdleFrames(int most, double frameSeconds) {
    if (!IsIdle()) return 0;
    // The same steps of the same clock as the frames would take, so a wait
    // ends on the frame it would have ended on without the skipping.
    constexpr double kSlack = 1e-6;
    int passed = 0;
    for (; passed < most; ++passed) {
        Time next = time;
        next.Advance(frameSeconds);
        if (routines.AnyDueAt(next) || next.unscaledTime + kSlack >= wakeAt) break;
        time = next;
        routines.SkipFrame();
    }
    return passed;
}

void Scene::SendApplicationFocus(bool hasFocus) { Broadcast(&Component::OnApplicationFocus, hasFocus); }

void Scene::SendApplicationPause(bool paused) { Broadcast(&Component::OnApplicationPause, paused); }

void Scene::Broadcast(void (Component::*hook)(bool), bool value) {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (components[i]->IsActiveAndEnabled()) (components[i]->*hook)(value);
    }
}

}  // namespace pawpath::platform
