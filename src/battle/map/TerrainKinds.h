#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "battle/map/IntGrid.h"

namespace KV {

// The terrain kinds 0..4 of a kinds grid: each kind's share, its weights in the
// neighbourhood vote that smooths a grid, and the rows it is limited to.
class TerrainKinds {
public:
    TerrainKinds();

    // Each cell of a 14 x 24 grid becomes the kind its neighbourhood votes for.
    IntGrid SmoothMapArray(const IntGrid& array) const;
    std::int32_t CheckNeighborWalls(const IntGrid& array, int i, int j, int t) const;

    std::vector<std::int32_t> evTypes;
    std::vector<std::int32_t> evTypePer;
    std::vector<std::int32_t> evTypeWeightSelf;
    std::vector<std::int32_t> evTypeWeightOther;
    std::vector<glm::vec4> evTypeLimit;
};

} // namespace KV
