/*
 * Takes an interstitial from load to dismissal: the showing flag lets Show and Close take effect
 * in turn, and both queue their events on the service.
 */
#include "platform/localads/LocalInterstitialAd.h"

#include "platform/localads/LocalAdService.h"

namespace pawpath::platform {

LocalInterstitialAd::LocalInterstitialAd(LocalAdService& service) : state(service, events, false) {}

LocalInterstitialAd::~LocalInterstitialAd() {
    // Members outlive this body, so state is still usable here; no close is counted and no Closed
    // event queued.
    if (showing && state.service) state.service->OnInterstitialGone(*this);
}

void LocalInterstitialAd::LoadAd(const AdRequest& request) {
    state.BeginLoad();
    if (state.service) state.service->lastInterstitialTestDevices = request.testDevices;
}

void LocalInterstitialAd::Show() {
    if (!state.loaded || showing || !state.service) return;
    // One load gives one showing.
    state.loaded = false;
    showing = true;
    state.service->OnInterstitialShown(*this);
    state.service->Queue(state, LocalAdState::Event::Opening);
}

void LocalInterstitialAd::Close() {
    if (!showing || !state.service) return;
    // Cleared first, so a repeated Close stops at the guard above.
    showing = false;
    state.service->OnInterstitialGone(*this);
    ++state.service->counters.closes;
    state.service->Queue(state, LocalAdState::Event::Closed);
}

}  // namespace pawpath::platform
