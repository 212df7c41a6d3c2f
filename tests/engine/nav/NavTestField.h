#pragma once
#include <set>
#include <utility>

#include "engine/nav/NavMeshGeometry.h"

namespace nav_test {

// The battlefield's ground: 14 x 24 cells of 1.0 x 1.5 world units centred on the
// origin at height 0 (x from -7 to 7, z from -18 to 18), one quad per cell. The cells
// listed as water are not walkable.
inline constexpr int kColumns = 14;
inline constexpr int kRows = 24;
inline constexpr float kCellWidth = 1.f;
inline constexpr float kCellDepth = 1.5f;

inline glm::vec3 CellCenter(int column, int row) {
    return {-7.f + (static_cast<float>(column) + 0.5f) * kCellWidth, 0.f,
            -18.f + (static_cast<float>(row) + 0.5f) * kCellDepth};
}

inline engine::NavMeshGeometry Field(const std::set<std::pair<int, int>>& water = {}) {
    engine::NavMeshGeometry g;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec3 c = CellCenter(column, row);
            const float hx = kCellWidth * 0.5f;
            const float hz = kCellDepth * 0.5f;
            g.AddQuad({glm::vec3(c.x - hx, 0.f, c.z - hz), glm::vec3(c.x + hx, 0.f, c.z - hz),
                       glm::vec3(c.x + hx, 0.f, c.z + hz), glm::vec3(c.x - hx, 0.f, c.z + hz)},
                      water.count({column, row}) == 0);
        }
    }
    return g;
}

// The half size of a box obstacle over one cell, a unit high.
inline glm::vec3 CellHalfExtents() { return {kCellWidth * 0.5f, 0.5f, kCellDepth * 0.5f}; }
inline glm::vec3 OnCell(int column, int row) { return CellCenter(column, row) + glm::vec3(0.f, 0.5f, 0.f); }
// Where an object standing on the cell has its pivot.
inline glm::vec3 OnCellFloor(int column, int row) { return CellCenter(column, row); }

} // namespace nav_test
