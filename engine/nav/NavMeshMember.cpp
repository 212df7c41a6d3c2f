/*
 * Join and Leave only choose between the active service and the waiting list; the service itself
 * sets service_ and waiting_, which makes repeated calls harmless.
 */
#include "engine/nav/NavMeshMember.h"

#include "engine/nav/NavMeshService.h"

namespace engine {

void NavMeshMember::Join() {
    if (service_ || waiting_) return;
    if (NavMeshService* active = NavMeshService::Active()) {
        active->Take(*this);
    } else {
        NavMeshService::Wait(*this);
    }
}

void NavMeshMember::Leave() {
    if (service_) {
        service_->Let(*this);
    } else if (waiting_) {
        NavMeshService::StopWaiting(*this);
    }
}

} // namespace engine
