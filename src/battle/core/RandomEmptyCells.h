#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/map/IntGrid.h"
#include "core/helpers/RandomStream.h"

namespace KV {

// Draws free cells of the static availability map (1 = free) in a range of columns
// [x0, x1) and rows [z0, z1): kind 1 single cells, kind 2 free 2 x 2 blocks, kind 3
// free 2 x 2 blocks of which no two touch, not even at a corner. The draw stops early
// when the candidates run out. None for a range off the field, an unknown kind, no
// map, or when nothing could be drawn. The draws come from `random` (the fight's stream).
struct RandomEmptyCells {
    using Cell = glm::ivec2;
    static std::optional<std::vector<Cell>> Draw(RandomStream& random, const IntGrid* map, std::int32_t x0,
                                                 std::int32_t x1, std::int32_t z0, std::int32_t z1,
                                                 std::int32_t kind, std::int32_t count,
                                                 std::int32_t upBorderCeiling);
};

} // namespace KV
