#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <optional>

namespace KV {

// Where the monsters of each birth point appear: a born area is the 2 x 2 block of
// cells whose lowest column and row is its anchor. Single-cell monsters are spread
// over the block's cells by how many stood there before since deployment began.
class BornAreas {
public:
    using Cell = glm::ivec2;

    // Enters (or replaces) the born area of a birth point.
    void SetArea(std::int32_t point, Cell anchor) { areas_[point] = anchor; }
    // The anchor of the point's born area; none for a point without one.
    std::optional<Cell> Area(std::int32_t point) const;
    // True when the point has a born area and its anchor lies on the grid.
    bool OnGrid(std::int32_t point, std::int32_t columns, std::int32_t rows) const;
    const std::map<std::int32_t, Cell>& Areas() const { return areas_; }
    void ClearAreas() { areas_.clear(); }

    // How many single-cell monsters stood in the point's area before (0 without an entry).
    std::int32_t Count(std::int32_t point) const;
    const std::map<std::int32_t, std::int32_t>& Counts() const { return counts_; }
    // Deployment starts: every area is empty again.
    void ClearCounts() { counts_.clear(); }

    // The next monster of the point: footprint `width` cells wide, its spawn entry
    // `spawnCount` times long. Gives the offset (x, z in world units) from the low
    // corner of the anchor cell and moves the point's count on: a single-cell monster
    // adds 1, any other width resets it to 0.
    glm::vec2 NextOffset(std::int32_t point, std::int32_t width, std::int32_t spawnCount);
    // The offset of a single-cell monster after `before` others, its entry `spawnCount` long.
    static glm::vec2 SingleCellOffset(std::int32_t before, std::int32_t spawnCount);

private:
    std::map<std::int32_t, Cell> areas_;
    std::map<std::int32_t, std::int32_t> counts_;
};

} // namespace KV
