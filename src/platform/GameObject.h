// A scene object: a name, an own active flag, a place in the hierarchy, a
// transform and its components. The scene owns every object.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectParts.h"
#include "platform/Transform.h"

namespace pawpath::platform {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    Transform transform;

    Scene& GetScene() const { return scene; }
    GameObject* GetParent() const { return parent; }
    const std::vector<GameObject*>& GetChildren() const { return children; }
    GameObject* FindChild(const std::string& childName) const;

    // Moves the object under a new parent (or to the root). With keepWorld the
    // object keeps its world position; otherwise it keeps its local values.
    void SetParent(GameObject* newParent, bool keepWorld = true);

    bool IsActiveSelf() const { return ownActive; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Hiding an object hides its children, calls OnDisable on every component
    // that was enabled and stops the routines hosted there.
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children) {
            if (T* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }
    const ObjectParts& GetParts() const { return parts; }

private:
    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActive();
    void Enable(Component& c);
    void Disable(Component& c);

    Scene& scene;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    ObjectParts parts;
    bool ownActive = true;
    bool activeInHierarchy = true;
};

}  // namespace pawpath::platform
