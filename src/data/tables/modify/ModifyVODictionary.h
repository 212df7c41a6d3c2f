#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/combat/BuffTriggerVO.h"
#include "data/tables/combat/BuffVO.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/combat/SkillVO.h"
#include "data/tables/combat/UnitSkillVO.h"
#include "data/tables/framework/AConfigTable.h"
#include "data/tables/modify/ModifyVO.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// The edit table ("/AbilityEdit.json") and the engine that applies its edits to
// copies of unit, bullet, skill, buff, buff-trigger and unit-skill records.
// Every mismatch (unknown edit, another record, a phrase or edit type outside the
// tables) leaves the record unchanged.
class ModifyVODictionary : public TConfigTable<ModifyVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The group's edits in file order, or none.
    const std::vector<ModifyVO>* GetModifyByGroup(std::int32_t editGroup) const;
    // The edit, or none.
    const ModifyVO* GetModifyByID(std::int32_t editId) const;

    void ModifyUnitVO(UnitVO& vo, std::int32_t editId) const;
    void ModifyBulletVO(BulletVO& vo, std::int32_t editId) const;
    void ModifySkillVO(SkillVO& vo, std::int32_t editId) const;
    void ModifyBuffVO(BuffVO& vo, std::int32_t editId) const;
    void ModifyBuffTriggerVO(BuffTriggerVO& vo, std::int32_t editId) const;
    void ModifyUnitSkillVO(UnitSkillVO& vo, std::int32_t editId) const;

    // True when the phrase names a field the engine edits (the content checker
    // reports edits that could never change anything).
    static bool KnownPhrase(std::int32_t phrase);

    std::map<std::int32_t, ModifyVO> m_IDMapModifyVOs;
    std::map<std::int32_t, std::vector<ModifyVO>> m_GroupMapModifyVOs;

private:
    // The edit `editId` when it exists and names the record `dataId`.
    const ModifyVO* EditFor(std::int32_t editId, std::int32_t dataId) const;
};

} // namespace KV
