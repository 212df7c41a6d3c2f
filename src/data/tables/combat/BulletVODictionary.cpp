/*
 * Keeps its own map of bullet records, filled at initialisation and read by id.
 */
#include "data/tables/combat/BulletVODictionary.h"

namespace KV {

void BulletVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Bullet.json");
}

void BulletVODictionary::Init(const std::string& path) {
    LoadFile<BulletVO>(path, [this](const std::map<std::int32_t, BulletVO>& map) {
        // The map is copied into the member, so lookups do not depend on the loader's map after
        // the callback returns.
        m_MapBulletVO = map;
        SetIsLoad(true);
    });
}

std::optional<BulletVO> BulletVODictionary::GetBulletInfoByID(std::int32_t id) const {
    auto it = m_MapBulletVO.find(id);
    if (it == m_MapBulletVO.end()) {
        return std::nullopt;
    }
    return it->second.Clone();
}

} // namespace KV
