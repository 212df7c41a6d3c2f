#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "core/collections/OrderedMap.h"
#include "core/collections/Pair.h"

namespace KV {

// A terrain piece: its anchor cell (Key) and its tile type (Value). Pieces are shared
// objects compared by identity: two pairs with the same cell and type are two pieces.
using EvaPair = Pair<glm::ivec2, std::int32_t>;
using EvaPairPtr = std::shared_ptr<EvaPair>;

inline EvaPairPtr MakeEvaPair(int x, int y, std::int32_t type) {
    return std::make_shared<EvaPair>(glm::ivec2(x, y), type);
}

// Piece -> unit id, in the order the pieces were added.
using EvaPlusMap = OrderedMap<EvaPairPtr, std::int32_t>;

} // namespace KV
