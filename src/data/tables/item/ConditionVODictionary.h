#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/item/ConditionVO.h"

namespace KV {

// The conditions skills test ("/Condition.json"). Lookups hand out the shared
// records.
class ConditionVODictionary : public TConfigTable<ConditionVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record; an empty record (all 0) when missing.
    const ConditionVO& GetConditionVOByID(std::int32_t id) const;

    std::map<std::int32_t, ConditionVO> m_MapConditionVO;
};

} // namespace KV
