#pragma once
#include <string>

namespace engine {
class Image;
}

namespace KV {

struct UnitVO;

// The sprite of a unit on buttons, cards and rows: "tower_" for towers, walls and
// camps, "troop_" for warriors and military units, "helper_" for helpers, "deliver_"
// for deliver units, followed by the record's icon number; no sprite (empty) for other
// kinds.
struct UnitPortrait {
    static std::string SpriteName(const UnitVO& vo);
    // Shows the unit's standing picture (the "_show_0" sprite, else the plain one) on
    // `image`, or hides the image's colour when the unit has none. True when shown.
    static bool Show(engine::Image& image, const UnitVO& vo);
};

} // namespace KV
