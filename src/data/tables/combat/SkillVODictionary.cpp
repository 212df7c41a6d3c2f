/*
 * Keeps its own ID-keyed map of the skill records, filled by the load callback that OnInit sets up
 * through Init.
 */
#include "data/tables/combat/SkillVODictionary.h"

#include "engine/core/Log.h"

namespace KV {

void SkillVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Skill.json");
}

void SkillVODictionary::Init(const std::string& path) {
    LoadFile<SkillVO>(path, [this](const std::map<std::int32_t, SkillVO>& map) {
        // Copied, since the loader clears its shared map on the next load of SkillVO.
        m_MapSkillVO = map;
        SetIsLoad(true);
    });
}

std::optional<SkillVO> SkillVODictionary::GetSkillVOByID(std::int32_t id) const {
    auto it = m_MapSkillVO.find(id);
    if (it == m_MapSkillVO.end()) {
        engine::log::Warning("Not Find SkillVO {}", id);
        return std::nullopt;
    }
    return it->second.Clone();
}

} // namespace KV
