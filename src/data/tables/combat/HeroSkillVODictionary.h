#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/tables/combat/UnitSkillVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The unit skill table (the special skills of heroes) ("/UnitSkill.json"). Lookups hand out copies.
class HeroSkillVODictionary : public TConfigTable<HeroSkillVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record, or none.
    std::optional<UnitSkillVO> GetHeroSkillVOByID(std::int32_t id) const;

    std::map<std::int32_t, UnitSkillVO> m_MapSkillVO;
};

} // namespace KV
