#pragma once
#include <string>

namespace KV {

struct UnitVO;

// The portrait sprite of a unit in the battle popups' rows: "tower_" for towers,
// walls and camps, "troop_" for warriors and military units, "deliver_" for deliver
// units, followed by the record's icon number; no sprite (empty) for other kinds.
struct UnitPortrait {
    static std::string SpriteName(const UnitVO& vo);
};

} // namespace KV
