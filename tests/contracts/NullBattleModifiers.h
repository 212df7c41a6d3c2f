#pragma once
#include <type_traits>

#include "contracts/IBattleModifiers.h"

namespace KV::doubles {

// The modifiers role of a battle that does nothing, for the configuration modifiers: no
// lists, records left as they are. It answers over any base that carries the role (the
// role itself, or a whole manager); a fake of the role derives from NullBattleModifiers
// and overrides what its test looks at.
template <typename Base>
class NullModifiersOver : public Base {
    static_assert(std::is_base_of_v<IBattleModifiers, Base>);

public:
    using IdLists = BattleRoleTypes::IdLists;

    const IdLists& idVOModifies() const override { return idVOModifies_; }
    void AnalysisIdVOModifies() override {}
    void CodeIdVOModifiesAndSave() override {}
    void PushIdVOModifies(std::int32_t /*unitId*/, std::int32_t /*editId*/) override {}
    void RemoveIdVOModifies(std::int32_t /*unitId*/, std::int32_t /*editId*/) override {}
    const std::map<std::int32_t, IdLists>& magicTagVOModifies() const override { return magicTagVOModifies_; }
    void AnalysisMagicTagVOModifies() override {}
    void CodeMagicTagVOModifiesAndSave() override {}
    void PushMagicTagVOModifies(std::int32_t /*magicTag*/, std::int32_t /*comp*/, std::int32_t /*EditID*/) override {}
    void RemoveMagicTagVOModifies(std::int32_t /*magicTag*/, std::int32_t /*comp*/, std::int32_t /*oEdit*/) override {}
    void ModifyUnitVO(std::int32_t /*unitID*/, Combater /*identity*/, UnitVO& /*vo*/) override {}
    void ModifyBulletVO(std::int32_t /*unitID*/, Combater /*identity*/, BulletVO& /*vo*/) override {}
    void ModifySkillVO(std::int32_t /*unitID*/, Combater /*identity*/, SkillVO& /*vo*/) override {}
    void ModifyBuffVO(std::int32_t /*unitID*/, Combater /*identity*/, BuffVO& /*vo*/) override {}
    void ModifyBuffTriggerVO(std::int32_t /*unitID*/, Combater /*identity*/, BuffTriggerVO& /*vo*/) override {}
    void ModifyUnitSkillVO(std::int32_t /*unitID*/, Combater /*identity*/, UnitSkillVO& /*vo*/) override {}

protected:
    IdLists idVOModifies_;
    std::map<std::int32_t, IdLists> magicTagVOModifies_;
};

using NullBattleModifiers = NullModifiersOver<IBattleModifiers>;

} // namespace KV::doubles
