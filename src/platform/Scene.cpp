#include "platform/Scene.h"

#include "platform/HitBox.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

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

void Scene::Register(Component& c) {
    components.push_back(&c);
    unstarted.push_back(&c);
    // Components are never taken off an object, so the lists only grow.
    if (auto* r = dynamic_cast<Renderer*>(&c)) renderers.push_back(r);
    else if (auto* cv = dynamic_cast<Canvas*>(&c)) canvases.push_back(cv);
    else if (auto* hb = dynamic_cast<HitBox*>(&c)) hitBoxes.push_back(hb);
    else if (auto* cam = dynamic_cast<Camera*>(&c)) cameras.push_back(cam);
}

void Scene::StartNewComponents() {
    // A Start may create more components; they start in this same pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* c = unstarted[i];
        if (c->IsActiveAndEnabled()) {
            c->started = true;
            c->Start();
        } else {
            unstarted[kept++] = c;
        }
    }
    unstarted.resize(kept);
}

void Scene::Step(double rawSeconds) {
    time.Advance(rawSeconds);
    input.ProcessFrame(*this);
    StartNewComponents();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->started && c->IsActiveAndEnabled()) c->Update();
    }
    routines.ResumeDue();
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
