/*
 * Keeps two maps keyed by birth point: one holds the anchors, the other the running count that
 * NextOffset reads, turns into an offset and writes back. Neither map depends on the other, so
 * NextOffset also answers for a point that has no born area.
 */
#include "battle/core/BornAreas.h"

namespace KV {

std::optional<BornAreas::Cell> BornAreas::Area(std::int32_t point) const {
    auto it = areas_.find(point);
    if (it == areas_.end()) return std::nullopt;
    return it->second;
}

bool BornAreas::OnGrid(std::int32_t point, std::int32_t columns, std::int32_t rows) const {
    const std::optional<Cell> anchor = Area(point);
    return anchor && anchor->x >= 0 && anchor->y >= 0 && anchor->x < columns && anchor->y < rows;
}

std::int32_t BornAreas::Count(std::int32_t point) const {
    auto it = counts_.find(point);
    return it == counts_.end() ? 0 : it->second;
}

glm::vec2 BornAreas::SingleCellOffset(std::int32_t before, std::int32_t spawnCount) {
    switch (before) {
    case 0:
        if (spawnCount == 1) return {1.0f, 1.5f};
        if (spawnCount == 2) return {0.5f, 1.5f};
        if (spawnCount == 3 || spawnCount == 4) return {0.5f, 0.75f};
        return {0.f, 0.f};
    case 1:
        if (spawnCount == 2) return {1.5f, 1.5f};
        if (spawnCount == 3 || spawnCount == 4) return {1.5f, 0.75f};
        return {0.f, 0.f};
    case 2:
        return {1.5f, 2.25f};
    case 3:
        return {0.5f, 2.25f};
    default:
        return {0.f, 0.f};
    }
}

glm::vec2 BornAreas::NextOffset(std::int32_t point, std::int32_t width, std::int32_t spawnCount) {
    glm::vec2 offset{0.f, 0.f};
    // For a width other than 1 this stays -1, so the count stored below becomes 0.
    std::int32_t before = -1;
    if (width == 2) {
        offset = {1.0f, 1.5f};
    } else if (width == 1) {
        before = Count(point);
        offset = SingleCellOffset(before, spawnCount);
    }
    // With width 1 and spawnCount 3, three calls from an empty count give (0.5, 0.75), (1.5, 0.75)
    // and (1.5, 2.25), and leave 3.
    counts_[point] = before + 1;
    return offset;
}

} // namespace KV
