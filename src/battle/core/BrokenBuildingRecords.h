#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// One building of the broken-building save: its record id, its anchor cell and its
// save text (may be empty).
struct BrokeBuildingConfig {
    std::int32_t id = 0;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::string state;
};

// The broken-building save: every building recorded, in order.
struct BrokenBuilds {
    std::vector<BrokeBuildingConfig> brokenBuildings;
};

} // namespace KV
