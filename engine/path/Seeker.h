#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/path/Path.h"
#include "engine/path/PathRequest.h"
#include "engine/path/PathTraversal.h"

namespace engine {

class PathService;

// Asks the path service for paths on behalf of one mover: which graphs it may use,
// which tags it may enter and what they cost. At most one of its requests is
// pending; a new one replaces it. Its pending request dies with it.
class Seeker {
public:
    // Without a service the active one is used at each request.
    explicit Seeker(PathService* service = nullptr) : service_(service) {}
    ~Seeker();
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;

    std::uint32_t graphMask = ~0u;  // bit n set: graph n may be used
    PathTraversal traversal;

    // Starts a search from `start` to `end`; `callback` gets the answer in a later frame.
    // Without a path service the callback gets a failed path at once.
    void StartPath(const glm::vec3& start, const glm::vec3& end, std::function<void(const Path&)> callback);
    void CancelCurrentPathRequest();
    // No request of this seeker is pending.
    bool IsDone() const;

    PathService* service() const;

private:
    PathService* service_;
    PathService* requestService_ = nullptr;
    std::weak_ptr<void> requestServiceAlive_;
    PathRequestId requestId_ = 0;
};

} // namespace engine
