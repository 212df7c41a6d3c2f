#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/item/ComponentVO.h"

namespace KV {

// The components ("/Component.json"). Lookups hand out the shared records.
class ComponentVODictionary : public TConfigTable<ComponentVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record; none, with a log line, when missing.
    const ComponentVO* GetComponentInfoByID(std::int32_t id) const;

    std::map<std::int32_t, ComponentVO> m_MapComponentVO;
};

} // namespace KV
