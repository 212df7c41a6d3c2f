#pragma once
#include <string>

namespace KV {

struct UnitVO;

// The sprite of a unit on buttons, cards and rows: "tower_" for towers, walls and
// camps, "troop_" for warriors and military units, "helper_" for helpers, "deliver_"
// for deliver units, followed by the record's icon number; no sprite (empty) for other
// kinds.
struct UnitPortrait {
    static std::string SpriteName(const UnitVO& vo);
};

} // namespace KV
