/*
 * Loads the buff trigger records into a map when the service initialises and answers lookups by id
 * from it.
 */
#include "data/tables/combat/BuffTriggerVODictionary.h"

namespace KV {

void BuffTriggerVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/BuffTrigger.json");
}

void BuffTriggerVODictionary::Init(const std::string& path) {
    LoadFile<BuffTriggerVO>(path, [this](const std::map<std::int32_t, BuffTriggerVO>& map) {
        m_MapBuffTriggerVO = map;
        // Set after the map is assigned, so the table counts as loaded with its records in place.
        SetIsLoad(true);
    });
}

std::optional<BuffTriggerVO> BuffTriggerVODictionary::GetBuffTriggerVOByID(std::int32_t id) const {
    auto it = m_MapBuffTriggerVO.find(id);
    if (it == m_MapBuffTriggerVO.end()) {
        return std::nullopt;
    }
    return it->second.Clone();
}

} // namespace KV
