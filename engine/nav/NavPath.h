#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

// How far a path gets: None (no path at all), Partial (it ends at the reachable point
// nearest the goal), Complete (it ends at the goal).
enum class NavPathStatus { None, Partial, Complete };

// A path over a navigation mesh: its corners from the start to the end, both included.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<glm::vec3> corners;

    bool found() const { return status != NavPathStatus::None && !corners.empty(); }
    void Clear() {
        status = NavPathStatus::None;
        corners.clear();
    }
};

} // namespace engine
