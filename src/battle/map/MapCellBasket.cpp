/*
 * Keeps the effect data of one map cell in arrays indexed by effect type. SetXY brings a basket to
 * its blank state, after which the setters fill in time, owner, camp and strength separately.
 * Setting an owner also derives the view, so those two fields stay in step.
 */
#include "battle/map/MapCellBasket.h"

#include "core/hub/IdGenerator.h"

namespace KV {

namespace {

// The view an owner gives an effect: fire shows red for the player, blue for the enemy.
std::int32_t EffectView(MapCellEffectType type, std::int32_t identity) {
    if (type != MapCellEffectType::Fire) return 0;
    // Other owners, including the initial -1, get view 0.
    if (identity == 2) return static_cast<std::int32_t>(MapCellEffectGameObject::RedFire);
    if (identity == 1) return static_cast<std::int32_t>(MapCellEffectGameObject::BlueFire);
    return 0;
}

} // namespace

MapCellBasket::MapCellBasket(int x, int y) : instanceId_(IdGenerator::GenerateInstanceId()) { SetXY(x, y); }

// The instance id from the constructor survives this reset, while the unique id is replaced.
void MapCellBasket::SetXY(int x, int y) {
    pos_x = x;
    pos_y = y;
    UpdateUniqueID();
    // The array starts out as zeros, which Has would count as present because 0 is above -2.
    States.fill(CellStateAbsent);
    StatesProperties.fill(StateProperty{});
    viewState.fill(0);
    aUnits.clear();
    lastTime = -1.f;
}

void MapCellBasket::UpdateUniqueID() { uniqueId_ = IdGenerator::GenerateUniqueID(); }

// A time below -1 is stored as 10 seconds, so -5 gives 10. Marking a type absent is therefore done
// by SetXY, not here.
void MapCellBasket::SetEffectState(MapCellEffectType type, float time) {
    float& state = States[Index(type)];
    // Values within rounding error of -1 are kept out of this branch and stored as exactly -1, the
    // permanent marker.
    if (time < -1.f && !Approximately(time, -1.f))
        state = 10.f;
    else if (Approximately(time, -1.f))
        state = -1.f;
    else
        state = time;
}

void MapCellBasket::SetEffectStatePropertyCombatIdentify(MapCellEffectType type, std::int32_t value) {
    StatesProperties[Index(type)].CombatIdentify = value;
    StatesProperties[Index(type)].View = EffectView(type, value);
}

void MapCellBasket::SetEffectStatePropertyCombatTargetCamp(MapCellEffectType type, std::int32_t value) {
    StatesProperties[Index(type)].CombatTargetCamp = value;
}

void MapCellBasket::SetEffectStatePropertyEffectValue(MapCellEffectType type, std::int32_t value) {
    StatesProperties[Index(type)].EffectValue = value;
}

std::int32_t MapCellBasket::QueryEffectsStatePropertyCombatIdentify(MapCellEffectType type) const {
    return StatesProperties[Index(type)].CombatIdentify;
}

std::int32_t MapCellBasket::QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType type) const {
    return StatesProperties[Index(type)].CombatTargetCamp;
}

std::int32_t MapCellBasket::QueryEffectsStatePlusEffectValue(MapCellEffectType type) const {
    return StatesProperties[Index(type)].EffectValue;
}

void MapCellBasket::Release() { aUnits.clear(); }

} // namespace KV
