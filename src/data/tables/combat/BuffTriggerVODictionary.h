#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/tables/combat/BuffTriggerVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The buff trigger table ("/BuffTrigger.json"). Lookups hand out copies.
class BuffTriggerVODictionary : public TConfigTable<BuffTriggerVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record, or none.
    std::optional<BuffTriggerVO> GetBuffTriggerVOByID(std::int32_t id) const;

    std::map<std::int32_t, BuffTriggerVO> m_MapBuffTriggerVO;
};

} // namespace KV
