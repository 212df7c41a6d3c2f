#pragma once
#include <cstdint>
#include <string>

namespace KV {

class IBattleManager;

// One fight's state folded into a number and a line: each unit on the field (record,
// side, cell, HP), the manager's state, the wave group under way and the fight's time.
// Two plays of a fight that ended alike give the same digest; a unit elsewhere, with
// other HP, or a fight that took another time gives another.
struct BattleDigest {
    std::uint64_t value = 0;
    std::string line;

    static BattleDigest Of(IBattleManager& manager);
};

} // namespace KV
