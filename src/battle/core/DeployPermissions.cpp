/*
 * Keeps two tables, the unit ids permitted per category and the component ids preset per unit id,
 * and turns them into the player's line-up, placement rule additions and record edits. Permissions
 * are read from the save or filled with defaults, then changed by single grants and withdrawals.
 * Such a change reaches the line-up only when the refresh runs and the save only when the coding
 * call runs, whereas a preset change is written at once. Reading the presets back fills the table
 * alone and does not apply the component effects again.
 */
#include "battle/core/DeployPermissions.h"

#include <algorithm>
#include <cmath>

#include "battle/core/ConfigModifiers.h"
#include "battle/core/PlacementRules.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "contracts/IBattleModel.h"
#include "contracts/SaveText.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Null while there is no battle model; the permission table is then changed all the same, just
// without telling a magic object.
MagicObject* RunMagics() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->MagicObj() : nullptr;
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Every value other than 1 and 2 ends as Times, so callers check the range 1 to 3 before they ask.
PlacementRules::Kind PropertyKind(std::int32_t kind) {
    return kind == 1 ? PlacementRules::Kind::Cost : kind == 2 ? PlacementRules::Kind::Count : PlacementRules::Kind::Times;
}

} // namespace

DeployPermissions::DeployPermissions(SaveAccess save, PlacementRules& rules, ConfigModifiers& modifiers)
    : save_(std::move(save)), rules_(rules), modifiers_(modifiers) {}

std::int32_t DeployPermissions::Category(std::int32_t unitId) {
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    switch (vo.FunctionType) {
    // Warrior records are split here: a hero goes to category 0, and the rest join the military
    // units in category 1.
    case UnitVO::FunctionWarrior: return vo.isHeroCreatureUnitVO() ? 0 : 1;
    case UnitVO::FunctionMilitary: return 1;
    case UnitVO::FunctionTower:
    case UnitVO::FunctionWall: return 2;
    case UnitVO::FunctionDeliver: return 3;
    default: return -1;
    }
}

void DeployPermissions::InitTroopsDeployPermission() {
    // Defaults go only into an empty table, so a further call in a run that has permissions just
    // rebuilds the line-up.
    if (permissions_.empty()) {
        for (std::int32_t id : Define::Setting::DefaultDeployBuildings) PushTroopDeployPermission(id, 1);
        for (std::int32_t id : Define::Setting::DefaultDeploySkillDelivers) PushTroopDeployPermission(id, 1);
        for (std::int32_t id : Define::Setting::DefaultDeployMilitary) PushTroopDeployPermission(id, 1);
    }
    RefreshTroopDeploySet();
}

void DeployPermissions::PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) {
    const std::int32_t category = Category(unitId);
    if (category < 0) return;
    if (count <= 0) {
        auto it = permissions_.find(category);
        // An id that is not held ends here, so the magic object hears only of real withdrawals.
        if (it == permissions_.end() || !Holds(it->second, unitId)) return;
        // The category stays as a key with an empty list, so the table does not count as empty
        // when defaults are considered.
        it->second.erase(std::find(it->second.begin(), it->second.end(), unitId));
        if (MagicObject* magics = RunMagics()) magics->UnSetPreSetPropertyToUnit(unitId);
        return;
    }
    std::vector<std::int32_t>& list = permissions_[category];
    // The count works as a switch, not as an amount: granting an id with 3 adds it once, and a
    // repeated grant changes nothing.
    if (Holds(list, unitId)) return;
    list.push_back(unitId);
    if (MagicObject* magics = RunMagics()) magics->SetPreSetPropertyToUnit(unitId);
}

void DeployPermissions::RefreshTroopDeploySet() {
    auto listOf = [&](std::int32_t category) {
        auto it = permissions_.find(category);
        return it == permissions_.end() ? std::vector<std::int32_t>{} : it->second;
    };
    const std::vector<std::int32_t> heroes = listOf(0);
    std::vector<std::int32_t> military = listOf(1);
    // Heroes follow the troops, so this list names all creatures. Troops {11, 12} with hero {5}
    // give {11, 12, 5}, and 5 is passed as the hero id as well. Only the first hero is passed that
    // way; -1 stands for none.
    military.insert(military.end(), heroes.begin(), heroes.end());
    troop_ = Troop(heroes.empty() ? -1 : heroes.front(), std::move(military), listOf(2), listOf(3));
}

void DeployPermissions::AnalysisTroopsDeployPermission() {
    // Must come first: the defaults are granted only to an empty table, and ids from before the
    // load must not mix with the saved ones.
    permissions_.clear();
    const std::string text = save_.object().TroopDeployBattlePermission;
    if (text.empty()) {
        InitTroopsDeployPermission();
        // The defaults are stored right away, so that the save holds the same permissions as the
        // table.
        CodeTroopsDeployPermissionAndSave();
        save_.save();
    } else {
        for (const SaveText::KeyList& entry : SaveText::ReadKeyLists(text, "TP")) {
            // A category without ids is not kept: it would not be written back.
            if (entry.values.empty()) continue;
            std::vector<std::int32_t>& list = permissions_[entry.key];
            // Ids enter the list directly and not through the grant, so a load does not notify the
            // magic object. Repeated ids in the text are dropped and the first position is kept.
            for (std::int32_t id : entry.values)
                if (!Holds(list, id)) list.push_back(id);
        }
    }
    RefreshTroopDeploySet();
}

void DeployPermissions::CodeTroopsDeployPermissionAndSave() {
    save_.Store(&SaveObject::TroopDeployBattlePermission, SaveText::WriteKeyLists("TP", permissions_, false));
}

bool DeployPermissions::IsUnitInPermission(std::int32_t unitId) const {
    return std::any_of(permissions_.begin(), permissions_.end(),
                       [&](const auto& entry) { return Holds(entry.second, unitId); });
}

void DeployPermissions::AnalysisUnitsPreWeaponComponents() {
    for (SaveText::KeyList& entry : SaveText::ReadKeyLists(save_.object().BuildingComponentState, "BC"))
        presets_[entry.key] = std::move(entry.values);
}

void DeployPermissions::CodeUnitsPreWeaponComponentsAndSave() {
    save_.Store(&SaveObject::BuildingComponentState, SaveText::WriteKeyLists("BC", presets_, true));
}

void DeployPermissions::PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId) {
    if (const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId)) {
        // Two effect ids act at this point: 2 becomes a placement addition for the unit id, 13 a
        // record edit. Other effects are passed over here.
        for (const ComponentObj& effect : vo->Effect) {
            if (effect.ID == 2)
                PushComponentPreSetProperty(effect.SummonAttributeID, static_cast<std::int32_t>(std::trunc(effect.Value)),
                                            unitId);
            else if (effect.ID == 13)
                modifiers_.PushIdVOModifies(unitId, effect.EditID);
        }
    }
    // Listed even if the component has no record, and a repeated id is kept: each entry mounts one
    // component on the unit.
    presets_[unitId].push_back(componentId);
    CodeUnitsPreWeaponComponentsAndSave();
}

void DeployPermissions::RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId) {
    auto it = presets_.find(unitId);
    // Without this check the effects of a component that was never preset would be taken back, and
    // with them additions that came from elsewhere.
    if (it == presets_.end() || !Holds(it->second, componentId)) return;
    if (const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId)) {
        // Mirrors the loop of the push, including the cut toward zero (2.9 gives 2, -2.9 gives
        // -2), so that the amount removed equals the amount added.
        for (const ComponentObj& effect : vo->Effect) {
            if (effect.ID == 2)
                RemoveComponentPreSetProperty(effect.SummonAttributeID,
                                              static_cast<std::int32_t>(std::trunc(effect.Value)), unitId);
            else if (effect.ID == 13)
                modifiers_.RemoveIdVOModifies(unitId, effect.EditID);
        }
    }
    // Only the first entry goes, matching the single undo above: a component preset twice stays
    // preset once.
    it->second.erase(std::find(it->second.begin(), it->second.end(), componentId));
    CodeUnitsPreWeaponComponentsAndSave();
}

void DeployPermissions::ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId,
                                                 std::int32_t newComponentId) {
    // The new component lands at the end of the list, not in the old one's place, and it is added
    // even if the old one was not preset.
    RemoveComponentFromUnit(unitId, oldComponentId);
    PushComponentToUnitPreSet(unitId, newComponentId);
}

void DeployPermissions::PreSetUnitComponent(AUnit& unit) const {
    auto it = presets_.find(unit.VO().ID);
    if (it == presets_.end()) return;
    for (std::int32_t componentId : it->second)
        unit.MountUnitComponent(UnitComponentFactory::BuildCannonComponent(componentId), false, false, false);
    if (unit.UType() == UnitType::Creature && activeEditEffect) activeEditEffect(unit);
}

void DeployPermissions::PushComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t unitId) {
    static const char* const lines[] = {"Deploy rule: a cost added", "Deploy rule: a count added", "Deploy rule: uses added"};
    if (kind < 1 || kind > 3) return;
    engine::log::Debug("{}", lines[kind - 1]);
    rules_.Push(PropertyKind(kind), unitId, value);
    rules_.CodeAndSave(PropertyKind(kind));
}

void DeployPermissions::RemoveComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t unitId) {
    if (kind < 1 || kind > 3) return;
    rules_.Remove(PropertyKind(kind), unitId, value);
    // Written at once, so that a restart does not bring the removed addition back.
    rules_.CodeAndSave(PropertyKind(kind));
}

} // namespace KV
