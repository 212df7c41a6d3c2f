/*
 * Smooths a grid of terrain kinds by letting the cells around each position vote on its new kind.
 * The constructor fills the weight tables, SmoothMapArray visits the cells, and CheckNeighborWalls
 * counts one vote from those tables.
 */
#include "battle/map/TerrainKinds.h"

#include <map>

#include "battle/map/MapCells.h"
#include "engine/core/Log.h"

namespace KV {

TerrainKinds::TerrainKinds()
    : evTypes{0, 1, 2, 3, 4},
      evTypePer{-1, -1, 30, 20, 10},
      evTypeWeightSelf{1, 1, 100, 100, 100},
      evTypeWeightOther{1, 1, 0, 0, 0},
      evTypeLimit{glm::vec4(0), glm::vec4(0), glm::vec4(0, 19, 11, 16), glm::vec4(0, 19, 11, 16),
                  glm::vec4(0, 19, 11, 16)} {}

IntGrid TerrainKinds::SmoothMapArray(const IntGrid& array) const {
    // Results go to a separate grid, so each vote reads the unsmoothed kinds and the visiting
    // order has no effect.
    IntGrid smoothed(MapCells::row, MapCells::col, 0);
    for (int i = 0; i < MapCells::row; ++i)
        for (int j = 0; j < MapCells::col; ++j) smoothed(i, j) = CheckNeighborWalls(array, i, j, 2);
    return smoothed;
}

// Scans a square of 2t + 1 cells a side, 25 cells for t = 2, cut off at the map's edge. The cell
// at (0, 0) sees only 9.
std::int32_t TerrainKinds::CheckNeighborWalls(const IntGrid& array, int i, int j, int t) const {
    std::vector<std::int32_t> order;
    std::map<std::int32_t, std::int32_t> totals;
    // Both weight tables are indexed by the same kind, so evTypeWeightOther must be at least as
    // long as evTypeWeightSelf.
    const auto kinds = static_cast<std::int32_t>(evTypeWeightSelf.size());
    for (int x = i - t; x <= i + t; ++x)
        for (int y = j - t; y <= j + t; ++y) {
            if (x < 0 || y < 0 || x >= MapCells::row || y >= MapCells::col || !array.InBounds(x, y)) continue;
            const std::int32_t value = array(x, y);
            if (value < 0 || value >= kinds) {
                engine::log::Error("MapData: kind {} at ({}, {}) is not a kind 0..{}; it does not vote", value, x, y,
                                   kinds - 1);
                continue;
            }
            const bool centre = x == i && y == j;
            const std::int32_t weight = centre ? evTypeWeightSelf[static_cast<std::size_t>(value)]
                                               : evTypeWeightOther[static_cast<std::size_t>(value)];
            if (centre) engine::log::Info("{}  {}", weight, weight);
            // Remembers the order in which kinds are first met, which decides the result below.
            if (!totals.count(value)) order.push_back(value);
            totals[value] += weight;
        }
    // The last kind in first-met order with a total of at least 1 wins, not the largest total.
    // Kinds 2 to 4 weigh 0 as neighbours, so they win only from the centre: a 3 among 2s stays 3.
    std::int32_t result = 0;
    for (std::int32_t value : order)
        if (totals[value] >= 1) result = value;
    return result;
}

} // namespace KV
