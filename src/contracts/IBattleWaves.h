#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// The battle's waves: the monster plan, its preview and the birth points. Main thread only.
class IBattleWaves : public BattleRoleTypes {
public:
    virtual ~IBattleWaves() = default;

    virtual std::int32_t CurMapPlanGroupLevel() const = 0;
    virtual std::int32_t CurMapPlanGroupID() const = 0;
    virtual const MonsterAttributeConfig* CurStageVOLevelConfig() const = 0;
    virtual const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const = 0;
    // None before a plan is chosen.
    virtual const std::vector<MonsterObj>* curPlanMonsterObjs() const = 0;
    virtual void InitLevelSchedule() = 0;
    virtual void ShowMonsterPreview() = 0;
    virtual void ClearMonsterPlanPreview() = 0;
    virtual glm::vec3 curBirthPoints() const = 0;
    // A copy of the unit record with the stage strength of the birth point (-1 for
    // units that are not drawn monsters).
    virtual UnitVO GetUnitResetVO(std::int32_t unitId, std::int32_t point) const = 0;
    virtual void RefreshBattleCreatureAIMemoryInclude(IUnit* unit) = 0;
};

} // namespace KV
