#include "platform/Input.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/HitBox.h"
#include "platform/ui/InterfaceFrame.h"
#include "platform/ui/InterfaceWalker.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/ScrollArea.h"

namespace pawpath::platform {

namespace {

using Hook = void (Component::*)(const PointerEvent&);

// Every component of the object hears the event, as long as the object stays
// shown: a hook that hides it ends the delivery.
void Deliver(GameObject* object, Hook hook, const PointerEvent& e) {
    if (!object) return;
    for (std::size_t i = 0; i < object->GetComponents().size(); ++i) {
        if (!object->IsActiveInHierarchy()) return;
        (object->GetComponents()[i].get()->*hook)(e);
    }
}

bool CatchesPresses(const GameObject& object) {
    if (object.GetParts().button) return true;
    for (const Graphic* g : object.GetParts().graphics) {
        if (g->enabled && g->raycastTarget) return true;
    }
    return false;
}

template <typename T>
T* FindUpwards(GameObject* object, T* ObjectParts::*part) {
    for (GameObject* o = object; o; o = o->GetParent()) {
        if (T* t = o->GetParts().*part) return t;
    }
    return nullptr;
}

}  // namespace

void Input::QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId) {
    Queued q;
    q.event.phase = phase;
    q.event.pointerId = pointerId;
    q.event.screenPosition = screenPosition;
    queued.push_back(q);
}

void Input::QueuePointerGone(int pointerId) {
    Queued q;
    q.event.phase = PointerPhase::Move;
    q.event.pointerId = pointerId;
    q.gone = true;
    queued.push_back(q);
}

void Input::QueueBackKey() { ++queuedBackKeys; }

namespace {
std::uint32_t LetterBit(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return (letter >= 'a' && letter <= 'z') ? (1u << (letter - 'a')) : 0u;
}
}  // namespace

void Input::QueueKey(char letter, bool ctrl) { (ctrl ? queuedCtrlLetters : queuedLetters) |= LetterBit(letter); }

void Input::QueueKey(Key key) {
    std::uint8_t& presses = queuedKeys[static_cast<std::size_t>(key)];
    if (presses < 255) ++presses;
}

void Input::QueueWheel(float notches) { queuedWheel += notches; }

bool Input::GetKeyDown(char letter) const {
    const std::uint32_t bit = LetterBit(letter);
    return bit != 0 && (lettersDown & bit) != 0;
}

bool Input::GetCtrlKeyDown(char letter) const {
    const std::uint32_t bit = LetterBit(letter);
    return bit != 0 && (ctrlLettersDown & bit) != 0;
}

bool Input::GetPointerHeld() const {
    for (const PointerState& p : pointers) {
        if (p.pointerId == 0) return p.held;
    }
    return false;
}

Vector2 Input::GetPointerPosition() const {
    for (const PointerState& p : pointers) {
        if (p.pointerId == 0) return p.position;
    }
    return {};
}

Input::PointerState& Input::StateFor(int pointerId) {
    for (PointerState& p : pointers) {
        if (p.pointerId == pointerId) return p;
    }
    pointers.push_back({});
    pointers.back().pointerId = pointerId;
    return pointers.back();
}

void Input::ProcessFrame(Scene& scene) {
    // Swapping keeps both buffers' memory: a steady stream of events
    // allocates nothing once the buffers have grown.
    frameEvents.swap(queued);
    queued.clear();
    backKeyDown = queuedBackKeys > 0;
    queuedBackKeys = 0;
    lettersDown = queuedLetters;
    queuedLetters = 0;
    ctrlLettersDown = queuedCtrlLetters;
    queuedCtrlLetters = 0;
    keysDown = queuedKeys;
    queuedKeys.fill(0);
    wheel = queuedWheel;
    queuedWheel = 0.0f;
    pointerDown = false;
    pointerUp = false;
    for (const Queued& q : frameEvents) Handle(scene, q);
    frameEvents.clear();
    // After the moves, so the wheel acts where the pointer now is. Not while
    // a drag holds the area: the two would fight over the content.
    if (wheel != 0.0f) {
        const Hit hit = FindHit(scene, GetPointerPosition());
        if (hit.scrollArea && !hit.scrollArea->IsDragging()) hit.scrollArea->ScrollBy(-wheel * wheelStep);
    }
}

Input::Hit Input::FindHit(Scene& scene, Vector2 screen) const {
    const Vector2 size = platform::GetScreenSize(scene);
    Hit hit;

    // Interface first: any element under the pointer shields the world. The
    // walk goes in drawing order, so the last element found is the one on top.
    const GameObject* topElement = nullptr;
    InterfaceWalker::Walk(scene, size, canvasOrder, [&](const InterfaceNode& node) {
        // Outside its clip, nothing of this element or inside it can be pressed.
        if (node.clipped && !node.clip.Contains(screen.x, screen.y)) return false;
        if (node.object.GetParts().rectTransform && CatchesPresses(node.object) &&
            node.frame.ContainsScreenPoint(screen)) {
            topElement = &node.object;
        }
        return true;
    });
    if (topElement) {
        GameObject* element = const_cast<GameObject*>(topElement);
        // A press on a button's icon or label belongs to the button.
        Button* button = FindUpwards(element, &ObjectParts::button);
        hit.receiver = button ? &button->GetGameObject() : element;
        hit.scrollArea = FindUpwards(element, &ObjectParts::scrollArea);
        if (hit.scrollArea && !hit.scrollArea->IsActiveAndEnabled()) hit.scrollArea = nullptr;
        return hit;
    }

    const Camera* camera = Camera::GetMain(scene);
    if (!camera) return hit;
    const Camera::Projection view = camera->GetProjection(size);
    const HitBox* best = nullptr;
    int bestOrder = 0;
    for (const HitBox* box : scene.GetHitBoxes()) {
        if (!box->enabled || !box->IsActiveAndEnabled() || !box->Hit(view, screen)) continue;
        // Creation order is drawing order on equal sorting order: the later box is on top.
        const int order = box->GetSortingOrder();
        if (!best || order >= bestOrder) {
            best = box;
            bestOrder = order;
        }
    }
    if (best) hit.receiver = &best->GetGameObject();
    return hit;
}

void Input::Handle(Scene& scene, const Queued& q) {
    PointerState& st = StateFor(q.event.pointerId);
    PointerEvent e = q.event;

    if (q.gone) {
        e.screenPosition = st.position;
        GameObject* left = st.hovered;
        st.hovered = nullptr;
        Deliver(left, &Component::OnPointerExit, e);
        return;
    }

    st.position = e.screenPosition;
    if (const Camera* camera = Camera::GetMain(scene)) {
        e.worldPosition = camera->ScreenToWorld(e.screenPosition, platform::GetScreenSize(scene));
    }
    const Hit hit = FindHit(scene, e.screenPosition);

    if (hit.receiver != st.hovered) {
        GameObject* left = st.hovered;
        st.hovered = hit.receiver;
        Deliver(left, &Component::OnPointerExit, e);
        Deliver(hit.receiver, &Component::OnPointerEnter, e);
    }

    if (e.phase == PointerPhase::Down) {
        st.held = true;
        st.pressPosition = e.screenPosition;
        st.pressed = hit.receiver;
        st.dragArea = hit.scrollArea;
        st.dragging = false;
        if (e.pointerId == 0) pointerDown = true;
        Deliver(hit.receiver, &Component::OnPointerDown, e);
        return;
    }
    if (!st.held) {
        if (e.phase == PointerPhase::Up && e.pointerId == 0) pointerUp = true;
        return;
    }

    // An up far from the press counts as a drag too: a backend may report a
    // quick swipe as just a down and an up.
    if (!st.dragging && st.dragArea &&
        Vector2::Distance(e.screenPosition, st.pressPosition) > static_cast<float>(dragThreshold)) {
        st.dragging = true;
        st.dragArea->BeginDrag(st.pressPosition);
        // The press now belongs to the scroll area: what was pressed is let go
        // without a click.
        GameObject* released = st.pressed;
        st.pressed = nullptr;
        Deliver(released, &Component::OnPointerUp, e);
    }
    if (st.dragging && st.dragArea) st.dragArea->Drag(e.screenPosition);

    if (e.phase == PointerPhase::Up) {
        if (e.pointerId == 0) pointerUp = true;
        GameObject* released = st.pressed;
        ScrollArea* area = st.dragging ? st.dragArea : nullptr;
        st.held = false;
        st.pressed = nullptr;
        st.dragArea = nullptr;
        st.dragging = false;
        if (area) area->EndDrag();
        Deliver(released, &Component::OnPointerUp, e);
        if (released && released == hit.receiver && released->IsActiveInHierarchy()) {
            Deliver(released, &Component::OnPointerClick, e);
        }
    }
}

}  // namespace pawpath::platform
