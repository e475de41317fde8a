#include "scene/KeyboardPlay.h"

#include "flow/InGameScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "scene/BoardCursor.h"
#include "scene/KeyboardFocus.h"

namespace pawpath {

namespace {

using platform::Key;

struct Arrow {
    Key key;
    platform::Vector2 direction;  // on the screen, y down
};
constexpr Arrow kArrows[] = {
    {Key::Up, {0.0f, -1.0f}}, {Key::Down, {0.0f, 1.0f}}, {Key::Left, {-1.0f, 0.0f}}, {Key::Right, {1.0f, 0.0f}}};

}  // namespace

bool KeyboardPlay::OnBoard() const {
    return cursor && BoardCursor::InPlay() && hud && focus->IsFront(&hud->GetGameObject()) && !focus->GetFocused();
}

void KeyboardPlay::Update() {
    if (!focus) return;
    const platform::Input& input = GetScene().GetInput();
    // A tap says the player has gone back to the pointer: a ring left on
    // another cell would only mislead.
    if (cursor && input.GetPointerDown()) cursor->Hide();

    for (const Arrow& arrow : kArrows) {
        if (!input.GetKeyDown(arrow.key)) continue;
        if (OnBoard()) cursor->Move(arrow.direction);
        else focus->Move(arrow.direction);
    }

    const bool forward = input.GetKeyDown(Key::Tab);
    if (forward || input.GetKeyDown(Key::BackTab)) {
        // During play Tab walks the HUD's buttons, and past the last of them
        // it comes back down to the board, so the board is never out of reach.
        const bool inPlay = cursor && BoardCursor::InPlay() && hud && focus->IsFront(&hud->GetGameObject());
        if (inPlay && focus->WouldWrap(forward)) {
            focus->Clear();
        } else {
            if (cursor) cursor->Hide();
            focus->Next(forward);
        }
    }

    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space)) {
        if (focus->GetFocused()) focus->Press();
        else if (OnBoard()) cursor->Tap();
    }
}

}  // namespace pawpath
