/*
 * Passes the field's calls on a unit to replaceable functions, so that callers need not know the
 * concrete unit classes. Each wrapper first checks that its function is set. Standard() fills the
 * set with functions that cast the unit to the class they need and leave it alone when it is of
 * another class.
 */
#include "battle/core/FieldKinds.h"

#include "battle/units/buildings/ASpecialTower.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/Hero.h"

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

// While no test is set the answer is false, so no unit is taken for a special tower.
bool FieldKinds::IsSpecialTower(const AUnit& unit) const { return isSpecialTower && isSpecialTower(unit); }

void FieldKinds::ScanSpecialTower(AUnit& tower) const {
    if (scanSpecialTower) scanSpecialTower(tower);
}

void FieldKinds::EffectSpecialTower(AUnit& tower) const {
    if (effectSpecialTower) effectSpecialTower(tower);
}

// The set is returned by value, so a caller can replace single functions in its own copy.
FieldKinds FieldKinds::Standard() {
    FieldKinds kinds;
    kinds.registerToUnitMap = [](AUnit& unit) {
        // The cast works on a pointer, so another class gives null and is skipped; a cast to a
        // reference would throw instead.
        if (auto* creature = dynamic_cast<ACreature*>(&unit)) creature->RegisterToUnitMap();
    };
    kinds.setPathPriority = [](AUnit& unit, std::int32_t priority) {
        if (auto* creature = dynamic_cast<ACreature*>(&unit)) creature->SetPathPriority(priority);
    };
    kinds.rePlan = [](AUnit& unit) {
        if (auto* creature = dynamic_cast<ACreature*>(&unit)) creature->RePlan();
    };
    // Classes derived from ASpecialTower pass this test too.
    kinds.isSpecialTower = [](const AUnit& unit) { return dynamic_cast<const ASpecialTower*>(&unit) != nullptr; };
    kinds.scanSpecialTower = [](AUnit& unit) {
        if (auto* tower = dynamic_cast<ASpecialTower*>(&unit)) tower->Scan();
    };
    kinds.effectSpecialTower = [](AUnit& unit) {
        if (auto* tower = dynamic_cast<ASpecialTower*>(&unit)) tower->Effect();
    };
    kinds.deliverSpecialSkill = [](AUnit& unit, std::int32_t skillIndex) {
        if (auto* hero = dynamic_cast<Hero*>(&unit)) hero->DeliverSpecialSkill(skillIndex);
    };
    // The monster's path search is filed here once the monster kind offers one; until
    // then that call does nothing.
    return kinds;
}

} // namespace KV
