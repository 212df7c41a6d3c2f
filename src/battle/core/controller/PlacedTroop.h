#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "core/collections/OrderedMap.h"

namespace engine {
class GameObject;
}

namespace KV {

class AUnit;

// One placed troop, under its tap handle: kind 0 building or 1 creature, its unit id,
// the cell (column, row) of its placement point and the units placed together.
struct PlacedTroop {
    using UnitList = std::vector<AUnit*>;
    // Placed troops by tap handle, in placement order.
    using History = OrderedMap<engine::GameObject*, PlacedTroop>;

    std::int32_t Kind = 0;
    std::int32_t UnitId = 0;
    glm::ivec2 Cell{0, 0};
    UnitList Units;
};

} // namespace KV
