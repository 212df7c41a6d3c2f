#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/tables/combat/BuffVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The buff table ("/Buff.json"). Lookups hand out copies.
class BuffVODictionary : public TConfigTable<BuffVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record, or none.
    std::optional<BuffVO> GetBuffInfoByID(std::int32_t id) const;

    std::map<std::int32_t, BuffVO> m_MapBuffVO;
};

} // namespace KV
