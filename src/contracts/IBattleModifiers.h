#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// The configuration modifiers of the battle, applied to record copies before a unit
// is built. Main thread only.
class IBattleModifiers : public BattleRoleTypes {
public:
    virtual ~IBattleModifiers() = default;

    virtual const IdLists& idVOModifies() const = 0;
    virtual void AnalysisIdVOModifies() = 0;
    virtual void CodeIdVOModifiesAndSave() = 0;
    virtual void PushIdVOModifies(std::int32_t unitId, std::int32_t editId) = 0;
    virtual void RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) = 0;
    virtual const std::map<std::int32_t, IdLists>& magicTagVOModifies() const = 0;
    virtual void AnalysisMagicTagVOModifies() = 0;
    virtual void CodeMagicTagVOModifiesAndSave() = 0;
    // The modifier rows of edit group EditID for units whose magic tag matches, on side comp.
    virtual void PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t EditID) = 0;
    virtual void RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t oEdit) = 0;
    virtual void ModifyUnitVO(std::int32_t unitID, Combater identity, UnitVO& vo) = 0;
    virtual void ModifyBulletVO(std::int32_t unitID, Combater identity, BulletVO& vo) = 0;
    virtual void ModifySkillVO(std::int32_t unitID, Combater identity, SkillVO& vo) = 0;
    virtual void ModifyBuffVO(std::int32_t unitID, Combater identity, BuffVO& vo) = 0;
    virtual void ModifyBuffTriggerVO(std::int32_t unitID, Combater identity, BuffTriggerVO& vo) = 0;
    virtual void ModifyUnitSkillVO(std::int32_t unitID, Combater identity, UnitSkillVO& vo) = 0;
};

} // namespace KV
