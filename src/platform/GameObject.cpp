#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace pawpath::platform {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : name(std::move(name)), transform(*this), scene(scene), parent(parent) {
    if (parent) {
        parent->children.push_back(this);
        activeInHierarchy = parent->activeInHierarchy;
    }
}

GameObject::~GameObject() = default;

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : children) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent) {
        if (p == this) return;  // an object cannot become its own descendant
    }
    const Vector3 world = transform.GetPosition();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // The cached world matrix was made under the old parent.
    transform.Invalidate();
    if (keepWorld) transform.SetPosition(world);
    RefreshHierarchyActive();
}

void GameObject::SetActive(bool active) {
    if (ownActive == active) return;
    ownActive = active;
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    const bool now = ownActive && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (now) Enable(*components[i]);
        else Disable(*components[i]);
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshHierarchyActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& c = *component;
    components.push_back(std::move(component));
    // Drawing and input read the parts every frame; each kind files itself.
    scene.Register(c, parts);
    if (activeInHierarchy) Enable(c);
}

void GameObject::Enable(Component& c) {
    if (!c.awakened) {
        c.awakened = true;
        c.Awake();
        if (!activeInHierarchy) return;  // Awake hid its own object
    }
    c.OnEnable();
    if (activeInHierarchy) scene.ComponentEnabled(c);
}

void GameObject::Disable(Component& c) {
    if (!c.awakened) return;
    scene.GetRoutines().StopAllOn(&c);
    c.OnDisable();
}

}  // namespace pawpath::platform
