/*
 * Reaches the scene's services through the owning object, so the getters and StopAllCoroutines
 * need an owner, while StartCoroutine without one returns an empty handle.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pawpath::platform {

Transform& Component::GetTransform() const { return owner->transform; }
Scene& Component::GetScene() const { return owner->GetScene(); }
Time& Component::GetTime() const { return owner->GetScene().time; }
Random& Component::GetRandom() const { return owner->GetScene().random; }
// An override must not call this one: the cleared flag marks the component as having no update of
// its own.
void Component::Update() { hasUpdate = false; }

bool Component::IsActiveAndEnabled() const { return owner && owner->IsActiveInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};
    return GetScene().GetRoutines().Start(this, std::move(routine));
}

void Component::StopAllCoroutines() { GetScene().GetRoutines().StopAllOn(this); }

}  // namespace pawpath::platform
