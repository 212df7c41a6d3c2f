/*
 * Loads UnitSkillVO records from the unit skill file at initialisation and looks them up by id.
 */
#include "data/tables/combat/HeroSkillVODictionary.h"

namespace KV {

void HeroSkillVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/UnitSkill.json");
}

void HeroSkillVODictionary::Init(const std::string& path) {
    LoadFile<UnitSkillVO>(path, [this](const std::map<std::int32_t, UnitSkillVO>& map) {
        m_MapSkillVO = map;
        SetIsLoad(true);
    });
}

std::optional<UnitSkillVO> HeroSkillVODictionary::GetHeroSkillVOByID(std::int32_t id) const {
    auto it = m_MapSkillVO.find(id);
    if (it == m_MapSkillVO.end()) {
        return std::nullopt;
    }
    // The caller gets its own copy, so changing it leaves the table's record as it was.
    return it->second.Clone();
}

} // namespace KV
