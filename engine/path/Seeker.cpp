/*
 * Forwards one mover's path requests to a path service and remembers the pending one by id,
 * service and a weak lifetime token. The token is tested before the remembered service is used, so
 * a seeker may outlive the service it asked.
 */
#include "engine/path/Seeker.h"

#include "engine/core/Log.h"
#include "engine/path/PathService.h"

namespace engine {

Seeker::~Seeker() { CancelCurrentPathRequest(); }

PathService* Seeker::service() const { return service_ ? service_ : PathService::Active(); }

void Seeker::StartPath(const glm::vec3& start, const glm::vec3& end, std::function<void(const Path&)> callback) {
    CancelCurrentPathRequest();
    PathRequest request;
    request.start = start;
    request.end = end;
    request.graphMask = graphMask;
    request.traversal = traversal;
    PathService* s = service();
    if (!s) {
        log::Warning("Seeker: no path service, the path request fails");
        Path failed;
        failed.errorLog = "no path service";
        failed.startPoint = start;
        failed.endPoint = end;
        if (callback) callback(failed);
        return;
    }
    // The request is forgotten before the callback runs, so the callback may call StartPath again;
    // clearing afterwards would wipe the new request's id.
    request.callback = [this, callback = std::move(callback)](const Path& path) {
        requestId_ = 0;
        requestService_ = nullptr;
        requestServiceAlive_.reset();
        if (callback) callback(path);
    };
    requestService_ = s;
    requestServiceAlive_ = s->lifetime();
    requestId_ = s->StartPath(std::move(request));
}

// Goes to the service that took the request, even if another is active by now. Repeated calls do
// nothing.
void Seeker::CancelCurrentPathRequest() {
    if (requestId_ != 0 && !requestServiceAlive_.expired()) requestService_->CancelPath(requestId_);
    requestId_ = 0;
    requestService_ = nullptr;
    requestServiceAlive_.reset();
}

bool Seeker::IsDone() const {
    return requestId_ == 0 || requestServiceAlive_.expired() || !requestService_->IsPending(requestId_);
}

} // namespace engine
