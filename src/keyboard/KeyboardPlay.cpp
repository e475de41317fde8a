#include "keyboard/KeyboardPlay.h"

#include "flow/screens/InGameScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "keyboard/BoardCursor.h"
#include "keyboard/KeyboardFocus.h"
#include "services/AdsCalls.h"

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

void KeyboardPlay::Tab(bool forward) {
    // During play Tab walks the HUD's buttons, and past the last of them it
    // comes back down to the board, so the board is never out of reach.
    const bool inPlay = cursor && BoardCursor::InPlay() && hud && focus->IsFront(&hud->GetGameObject());
    if (inPlay && focus->WouldWrap(forward)) {
        focus->Clear();
        return;
    }
    if (cursor) cursor->Hide();
    focus->Next(forward);
}

void KeyboardPlay::Update() {
    if (!focus) return;
    // The ad's own keys are the network's (the back key closes it); the
    // panel under it must not be pressed unseen.
    if (AdsCalls::Get().IsInterstitialShowing()) return;
    const platform::Input& input = GetScene().GetInput();
    // A tap says the player has gone back to the pointer: a ring left on
    // another cell would only mislead.
    if (cursor && input.GetPointerDown()) cursor->Hide();

    for (const Arrow& arrow : kArrows) {
        for (int k = input.GetKeyPresses(arrow.key); k > 0; --k) {
            if (OnBoard()) cursor->Move(arrow.direction);
            else focus->Move(arrow.direction);
        }
    }
    for (int k = input.GetKeyPresses(Key::Tab); k > 0; --k) Tab(true);
    for (int k = input.GetKeyPresses(Key::BackTab); k > 0; --k) Tab(false);

    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space)) {
        if (focus->GetFocused()) focus->Press();
        else if (OnBoard()) cursor->Tap();
    }
}

}  // namespace pawpath
