#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "battle/core/BornAreas.h"
#include "battle/core/FieldKinds.h"
#include "contracts/AssistantType.h"
#include "contracts/Combater.h"
#include "contracts/IBattleManager.h"
#include "core/collections/DoubleMap.h"

namespace KV {

class AUnit;
class IUnit;
struct MonsterObj;
struct UnitVO;

// Every unit standing on the field of a normal battle: built through the unit
// factory from a copy of its record, placed, given its save text and preset
// components, and kept in the registries by unique id until it is destroyed. The
// destroy steps also decide two outcomes: a met win condition ends the battle as a
// win, and a field without a counting player creature ends it (a fail, a win on a
// bonus node). Everything else of the battle is reached through the manager.
// Main thread only.
//
// Invariants: every id in a list or in the deliver map is in ActiveUnits while the
// unit lives; a building is in BuildingPositions exactly while its footprint is
// blocked on the grid; HeroInstanceID is 0 or the hero among the warriors.
class FieldUnits {
public:
    using UnitMap = IBattleManager::UnitMap;
    using IdList = IBattleManager::IdList;
    using Cell = IBattleManager::Cell;

    // What the field asks of the manager's other parts and of the battle screens.
    struct Hooks {
        // The battle's win condition; none means it never holds.
        std::function<bool()> winCondition;
        // The HUD shows the camp life.
        std::function<void(std::int32_t life)> showCampHp;
        // The HUD shows its speed-up button.
        std::function<void()> showAccelerateButton;
        // Sets the time scale (during a time flick: the scale to return to); empty
        // sets the engine's time scale.
        std::function<void(float scale)> setTimeScale;
        // A monster of the birth point was spawned: the wave schedule counts it off.
        std::function<void(std::int32_t point)> spawnCounted;
        // A building came onto the grid or left it.
        std::function<void()> buildingsChanged;
        FieldKinds kinds = FieldKinds::Standard();
        // Tag of the record BattleEnemyHp that counts the enemy bases standing.
        std::int32_t enemyHpTag = 1;
        // The speed-up test after a creature's removal runs also when it won.
        bool accelerateAfterWin = false;
        // The hero is the line-up's hero id (else any creature of a hero record).
        bool heroByLineUp = false;
        // Deliver units woken for the fight restart their buff triggers.
        bool armDelivers = false;
        // A spawn is counted off its birth point before its monster is built, so a
        // spawn that builds nothing (no born area for its point, no creature) still
        // counts; one without a born area is tallied in missedSpawns.
        bool countEverySpawn = false;
    };

    explicit FieldUnits(IBattleManager& manager);
    FieldUnits(IBattleManager& manager, Hooks hooks);
    Hooks& GetHooks() { return hooks_; }

    // --- registries ---
    const UnitMap& ActiveUnits() const { return ActiveUnits_; }
    const UnitMap& ActiveAssistants() const { return ActiveAssistants_; }
    const std::map<std::uint64_t, Cell>& BuildingPositions() const { return BuildingPositions_; }
    const IdList& staticBuildings() const { return staticBuildings_; }
    const IdList& dynamicBuildBuildings() const { return dynamicBuildBuildings_; }
    const IdList& bases() const { return bases_; }
    const IdList& enemyBases() const { return enemyBases_; }
    const IdList& walls() const { return walls_; }
    const IdList& warriors() const { return warriors_; }
    const IdList& enemyWarriors() const { return enemyWarriors_; }
    const DoubleMap<std::int32_t, std::uint64_t>& delivers() const { return delivers_; }
    // Created empty and never filled in a normal battle.
    const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const { return enemyBasePointMap_; }
    std::uint64_t HeroInstanceID() const { return HeroInstanceID_; }
    // Troops built in this deployment; each new troop takes the value as its path priority.
    std::int32_t WarriorBuildCount() const { return WarriorBuildCount_; }
    void WarriorBuildCount(std::int32_t value) { WarriorBuildCount_ = value; }
    // Spawns whose birth point has no born area on the grid (counted, not built).
    std::int32_t missedSpawns() const { return missedSpawns_; }
    // Player camps lost since the fight started (the contract's BattleDamage).
    std::int32_t battleSelDamage() const { return battleSelDamage_; }
    void battleSelDamage(std::int32_t value) { battleSelDamage_ = value; }
    BornAreas& Born() { return born_; }
    const BornAreas& Born() const { return born_; }
    // Empties the building positions and the active units (nothing is recycled).
    void ClearMission();

    // --- building ---
    // Hidden and not on the grid, not registered.
    AUnit* BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                              const std::string& save);
    // As BuildBuildingNoSet; none when the footprint may not be built there (with or
    // without the deploy-area rule).
    AUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                            const std::string& save);
    AUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                      std::int32_t side, const std::string& save);
    // A player camp: shown, on the grid, no path obstacle, in bases, with its tap handle.
    AUnit* BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side, const std::string& save);
    // The player's base cannon of the record, standing where its view puts it behind
    // the player's end of the field: not on the grid, not one of the bases (the run's
    // lives), held in its own slot. Any cannon standing already goes back first; none
    // (logged) when the record builds no cannon.
    AUnit* BuildCannon(std::int32_t unitId);
    // The cannon standing, or none.
    IUnit* Cannon() const;
    // A neutral stone at the stage's strength; none when the record is no wall.
    AUnit* BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                            const std::string& save);
    // An enemy base at the stage's strength, counted in the record BattleEnemyHp; none
    // when the record is no camp.
    AUnit* BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                          const std::string& save);
    AUnit* BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                const std::string& save, bool canBeDenied);
    AUnit* BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                               const std::string& save);
    // Anchor (-1, -1): taken from the unit's position. Nothing for a building on the grid.
    void SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z);
    void UnSetBuilding(IUnit* unit);
    // A troop; none (logged) when the record builds no creature.
    AUnit* BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side);
    // One spawn of the wave schedule in the born area of the entry's birth point. An
    // unknown point or an anchor off the grid spawns nothing (logged) and counts
    // nothing, unless every spawn counts (Hooks).
    void BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority);
    // The deliver unit of the unit id, moved to the position (built on first use).
    AUnit* BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side);
    // Every deliver unit of the line-up at the far parking position, player side.
    void ActiveAllDeliverUnits();

    // --- assistants ---
    void InitOrRefreshAllBattleAssistants();
    void ClearAllAssistants();
    IUnit* GetAAssistant(Combater side, AssistantType assistantType) const;

    // --- destroying ---
    // Camps, towers and walls only; may end the battle (not the cannon's own loss,
    // which ends it itself).
    void DestroyBuilding(IUnit* unit);
    // A troop or monster of the registries; may end the battle.
    void DestroyCreature(IUnit* creature);
    void DestroyWarrior(IUnit* creature);
    void DestroyEnemyWarrior(IUnit* creature);
    void DestroyDeliver(IUnit* deliver);
    // Bulk removals: no record, win test or fight-end test.
    void DestroyAllMonsters();
    void DestroyAllWarriors();
    void DestroyAllDeliver();
    void DestroyAllDynamicBuildings();
    void DestroyAllStaticBuildings();
    void DestroyAllStones();
    void DestroyAllCamps();
    // The fight-end test: no counting player creature ends the battle, no monster
    // shows the speed-up button.
    void GameAccelerateTest();
    // The same test after a death: the "no creature left" loss applies only when the
    // death was one of the player's creatures (the last of them fell).
    void FightEndTest(bool playerCreatureFell);

    // --- reactions to a death ---
    void RefreshBattleCreatureAIMemoryInclude(IUnit* dead);
    void ClearAllUnitBlock();

    // --- lookups ---
    IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const;
    IUnit* GetActiveUnitByInstanceID(std::uint64_t instanceId) const;
    IUnit* GetActiveUnitByUniqueID(std::uint64_t uniqueId) const;
    void RegisterHero(IUnit* hero);
    void UnRegisterHero() { HeroInstanceID_ = 0; }
    void HeroSkillDeliver();

    // --- speed-up ---
    bool isGameAccelerate() const { return isGameAccelerate_; }
    void ChangeGameAccelerate();
    void SetGameTimeSpeed(float speed);

    // Ends the battle as a win when the win condition holds (the camp's lost lives
    // taken as on a destruction); true when it did.
    bool TryWin();

private:
    // The preparation steps: record (plain or at the stage's strength), side,
    // optional availability test, build, place, save text, preset components.
    enum class Record { Plain, StageStrength };
    enum class Availability { None, WithDeny, WithNoDeny };
    AUnit* Prepare(std::int32_t unitId, const glm::vec3& position, std::int32_t side, const std::string& save,
                   Record record, Availability availability);
    AUnit* BuildStageBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                              const std::string& save, UnitType kind, IdList& list);
    // Takes every unit of the ids that is active out of ActiveUnits and hands it back
    // (clearing the hero id when it is among them).
    void RecycleRegistered(const IdList& ids, std::uint64_t* hero);
    // Takes every active building of the list off the grid and hands it back; the list ends empty.
    void DestroyBuildingList(IdList& list);
    void SetTimeScale(float scale) const;
    std::int32_t BattleType() const;
    bool IsHero(const UnitVO& vo) const;

    IBattleManager& manager_;
    Hooks hooks_;
    UnitMap ActiveUnits_;
    UnitMap ActiveAssistants_;
    std::map<std::uint64_t, Cell> BuildingPositions_;
    IdList bases_, enemyBases_, walls_, staticBuildings_, dynamicBuildBuildings_, warriors_, enemyWarriors_;
    DoubleMap<std::int32_t, std::uint64_t> delivers_;
    std::map<std::int32_t, std::uint64_t> enemyBasePointMap_;
    std::uint64_t HeroInstanceID_ = 0;
    std::uint64_t cannon_ = 0;
    std::int32_t WarriorBuildCount_ = 0;
    std::int32_t battleSelDamage_ = 0;
    std::int32_t missedSpawns_ = 0;
    bool isGameAccelerate_ = false;
    BornAreas born_;
};

} // namespace KV
