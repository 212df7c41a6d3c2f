#pragma once
#include "engine/path/GridGraph.h"

namespace path_test {

// A grid with node size 1 whose corner is at the origin: node (x, z) stands at (x + 0.5, 0, z + 0.5).
inline engine::GridGraphSettings GridSettings(int width, int depth,
                                              engine::NeighbourMode mode = engine::NeighbourMode::Eight) {
    engine::GridGraphSettings s;
    s.name = "Ground";
    s.width = width;
    s.depth = depth;
    s.nodeSize = 1.f;
    s.center = {width * 0.5f, 0.f, depth * 0.5f};
    s.neighbours = mode;
    s.collision.mask = 1u;  // layer 0 blocks
    return s;
}

inline glm::vec3 Cell(int x, int z, float y = 0.f) { return {x + 0.5f, y, z + 0.5f}; }

} // namespace path_test
