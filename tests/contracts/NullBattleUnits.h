#pragma once
#include <type_traits>

#include "contracts/IBattleUnits.h"

namespace KV::doubles {

// The units role of a battle that does nothing, for the field's units: every registry
// empty, every build and lookup none. It answers over any base that carries the role
// (the role itself, or a whole manager); a fake of the role derives from
// NullBattleUnits and overrides what its test looks at.
template <typename Base>
class NullUnitsOver : public Base {
    static_assert(std::is_base_of_v<IBattleUnits, Base>);

public:
    using Cell = BattleRoleTypes::Cell;
    using UnitMap = BattleRoleTypes::UnitMap;
    using IdList = BattleRoleTypes::IdList;

    void WeaponHero(Hero* /*hero*/) override {}
    ITroop* PlayerTroop() const override { return {}; }
    void InitPlayerTroops() override {}
    IUnit* Camp() const override { return {}; }
    const UnitMap& ActiveUnits() const override { return ActiveUnits_; }
    const UnitMap& ActiveAssistants() const override { return ActiveAssistants_; }
    const std::map<std::uint64_t, Cell>& BuildingPositions() const override { return BuildingPositions_; }
    std::uint64_t HeroInstanceID() const override { return {}; }
    const IdList& staticBuildings() const override { return staticBuildings_; }
    const IdList& dynamicBuildBuildings() const override { return dynamicBuildBuildings_; }
    const IdList& bases() const override { return bases_; }
    const IdList& enemyBases() const override { return enemyBases_; }
    const IdList& walls() const override { return walls_; }
    const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const override { return enemyBasePointMap_; }
    const IdList& enemyWarriors() const override { return enemyWarriors_; }
    const IdList& warriors() const override { return warriors_; }
    const DoubleMap<std::int32_t, std::uint64_t>& delivers() const override { return delivers_; }
    const std::vector<std::int32_t>& HpLevelVals() const override { return HpLevelVals_; }
    ACampBase* BuildSelfBase(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                             const std::string& /*save*/) override {
        return {};
    }
    void DestroyAllCamps() override {}
    void RegisterHero(Hero* /*hero*/) override {}
    void UnRegisterHero() override {}
    void HeroSkillDeliver() override {}
    IUnit* GetActiveUnitByUnitID(std::int32_t /*unitId*/) const override { return {}; }
    IUnit* GetActiveUnitByInstanceID(std::uint64_t /*instanceId*/) const override { return {}; }
    IUnit* GetActiveUnitByUniqueID(std::uint64_t /*uniqueId*/) const override { return {}; }
    AWall* BuildThirdStones(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                            const std::string& /*save*/) override {
        return {};
    }
    ACampBase* BuildEnemyBase(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                              const std::string& /*save*/) override {
        return {};
    }
    void BuildEnemyWarrior(const MonsterObj& /*monster*/, std::int32_t /*side*/, std::int32_t /*priority*/) override {}
    void DestroyCreature(ACreature* /*creature*/) override {}
    void DestroyAllMonsters() override {}
    ADeliverUnit* BuildOrGetDeliver(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                    std::int32_t /*side*/) override {
        return {};
    }
    void DestroyDeliver(ADeliverUnit* /*deliver*/) override {}
    void DestroyAllDeliver() override {}
    ACreature* BuildWarrior(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/) override {
        return {};
    }
    IUnit* BuildDynamicBuilding(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                                const std::string& /*save*/, bool /*canBeDenied*/) override {
        return {};
    }
    IUnit* BuildStaticBuilding(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                               const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildBuildingNoSet(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                              const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                            std::int32_t /*side*/, const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                                      std::int32_t /*side*/, const std::string& /*save*/) override {
        return {};
    }
    void DestroyBuilding(IUnit* /*unit*/) override {}
    void DestroyAllDynamicBuildings() override {}
    void DestroyAllStaticBuildings() override {}
    void SetBuilding(IUnit* /*unit*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}
    void UnSetBuilding(IUnit* /*unit*/) override {}
    MonsterFindEnemyTaskQueue* M_targetFinder() const override { return {}; }
    void InitOrRefreshAllBattleAssistants() override {}
    void ClearAllAssistants() override {}
    IUnit* GetAAssistant(Combater /*side*/, AssistantType /*assistantType*/) const override { return {}; }

protected:
    UnitMap ActiveUnits_;
    UnitMap ActiveAssistants_;
    std::map<std::uint64_t, Cell> BuildingPositions_;
    IdList staticBuildings_;
    IdList dynamicBuildBuildings_;
    IdList bases_;
    IdList enemyBases_;
    IdList walls_;
    std::map<std::int32_t, std::uint64_t> enemyBasePointMap_;
    IdList enemyWarriors_;
    IdList warriors_;
    DoubleMap<std::int32_t, std::uint64_t> delivers_;
    std::vector<std::int32_t> HpLevelVals_;
};

using NullBattleUnits = NullUnitsOver<IBattleUnits>;

} // namespace KV::doubles
