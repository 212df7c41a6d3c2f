/*
 * Loads the component table and looks records up by id, with the load callback storing the map
 * before it marks the table loaded.
 */
#include "data/tables/item/ComponentVODictionary.h"

#include "engine/core/Log.h"

namespace KV {

void ComponentVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Component.json");
}

void ComponentVODictionary::Init(const std::string& path) {
    LoadFile<ComponentVO>(path, [this](const std::map<std::int32_t, ComponentVO>& map) {
        m_MapComponentVO = map;
        SetIsLoad(true);
    });
}

const ComponentVO* ComponentVODictionary::GetComponentInfoByID(std::int32_t id) const {
    auto it = m_MapComponentVO.find(id);
    if (it == m_MapComponentVO.end()) {
        engine::log::Warning("No Component{}", id);
        return nullptr;
    }
    // Points into the map, so it must not be kept across another Init.
    return &it->second;
}

} // namespace KV
