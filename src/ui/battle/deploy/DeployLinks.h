#pragma once
#include <functional>

#include "core/hub/ASingleton.h"

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

struct UnitVO;

// What the deploy page asks of the unit screens, which live in the library above it:
// the hero sheet beside the carousel and the hero panel of the unit popup. The unit
// screens fill these in at start; while one is empty the page shows the hero's name
// in the sheet's head and skips the panel with a log line.
class DeployLinks : public TSingleton<DeployLinks> {
public:
    // The hero sheet under `sheet` ("HeroEquipment") filled for the record: head,
    // weapons and buffs.
    std::function<void(engine::GameObject& sheet, const UnitVO& hero)> FillHeroSheet;
    // The unit popup opened on the hero panel of the record (a player's copy).
    std::function<void(const UnitVO& hero)> ShowHeroFit;
};

} // namespace KV
