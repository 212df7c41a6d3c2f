/*
 * Defines what each cell effect demands of a unit and does to it, as a table of small functions
 * indexed by the effect type's number. Conditions look only at the unit's snapshot and the cell's
 * basket, which supplies the effect's owner and target camp; actions call hooks on the unit
 * itself. An effect with nothing to do in a phase has an empty function there, so a caller must
 * test an action before calling it.
 */
#include "battle/map/CellEffect.h"

#include <array>

#include "contracts/IMapEffectUnit.h"
#include "battle/map/MapCellBasket.h"
#include "battle/map/MapUnitSnapshot.h"

namespace KV {

// Different sides count as opponents when their numbers sum to 3: owner 1 and unit 2 give 1, owner
// 2 and unit 2 give 2, owner 1 and unit 3 give 4.
std::int32_t CellEffect::RelationBit(std::int32_t owner, std::int32_t unitIdentity) {
    if (owner == unitIdentity) return 2;
    if (owner + unitIdentity == 3) return 1;
    return 4;
}

namespace {

// The mask may combine relation bits: 3 accepts both the owner's side and its opponent.
bool RelationIn(std::int32_t mask, std::int32_t owner, std::int32_t unitIdentity) {
    return (CellEffect::RelationBit(owner, unitIdentity) & mask) != 0;
}

bool IsMonsterOrWarrior(const IMapEffectUnit& unit) {
    return unit.MapUnitType() == UnitType::Creature && (unit.CreatureKind() == 1 || unit.CreatureKind() == 2);
}

std::array<CellEffect, MapCellEffectTypeCount> BuildTable() {
    const auto alive = [](const MapUnitSnapshot& u, const MapCellBasket&) { return u.IsAlive; };
    std::array<CellEffect, MapCellEffectTypeCount> table;

    table[0] = {MapCellEffectType::Normal, alive, {}, {}};
    table[1] = {MapCellEffectType::Water,
                [](const MapUnitSnapshot& u, const MapCellBasket& b) {
                    const std::int32_t owner = b.QueryEffectsStatePropertyCombatIdentify(MapCellEffectType::Water);
                    // The owner's number doubles as the relation mask. Owner 1 accepts bit 1, its
                    // opponent, so unit side 2; owner 2 accepts bit 2, its own side, which is
                    // again side 2.
                    return u.IsAlive && u.CanWalkInWater && RelationIn(owner, owner, u.CombatIdentify);
                },
                [](IMapEffectUnit& unit, const MapCellBasket*) {
                    if (IsMonsterOrWarrior(unit)) unit.InWaterMapEffect();
                },
                [](IMapEffectUnit& unit, const MapCellBasket*) {
                    if (IsMonsterOrWarrior(unit)) unit.OutWaterMapEffect();
                }};
    table[2] = {MapCellEffectType::Ice, alive, {}, [](IMapEffectUnit& unit, const MapCellBasket*) {
                    if (unit.MapUnitType() == UnitType::Creature && unit.CreatureKind() == 1) unit.OutWaterMapEffect();
                }};
    table[3] = {MapCellEffectType::Grass,
                [](const MapUnitSnapshot& u, const MapCellBasket& b) {
                    const std::int32_t owner = b.QueryEffectsStatePropertyCombatIdentify(MapCellEffectType::Grass);
                    return u.IsAlive && RelationIn(owner, owner, u.CombatIdentify);
                },
                {},
                {}};
    table[4] = {MapCellEffectType::Fire,
                [](const MapUnitSnapshot& u, const MapCellBasket& b) {
                    const std::int32_t owner = b.QueryEffectsStatePropertyCombatIdentify(MapCellEffectType::Fire);
                    const std::int32_t camp = b.QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType::Fire);
                    // Here the mask is the target camp, so who burns is chosen apart from who owns
                    // the fire: owner 1 with camp 1 reaches side 2, with camp 2 its own side.
                    return u.Type == UnitType::Creature && u.CanBeFireBorn && u.IsAlive &&
                           RelationIn(camp, owner, u.CombatIdentify);
                },
                [](IMapEffectUnit& unit, const MapCellBasket* basket) {
                    // The damage value is stored in the basket, so without one no damage is dealt.
                    if (unit.MapUnitType() == UnitType::Creature && basket)
                        unit.FireDamage(basket->QueryEffectsStatePlusEffectValue(MapCellEffectType::Fire));
                },
                {}};
    table[5] = {MapCellEffectType::Obstacle, alive, {}, {}};
    return table;
}

} // namespace

const CellEffect& AllCellEffects(MapCellEffectType type) {
    // A local static is initialised once even when two threads arrive together. The index below is
    // not checked, so the type must be smaller than MapCellEffectTypeCount.
    static const std::array<CellEffect, MapCellEffectTypeCount> table = BuildTable();
    return table[static_cast<std::size_t>(type)];
}

} // namespace KV
