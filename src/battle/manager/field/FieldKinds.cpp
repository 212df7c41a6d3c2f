#include "battle/manager/field/FieldKinds.h"

namespace KV {

void FieldKinds::RegisterToUnitMap(AUnit& creature) const {
    if (registerToUnitMap) registerToUnitMap(creature);
}

void FieldKinds::SetPathPriority(AUnit& creature, std::int32_t priority) const {
    if (setPathPriority) setPathPriority(creature, priority);
}

void FieldKinds::RePlan(AUnit& creature) const {
    if (rePlan) rePlan(creature);
}

void FieldKinds::SearchPath(AUnit& monster) const {
    if (searchPath) searchPath(monster);
}

void FieldKinds::DeliverSpecialSkill(AUnit& hero, std::int32_t skillIndex) const {
    if (deliverSpecialSkill) deliverSpecialSkill(hero, skillIndex);
}

bool FieldKinds::IsSpecialTower(const AUnit& unit) const { return isSpecialTower && isSpecialTower(unit); }

void FieldKinds::ScanSpecialTower(AUnit& tower) const {
    if (scanSpecialTower) scanSpecialTower(tower);
}

void FieldKinds::EffectSpecialTower(AUnit& tower) const {
    if (effectSpecialTower) effectSpecialTower(tower);
}

FieldKinds FieldKinds::Standard() {
    // The creature, hero and tower kinds file their calls here as they come to the
    // units library; until then these calls do nothing.
    return {};
}

} // namespace KV
