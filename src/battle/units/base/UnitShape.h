#pragma once
#include <cstdint>
#include <vector>

namespace KV {

struct UnitVO;

// The footprint mask of a unit record: [column][row], every cell 1; empty for records
// that stand on no cells (walls of an unknown kind, unknown function types).
class UnitShape {
public:
    using Mask = std::vector<std::vector<std::int32_t>>;
    static Mask GetShape(const UnitVO& unitVO);
};

} // namespace KV
