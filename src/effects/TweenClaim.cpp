#include "effects/TweenClaim.h"

#include <algorithm>
#include <vector>

namespace pawpath {

namespace {

// Every routine runs on the main thread, so one list serves every scene.
// Claims live in routine frames and leave the list when the frame goes, so
// an address is never matched after its tween has ended.
std::vector<TweenClaim*>& HeldClaims() {
    static std::vector<TweenClaim*> held;
    return held;
}

}  // namespace


TweenClaim::TweenClaim(const void* target, std::uint32_t channels) : target(target), channels(channels) {
    auto& held = HeldClaims();
    // Walk by index: a superseded shake puts its object back, which claims nothing.
    for (std::size_t i = 0; i < held.size();) {
        TweenClaim* other = held[i];
        if (other->target == target && (other->channels & channels) != 0) {
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
            other->superseded = true;
            other->OnSuperseded();
        } else {
            ++i;
        }
    }
    held.push_back(this);
}

TweenClaim::~TweenClaim() { Release(); }

void TweenClaim::Release() {
    if (superseded) return;
    auto& held = HeldClaims();
    const auto it = std::find(held.begin(), held.end(), this);
    if (it != held.end()) held.erase(it);
}

std::size_t TweenClaim::HeldCount() { return HeldClaims().size(); }

}  // namespace pawpath
