/*
 * Gives the rest of the battle one interface for building, finding and destroying the units on the
 * field. The build calls take a unit record id with a position and side, or a spawn entry for wave
 * monsters, and most return the new unit as a raw pointer. The registries are read by const
 * reference and mostly hold ids, which the lookup methods turn back into units. Destruction goes
 * through the method for the unit's kind: creature, deliver or building.
 */
#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// The running battle's units: the registries of the field, the hero, building and
// destroying units, the assistants and the target finder. Main thread only.
class IBattleUnits : public BattleRoleTypes {
public:
    virtual ~IBattleUnits() = default;

    virtual void WeaponHero(Hero* hero) = 0;
    virtual ITroop* PlayerTroop() const = 0;
    virtual void InitPlayerTroops() = 0;
    // The player's main camp, or none.
    virtual IUnit* Camp() const = 0;
    // These registries come back by reference, not as copies. Walk a copy when the loop builds or
    // destroys units, since changing a container can invalidate its iterators.
    virtual const UnitMap& ActiveUnits() const = 0;
    virtual const UnitMap& ActiveAssistants() const = 0;
    virtual const std::map<std::uint64_t, Cell>& BuildingPositions() const = 0;
    virtual std::uint64_t HeroInstanceID() const = 0;
    virtual const IdList& staticBuildings() const = 0;
    virtual const IdList& dynamicBuildBuildings() const = 0;
    virtual const IdList& bases() const = 0;
    virtual const IdList& enemyBases() const = 0;
    virtual const IdList& walls() const = 0;
    // One key holds one id, so two bases cannot be kept under the same key.
    virtual const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const = 0;
    virtual const IdList& enemyWarriors() const = 0;
    virtual const IdList& warriors() const = 0;
    virtual const DoubleMap<std::int32_t, std::uint64_t>& delivers() const = 0;
    virtual const std::vector<std::int32_t>& HpLevelVals() const = 0;
    virtual ACampBase* BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                     const std::string& save) = 0;
    virtual void DestroyAllCamps() = 0;
    virtual void RegisterHero(Hero* hero) = 0;
    // Takes no hero, so the interface allows for one registered hero at a time.
    virtual void UnRegisterHero() = 0;
    virtual void HeroSkillDeliver() = 0;
    // A record id does not single out a unit: two BuildWarrior calls with unitId 7 give two units
    // of id 7, yet this returns one pointer.
    virtual IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const = 0;
    // Instance ids and unique ids share one integer type, so the compiler does not catch one
    // passed to the other's lookup.
    virtual IUnit* GetActiveUnitByInstanceID(std::uint64_t instanceId) const = 0;
    virtual IUnit* GetActiveUnitByUniqueID(std::uint64_t uniqueId) const = 0;
    virtual AWall* BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                    const std::string& save) = 0;
    virtual ACampBase* BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save) = 0;
    // One spawn of the wave schedule: the spawn entry, the side and the path priority.
    virtual void BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) = 0;
    virtual void DestroyCreature(ACreature* creature) = 0;
    virtual void DestroyAllMonsters() = 0;
    virtual ADeliverUnit* BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side) = 0;
    virtual void DestroyDeliver(ADeliverUnit* deliver) = 0;
    virtual void DestroyAllDeliver() = 0;
    virtual ACreature* BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) = 0;
    // Carries its denial choice as a flag, where the no-set builds on available places split it
    // into two methods.
    virtual IUnit* BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                        const std::string& save, bool canBeDenied) = 0;
    virtual IUnit* BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                       const std::string& save) = 0;
    // Hidden and not on the grid.
    virtual IUnit* BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save) = 0;
    // As BuildBuildingNoSet; none when the place is not available.
    virtual IUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                                   const std::string& save) = 0;
    virtual IUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                             std::int32_t side, const std::string& save) = 0;
    virtual void DestroyBuilding(IUnit* unit) = 0;
    virtual void DestroyAllDynamicBuildings() = 0;
    virtual void DestroyAllStaticBuildings() = 0;
    // Anchor (-1, -1): taken from the unit's position.
    virtual void SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) = 0;
    // Takes no cell, unlike SetBuilding, so the caller does not say which cells are given up.
    virtual void UnSetBuilding(IUnit* unit) = 0;
    virtual MonsterFindEnemyTaskQueue* M_targetFinder() const = 0;
    virtual void InitOrRefreshAllBattleAssistants() = 0;
    virtual void ClearAllAssistants() = 0;
    virtual IUnit* GetAAssistant(Combater side, AssistantType assistantType) const = 0;
};

} // namespace KV
