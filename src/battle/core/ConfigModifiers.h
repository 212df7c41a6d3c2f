#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "battle/core/SaveAccess.h"
#include "contracts/Combater.h"
#include "contracts/IBattleManager.h"

namespace KV {

struct BulletVO;
struct BuffTriggerVO;
struct BuffVO;
struct SkillVO;
struct UnitSkillVO;
struct UnitVO;

// The run's edits of configuration records: per unit id the edit rows of its preset
// components, and per magic tag and side the rows of the magics held. A record copy
// taken by a unit or a combat object passes the adjustments of the unit's levels and
// equipment, then the magic rows of its tag and side (each row once), then the unit
// id's rows (in list order). Both sets are saved as "BM" texts.
class ConfigModifiers {
public:
    using IdLists = IBattleManager::IdLists;
    using TagLists = std::map<std::int32_t, IdLists>;
    template <typename VO>
    using Adjust = std::function<void(std::int32_t unitId, VO& vo)>;

    explicit ConfigModifiers(SaveAccess save);

    const IdLists& IdModifies() const { return idModifies_; }
    const TagLists& MagicTagModifies() const { return tagModifies_; }

    // Appends the rows of edit group `editId` to the unit id's list and writes the
    // per-id text; an unknown or empty group changes nothing.
    void PushIdVOModifies(std::int32_t unitId, std::int32_t editId);
    // Takes one of each row of the group off the unit id's list and writes the text.
    void RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId);
    void AnalysisIdVOModifies();
    void CodeIdVOModifiesAndSave();
    void PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t side, std::int32_t editId);
    // Drops emptied side and tag entries; the magic object writes the text.
    void RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t side, std::int32_t editId);
    void AnalysisMagicTagVOModifies();
    void CodeMagicTagVOModifiesAndSave();

    // The unit record is adjusted for levels and equipment by the unit itself.
    void ModifyUnitVO(std::int32_t unitId, Combater side, UnitVO& vo);
    void ModifyBulletVO(std::int32_t unitId, Combater side, BulletVO& vo);
    void ModifySkillVO(std::int32_t unitId, Combater side, SkillVO& vo);
    void ModifyBuffVO(std::int32_t unitId, Combater side, BuffVO& vo);
    void ModifyBuffTriggerVO(std::int32_t unitId, Combater side, BuffTriggerVO& vo);
    void ModifyUnitSkillVO(std::int32_t unitId, Combater side, UnitSkillVO& vo);

    // The level and equipment adjustments run before the manager's own rows.
    Adjust<BulletVO> adjustBullet;
    Adjust<SkillVO> adjustSkill;
    Adjust<BuffVO> adjustBuff;
    Adjust<BuffTriggerVO> adjustBuffTrigger;
    Adjust<UnitSkillVO> adjustUnitSkill;

private:
    template <typename VO, typename Apply>
    void Modify(std::int32_t unitId, Combater side, VO& vo, std::int32_t kind, Apply apply);

    SaveAccess save_;
    IdLists idModifies_;
    TagLists tagModifies_;
    std::set<std::int32_t> effectPoss_;
};

} // namespace KV
