/*
 * Fills, swaps and empties one bench entry, taking components and units from their factories and
 * handing them back there.
 */
#include "battle/units/support/CacheUnit.h"

#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"

namespace KV {

CacheUnit::CacheUnit(std::int32_t id) : ID(id) {
    if (id > 0) return;
    // Negative ids carry the component number: -3 builds component 3.
    CacheUnitType = KV::CacheUnitType::Component;
    // Id 0 names no component record; such an entry holds none.
    if (id < 0) Component = UnitComponentFactory::BuildCannonComponent(-id);
}

// ID stays 0, so InitComponentContent leaves such an entry alone.
CacheUnit::CacheUnit(KV::CacheUnitType type, std::vector<AUnit*> units) : CacheUnitType(type), Units(std::move(units)) {}

void CacheUnit::InitComponentContent(std::int32_t id, const glm::vec3& /*position*/) {
    if (ID == 0 || ID == id) return;
    // The old component goes back before its pointer is overwritten.
    UnitComponentFactory::Recycle(Component);
    Component = id < 0 ? UnitComponentFactory::BuildCannonComponent(-id) : nullptr;
    ID = id;
}

void CacheUnit::Clear() {
    if (CacheUnitType == KV::CacheUnitType::Component) {
        // With id 0, later InitComponentContent calls do nothing.
        ID = 0;
        UnitComponentFactory::Recycle(Component);
        Component = nullptr;
        return;
    }
    for (AUnit* unit : Units) UnitFactory::Recycle(unit);
    Units.clear();
}

} // namespace KV
