#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/tables/combat/SkillVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The skill table ("/Skill.json"). Lookups hand out copies.
class SkillVODictionary : public TConfigTable<SkillVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record; none, with a log line, for an unknown id.
    std::optional<SkillVO> GetSkillVOByID(std::int32_t id) const;

    std::map<std::int32_t, SkillVO> m_MapSkillVO;
};

} // namespace KV
