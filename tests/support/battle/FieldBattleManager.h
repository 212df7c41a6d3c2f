#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "contracts/ICombatUnit.h"
#include "contracts/ITroop.h"
#include "data/tables/monster/MonsterObj.h"
#include "tests/contracts/NullBattleManager.h"

namespace KV::doubles {

// A battle manager for the units and everything above them: registries of the active
// units and the player's bases, the fight flag, record modifiers, preset components,
// placement permissions, a linked grid (cells 1.0 wide and 1.5 deep from an origin)
// and records of the calls units make back. Free of the test framework, so benchmarks
// use it too.
class FieldBattleManager : public NullBattleManager {
public:
    // --- registries ---
    void Add(IUnit& unit) { ActiveUnits_[dynamic_cast<ICombatUnit&>(unit).UniqueID()] = &unit; }
    void Remove(IUnit& unit) { ActiveUnits_.erase(dynamic_cast<ICombatUnit&>(unit).UniqueID()); }
    void AddBase(IUnit& unit) {
        Add(unit);
        bases_.push_back(dynamic_cast<ICombatUnit&>(unit).UniqueID());
    }
    UnitMap& Units() { return ActiveUnits_; }
    IUnit* GetActiveUnitByUniqueID(std::uint64_t id) const override {
        auto it = ActiveUnits_.find(id);
        return it == ActiveUnits_.end() ? nullptr : it->second;
    }
    // The first active unit of the record id, or none.
    IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const override {
        for (const auto& [id, unit] : ActiveUnits_)
            if (unit && unit->VO().ID == unitId) return unit;
        return nullptr;
    }
    ITroop* PlayerTroop() const override { return troop; }
    UnitTileMapManager* UnitEffectMapManager() const override { return effectMap; }
    ShadowCasterMode CurUnitShadowCasterMode() const override { return shadowMode; }
    std::vector<std::int32_t>& HpLevels() { return HpLevelVals_; }

    // --- the fight ---
    bool IsStartFight() const override { return fighting; }
    BattleManagerMode State() const override { return mode; }
    // The fight starts: every active unit is armed by `arm` (the units library passes
    // its own arming).
    void StartFight() override {
        fighting = true;
        mode = BattleManagerMode::Playing;
        if (arm)
            for (auto& [id, unit] : ActiveUnits_) arm(*unit);
    }

    // --- modifiers, presets, permissions ---
    void ModifyUnitVO(std::int32_t unitID, Combater side, UnitVO& vo) override {
        if (modifyUnit) modifyUnit(unitID, side, vo);
    }
    void ModifyBuffVO(std::int32_t unitID, Combater side, BuffVO& vo) override {
        if (modifyBuff) modifyBuff(unitID, side, vo);
    }
    void ModifyBulletVO(std::int32_t unitID, Combater side, BulletVO& vo) override {
        if (modifyBullet) modifyBullet(unitID, side, vo);
    }
    IdLists& Presets() { return unitsPreWeaponComponents_; }
    std::int32_t QueryUnitSetPermission(std::int32_t unitId) const override {
        auto it = permissions.find(unitId);
        return it == permissions.end() ? 0 : it->second;
    }

    // --- grid ---
    void LocationIndex(const glm::vec3& p, std::int32_t& x, std::int32_t& z) const override {
        if (!linked) {
            x = z = -1000;
            return;
        }
        x = static_cast<std::int32_t>(std::floor(p.x - origin.x));
        z = static_cast<std::int32_t>(std::floor((p.z - origin.z) / 1.5f));
    }
    float SnapMapX(float x) const override { return std::round(x - origin.x) + origin.x; }
    float SnapMapZ(float z) const override { return std::round((z - origin.z) / 1.5f) * 1.5f + origin.z; }
    glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const override {
        return {origin.x + static_cast<float>(x), 0.f, origin.z + 1.5f * static_cast<float>(z)};
    }
    // The centre of the cell.
    glm::vec3 CellCentre(std::int32_t x, std::int32_t z) const {
        return LocationPosition(x, z) + glm::vec3(0.5f, 0.f, 0.75f);
    }

    // --- creatures ---
    // Files a creature as active and in its side's list.
    void AddCreature(IUnit& unit) {
        Add(unit);
        const std::uint64_t id = dynamic_cast<ICombatUnit&>(unit).UniqueID();
        (unit.Side() == Combater::Enemy ? enemyWarriors_ : warriors_).push_back(id);
    }
    // Takes the creature out of the side lists and the active units, then hands it on
    // to `destroyCreature` (the units fixture hands it back to its pool).
    void DestroyCreature(ACreature* creature) override {
        destroyedCreatures.push_back(creature);
        if (identify) {
            const std::uint64_t id = identify(creature);
            std::erase(warriors_, id);
            std::erase(enemyWarriors_, id);
            ActiveUnits_.erase(id);
        }
        if (destroyCreature) destroyCreature(creature);
    }
    bool isInScanningMap() const override { return scanning; }
    void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& /*position*/) override {
        treasures.emplace_back(type, value);
    }

    // --- the hero ---
    void WeaponHero(Hero* hero) override {
        if (weaponHero) weaponHero(hero);
    }
    void SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) override {
        timeFlixes.push_back(timeScaleTarget);
        timeFlixEnds.push_back(endFlixAction);
    }
    void ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) override { std::erase(timeFlixEnds, endFlixAction); }

    // --- calls units make back ---
    void RefreshBattleCreatureAIMemoryInclude(IUnit* unit) override { replans.push_back(unit); }
    void ClearAllUnitBlock() override { ++blockClears; }
    void DetachUnitEffectPosByUnit(IUnit* unit) override { detached.push_back(unit); }
    // The battle ends: recorded in order (true a win).
    void End(bool isSucceed) override { ends.push_back(isSucceed); }
    // Buildings and pieces taken off the field are recorded, then handed to `destroy`.
    void DestroyBuilding(IUnit* unit) override {
        destroyedBuildings.push_back(unit);
        Destroyed(unit);
    }
    void DestroyEvaPlusUnit(IUnit* unit) override { Destroyed(unit); }
    void Destroyed(IUnit* unit) {
        destroyed.push_back(unit);
        if (destroy && unit) destroy(*unit);
    }
    void DestroyDeliver(ADeliverUnit* deliver) override { destroyedDelivers.push_back(deliver); }
    void BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) override {
        spawns.push_back({monster.UnitID, side, priority});
    }

    // --- the base cannon's ammunition and the grid's cell centres ---
    std::int32_t RemainAmmo() const override { return ammo; }
    void RemainAmmo(std::int32_t value) override { ammo = value; }
    glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t /*type*/) const override {
        return CellCentre(x, z);
    }
    void SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& /*rotation*/,
                      float size, float life) override {
        footPrints.push_back({shapeType, position, size, life});
    }

    // --- what the battle HUD asks: speed, pause, the placement count, the enemy bases ---
    bool isGameAccelerate() const override { return accelerated; }
    void ChangeGameAccelerate() override { accelerated = !accelerated; }
    void PauseFight() override { ++fightPauses; }
    // A new listener of the placements left hears the count at once.
    void BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) override {
        sumListeners.push_back(action);
        action(permissionsLeft);
    }
    void UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) override {
        std::erase(sumListeners, action);
    }
    IdList& EnemyBases() { return enemyBases_; }

    bool fighting = false;
    BattleManagerMode mode = BattleManagerMode::Set;
    bool accelerated = false;
    int fightPauses = 0;
    std::vector<SumSetTimesSignalAction> sumListeners;
    std::int32_t permissionsLeft = 0;
    std::function<void(IUnit&)> arm;
    std::function<void(std::int32_t, Combater, UnitVO&)> modifyUnit;
    std::function<void(std::int32_t, Combater, BuffVO&)> modifyBuff;
    std::function<void(std::int32_t, Combater, BulletVO&)> modifyBullet;
    std::map<std::int32_t, std::int32_t> permissions;
    std::function<void(Hero*)> weaponHero;
    std::vector<float> timeFlixes;
    std::vector<Delegate<>> timeFlixEnds;
    ITroop* troop = nullptr;
    UnitTileMapManager* effectMap = nullptr;
    ShadowCasterMode shadowMode = ShadowCasterMode::None;
    bool linked = true;
    glm::vec3 origin{-7.f, 0.f, 0.f};
    std::vector<IUnit*> replans;
    int blockClears = 0;
    std::vector<IUnit*> detached;
    std::vector<bool> ends;
    // The unique id of a creature (the units fixture knows the class).
    std::function<std::uint64_t(ACreature*)> identify;
    std::function<void(ACreature*)> destroyCreature;
    std::vector<ACreature*> destroyedCreatures;
    bool scanning = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> treasures;
    std::vector<IUnit*> destroyed;
    std::function<void(IUnit&)> destroy;
    std::vector<IUnit*> destroyedBuildings;
    std::vector<ADeliverUnit*> destroyedDelivers;
    struct Spawn {
        std::int32_t unitId, side, priority;
    };
    std::vector<Spawn> spawns;
    std::int32_t ammo = 0;
    struct FootPrint {
        FootStepsShapeType shape;
        glm::vec3 position;
        float size, life;
    };
    std::vector<FootPrint> footPrints;
};

} // namespace KV::doubles
