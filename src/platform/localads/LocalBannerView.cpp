/*
 * Passes a banner's load, show and hide calls on to the service, which hears of each change
 * through OnBannerChanged; with the service gone, just the shown flag still changes.
 */
#include "platform/localads/LocalBannerView.h"

#include "platform/localads/LocalAdService.h"

namespace pawpath::platform {

LocalBannerView::LocalBannerView(LocalAdService& service, AdSize size, AdPosition position)
    : state(service, events, true), size(size), position(position) {
    state.banner = this;
}

void LocalBannerView::LoadAd(const AdRequest& request) {
    state.BeginLoad();
    if (!state.service) return;
    state.service->lastBannerTestDevices = request.testDevices;
    // BeginLoad has just cleared loaded, so IsVisible is already false.
    state.service->OnBannerChanged();
}

void LocalBannerView::Show() {
    shown = true;
    if (!state.service) return;
    ++state.service->counters.bannerShows;
    state.service->OnBannerChanged();
}

void LocalBannerView::Hide() {
    shown = false;
    if (!state.service) return;
    ++state.service->counters.bannerHides;
    state.service->OnBannerChanged();
}

}  // namespace pawpath::platform
