#pragma once
#include <cstdint>

namespace KV {

// What the battle asks of the run map (UINodeTree). A service of the start
// (KV::Services).
class IRunMapPage {
public:
    virtual ~IRunMapPage() = default;
    virtual void ShowNodeTree() = 0;
    // The node's button chosen on the map.
    virtual void SelectNode(std::int32_t nodeId) = 0;
};

} // namespace KV
