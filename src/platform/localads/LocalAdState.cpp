#include "platform/localads/LocalAdState.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/localads/LocalAdService.h"

namespace pawpath::platform {

LocalAdState::LocalAdState(LocalAdService& service, AdEvents& events, bool isBanner)
    : service(&service), events(events), isBanner(isBanner) {
    // An ad rarely has more than a load and a show waiting at once.
    pending.reserve(4);
    picture = service.NextPicture();
    service.Register(*this);
}

LocalAdState::~LocalAdState() {
    if (service) service->Unregister(*this);
}

void LocalAdState::BeginLoad() {
    if (!service) return;
    ++service->counters.loads;
    loading = true;
    loaded = false;
    loadDue = service->GetTime().unscaledTime + service->loadDelaySeconds;
    service->GetScene().WakeAt(loadDue);
}

}  // namespace pawpath::platform
