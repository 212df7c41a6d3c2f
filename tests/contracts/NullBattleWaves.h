#pragma once
#include <type_traits>

#include "contracts/IBattleWaves.h"
#include "data/tables/unit/UnitVO.h"

namespace KV::doubles {

// The waves role of a battle that does nothing, for the waves: no plan, no preview, the
// birth point at the origin. It answers over any base that carries the role (the role
// itself, or a whole manager); a fake of the role derives from NullBattleWaves and
// overrides what its test looks at.
template <typename Base>
class NullWavesOver : public Base {
    static_assert(std::is_base_of_v<IBattleWaves, Base>);

public:
    std::int32_t CurMapPlanGroupLevel() const override { return {}; }
    std::int32_t CurMapPlanGroupID() const override { return {}; }
    const MonsterAttributeConfig* CurStageVOLevelConfig() const override { return {}; }
    const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t /*point*/) const override {
        return {};
    }
    const std::vector<MonsterObj>* curPlanMonsterObjs() const override { return {}; }
    void InitLevelSchedule() override {}
    void ShowMonsterPreview() override {}
    void ClearMonsterPlanPreview() override {}
    glm::vec3 curBirthPoints() const override { return {}; }
    UnitVO GetUnitResetVO(std::int32_t /*unitId*/, std::int32_t /*point*/) const override { return {}; }
    void RefreshBattleCreatureAIMemoryInclude(IUnit* /*unit*/) override {}
};

using NullBattleWaves = NullWavesOver<IBattleWaves>;

} // namespace KV::doubles
