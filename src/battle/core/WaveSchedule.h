#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/core/SaveAccess.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/monster/MonsterObj.h"
#include "data/tables/unit/UnitVO.h"

namespace engine {
class GameObject;
}

namespace KV {

class BattleGrid;
class IBattleManager;
class IUnit;
struct MonsterAttributeConfig;
struct MonsterAttributeVO;
struct MonsterGroupVO;

// The monsters of a battle: the group of the map and the node's level, the spawn
// entries chosen from it (kept in the save so that a continued battle brings the
// same ones), their sub-schedules by group number, and the spawn timers of the
// first sub-schedule, each of which builds one monster through the manager. Also
// the stage strength of monsters, stones, enemy bases and the enemy's assistants,
// and the birth points with their signs. Main thread only; spawns are timer calls.
class WaveSchedule {
public:
    // One sub-schedule: the entries of one group number (loop 1 for group -1).
    struct LevelSubSchedule {
        std::int32_t loop = 0;
        std::vector<MonsterObj> monsters;
    };
    // What the choice of the monsters reads of the run and the map.
    struct Stage {
        std::int32_t mapId = 0;           // save's MapID (world)
        std::int32_t level = 0;           // save's Level (stage tree)
        std::int32_t layer = 0;           // current node's layer
        std::int32_t groupLevel = 0;      // node tree's monster group level
        std::int32_t mapGroup = 0;        // the map's monster group
        bool firstLoad = false;           // the map was chosen afresh for this node
    };
    // Spawn delays add a draw from 0 to this many seconds.
    static constexpr float SpawnJitter = 0.88f;
    // How a battle type queues and starts its sub-schedules.
    struct Rules {
        // A start runs every queued sub-schedule (else only the next one).
        bool startEverySubSchedule = true;
        // The queue takes the group numbers 0, 1, ... up to the number of
        // sub-schedules, then group -1: a number past that is left out (else every
        // number present, in ascending order, then -1).
        bool groupsInSequence = false;
        // Preview creatures show their flash look.
        bool flashPreviews = false;
    };

    WaveSchedule(IBattleManager& manager, BattleGrid& grid, SaveAccess save);
    ~WaveSchedule();
    WaveSchedule(const WaveSchedule&) = delete;
    WaveSchedule& operator=(const WaveSchedule&) = delete;
    void SetRules(const Rules& rules) { rules_ = rules; }

    // The stage of the current run: save, node tree and map service.
    Stage CurrentStage() const;
    // The birth locations text of the save ("column,row:column,row"); a piece that
    // does not read is skipped with a log line.
    static std::vector<glm::ivec2> ReadBornPoints(const std::string& text);
    static std::string WriteBornPoints(const std::vector<glm::ivec2>& locations);

    // Chooses (or replays) the battle's monsters once per battle, builds the
    // sub-schedules and counts the planned spawns per birth point. No group: an
    // error line and no schedule.
    void InitLevelSchedule();
    void InitLevelSchedule(const Stage& stage);
    void LevelSchedule();
    // Starts one timer per wait time of every entry of the next sub-schedule (of
    // every one, in queue order, as the rules say).
    void StartNextBatchEnemyWarriors();
    // Called after the battle's last pending spawn has built its monster.
    void OnLastSpawn(std::function<void()> call) { onLastSpawn_ = std::move(call); }
    // The group numbers whose monsters have spawned in this battle.
    const std::set<std::int32_t>& spawnedGroups() const { return spawnedGroups_; }
    // The battle ends: every pending spawn timer is cancelled, the plan forgotten.
    void CancelSpawns();
    void Reset();
    // A spawn of the point happened: its planned count drops, at 0 the signs refresh.
    void CountSpawn(std::int32_t point);
    // True while a spawn timer of this battle has not fired.
    bool HasPendingSpawn() const;

    // A copy of the unit record at the stage strength of the birth point (-1: set 0).
    UnitVO GetUnitResetVO(std::int32_t unitId, std::int32_t point) const;
    void ResetAttribute(UnitVO& vo, std::int32_t index) const;
    const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const;

    void CalcMonsterBirthPoints();
    void RefreshMonsterPointSign();
    void SaveBornPointAndMonsterGroup();
    void RecoveryBornPointAndMonsterGroup();
    void ShowMonsterPreview();
    void ClearMonsterPlanPreview();

    std::int32_t CurMapPlanGroupLevel() const { return CurMapPlanGroupLevel_; }
    std::int32_t CurMapPlanGroupID() const { return CurMapPlanGroupID_; }
    std::int32_t curPlanGroupSelectIndex() const { return curPlanGroupSelectIndex_; }
    const MonsterGroupVO* curPlanGroupVO() const { return curPlanGroupVO_; }
    const MonsterAttributeConfig* CurStageVOLevelConfig() const { return curStageVOLevelConfig_; }
    // None before a plan is chosen.
    const std::vector<MonsterObj>* curPlanMonsterObjs() const {
        return curPlanGroupVO_ ? &curPlanMonsterObjs_ : nullptr;
    }
    const std::map<std::int32_t, std::int32_t>* pointLevelIndexDic() const {
        return pointLevelIndexDic_ ? &*pointLevelIndexDic_ : nullptr;
    }
    const std::deque<LevelSubSchedule>& plans() const { return plans_; }
    const LevelSubSchedule& curSchedule() const { return curSchedule_; }
    const std::map<std::int32_t, std::int32_t>& monsterPointsPlans() const { return monsterPointsPlans_; }
    const std::vector<qo_Timer::Handle>& BatchEnemyHandles() const { return BatchEnemyHandles_; }
    std::int32_t groupNum() const { return groupNum_; }
    const std::optional<std::vector<glm::ivec2>>& BirthLocations() const { return BirthLocations_; }
    const std::optional<std::map<std::int32_t, glm::vec3>>& BirthPoints() const { return BirthPoints_; }
    glm::vec3 curBirthPoints() const { return glm::vec3(0.f); }

private:
    std::int32_t PointIndex(std::int32_t point) const;
    const MonsterAttributeVO* StrengthSet(std::int32_t index) const;
    void DropSigns();

    IBattleManager& manager_;
    BattleGrid& grid_;
    SaveAccess save_;
    Rules rules_;
    std::int32_t CurMapPlanGroupID_ = -1;
    std::int32_t CurMapPlanGroupLevel_ = 0;
    std::int32_t curPlanGroupSelectIndex_ = -1;
    const MonsterGroupVO* curPlanGroupVO_ = nullptr;
    const MonsterAttributeConfig* curStageVOLevelConfig_ = nullptr;
    std::optional<std::map<std::int32_t, std::int32_t>> pointLevelIndexDic_;
    std::vector<MonsterObj> curPlanMonsterObjs_;
    std::deque<LevelSubSchedule> plans_;
    LevelSubSchedule curSchedule_;
    std::vector<qo_Timer::Handle> BatchEnemyHandles_;
    std::int32_t groupNum_ = 0;
    std::size_t spawnsLeft_ = 0;
    std::set<std::int32_t> spawnedGroups_;
    std::function<void()> onLastSpawn_;
    std::map<std::int32_t, std::int32_t> monsterPointsPlans_;
    std::optional<std::vector<glm::ivec2>> BirthLocations_;
    std::optional<std::map<std::int32_t, glm::vec3>> BirthPoints_;
    std::deque<engine::GameObject*> BirthPointsSigns_;
    std::optional<std::map<std::int32_t, IUnit*>> monsterPreviewGOs_;
};

} // namespace KV
