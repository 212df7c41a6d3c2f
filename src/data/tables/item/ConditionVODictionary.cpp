/*
 * Loads the condition table and answers each lookup with a reference, so callers have no null to
 * test.
 */
#include "data/tables/item/ConditionVODictionary.h"

namespace KV {

void ConditionVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Condition.json");
}

void ConditionVODictionary::Init(const std::string& path) {
    LoadFile<ConditionVO>(path, [this](const std::map<std::int32_t, ConditionVO>& map) {
        m_MapConditionVO = map;
        SetIsLoad(true);
    });
}

const ConditionVO& ConditionVODictionary::GetConditionVOByID(std::int32_t id) const {
    // Static, so the reference returned for a missing id stays valid after the call.
    static const ConditionVO empty{};
    auto it = m_MapConditionVO.find(id);
    return it == m_MapConditionVO.end() ? empty : it->second;
}

} // namespace KV
