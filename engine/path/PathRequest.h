#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/path/Path.h"
#include "engine/path/PathTraversal.h"

namespace engine {

using PathRequestId = std::uint64_t;

// A point-to-point path question. The search uses the graph in `graphMask` whose
// nearest enterable node is closest to the start; the answer goes to `callback` on
// the main thread in a later frame.
struct PathRequest {
    glm::vec3 start{0.f};
    glm::vec3 end{0.f};
    std::uint32_t graphMask = ~0u;
    PathTraversal traversal;
    std::function<void(const Path&)> callback;
};

} // namespace engine
