#pragma once
#include <array>
#include <cstdint>

#include "engine/path/GridNode.h"

namespace engine {

// What a searcher may walk on and what each tag costs it.
struct PathTraversal {
    static constexpr int kTagCount = 32;

    std::uint32_t traversableTags = ~0u;  // bit t set: nodes with tag t may be entered
    std::array<std::uint32_t, kTagCount> tagPenalties{};

    bool CanTraverse(const GridNode& node) const {
        return node.walkable && node.tag < kTagCount && ((traversableTags >> node.tag) & 1u);
    }
    // Cost added for entering the node, on top of the step length.
    std::uint64_t EnterCost(const GridNode& node) const {
        std::uint64_t c = node.penalty;
        if (node.tag < kTagCount) c += tagPenalties[node.tag];
        return c;
    }
};

} // namespace engine
