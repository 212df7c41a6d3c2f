/*
 * Fills the buff map from its file at initialisation and serves lookups by id.
 */
#include "data/tables/combat/BuffVODictionary.h"

namespace KV {

void BuffVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Buff.json");
}

void BuffVODictionary::Init(const std::string& path) {
    LoadFile<BuffVO>(path, [this](const std::map<std::int32_t, BuffVO>& map) {
        m_MapBuffVO = map;
        SetIsLoad(true);
    });
}

std::optional<BuffVO> BuffVODictionary::GetBuffInfoByID(std::int32_t id) const {
    auto it = m_MapBuffVO.find(id);
    // An unknown id gives an empty optional, as does any lookup before the first load completes.
    if (it == m_MapBuffVO.end()) {
        return std::nullopt;
    }
    return it->second.Clone();
}

} // namespace KV
