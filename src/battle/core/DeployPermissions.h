#pragma once
#include <cstdint>
#include <functional>

#include "battle/core/SaveAccess.h"
#include "battle/units/creatures/Troop.h"
#include "contracts/IBattleManager.h"

namespace KV {

class AUnit;
class ConfigModifiers;
class PlacementRules;

// What the player may deploy in the run and what is fitted to it: the unit ids
// permitted per category (0 hero, 1 troops, 2 buildings, 3 deliver units), from which
// the line-up is built, and per unit id the components preset on every unit of that
// id, whose effects become placement additions and record edits. Saved as "TP" and
// "BC" in the run's save.
class DeployPermissions {
public:
    using IdLists = IBattleManager::IdLists;

    DeployPermissions(SaveAccess save, PlacementRules& rules, ConfigModifiers& modifiers);

    const IdLists& Permissions() const { return permissions_; }
    const Troop& PlayerTroop() const { return troop_; }
    // The category of a unit id, or -1 for kinds that are never permitted.
    static std::int32_t Category(std::int32_t unitId);

    // Grants the default line-up when nothing is permitted; then rebuilds the line-up.
    void InitTroopsDeployPermission();
    // Grants (count > 0) or withdraws (count <= 0) one unit id; the text is not written.
    void PushTroopDeployPermission(std::int32_t unitId, std::int32_t count);
    void RefreshTroopDeploySet();
    void AnalysisTroopsDeployPermission();
    void CodeTroopsDeployPermissionAndSave();
    bool IsUnitInPermission(std::int32_t unitId) const;

    const IdLists& Presets() const { return presets_; }
    void AnalysisUnitsPreWeaponComponents();
    void CodeUnitsPreWeaponComponentsAndSave();
    // Applies the component's effects and adds it to the unit id's presets ("BC" written).
    void PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId);
    // Undoes one preset of the component and writes every text it touched.
    void RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId);
    void ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId, std::int32_t newComponentId);
    // Mounts the unit id's presets on a built unit.
    void PreSetUnitComponent(AUnit& unit) const;
    // Kinds: 1 placement cost, 2 placement count, 3 placement times.
    void PushComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t unitId);
    void RemoveComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t unitId);

    // Run on a creature after its presets are mounted, so that it takes its edits.
    std::function<void(AUnit&)> activeEditEffect;

private:
    SaveAccess save_;
    PlacementRules& rules_;
    ConfigModifiers& modifiers_;
    IdLists permissions_;
    IdLists presets_;
    Troop troop_;
};

} // namespace KV
