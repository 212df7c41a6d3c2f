#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The answer to a path request.
struct Path {
    bool error = true;
    std::string errorLog;
    int graphIndex = -1;
    std::vector<int> nodes;               // node indices in the graph, start first
    std::vector<glm::vec3> vectorPath;    // points to walk: the start, the node centres between, the end
    std::uint64_t cost = 0;               // step lengths (1000 per world unit) plus penalties
    glm::vec3 startPoint{0.f};            // as asked
    glm::vec3 endPoint{0.f};              // as asked

    bool IsValid() const { return !error && !vectorPath.empty(); }
};

} // namespace engine
