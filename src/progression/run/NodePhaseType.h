#pragma once
#include <cstdint>

namespace KV {

// Where a node of the stage tree stands in the run.
enum class NodePhaseType : std::int32_t {
    // Not reachable yet.
    Wait = 0,
    // Closed: another node of its layer was taken.
    Forbid = 1,
    // Open: the player may enter it.
    Optional = 2,
    // Entered; its content is under way.
    Prepare = 3,
    // Its rewards have been offered and recorded.
    Reward = 4,
    Finish = 5,
};

// The stop a node of the stage tree is (0 while no rule has typed it).
enum class NodeType : std::int32_t {
    Battle = 1,
    Elite = 2,
    // The craftsman stop.
    Tinker = 3,
    Shop = 4,
    Terrain = 5,
    // A treasure box.
    Box = 6,
    Boss = 7,
};

} // namespace KV
