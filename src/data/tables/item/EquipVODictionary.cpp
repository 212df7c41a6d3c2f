/*
 * Indexes the equipment records by equipment id and then by quality. The load callback builds the
 * index from the loader's record list, puts it in place and then marks the table loaded. Lookups
 * return pointers into that index, or null.
 */
#include "data/tables/item/EquipVODictionary.h"

#include "engine/core/Log.h"

namespace KV {

void EquipVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Equip.json");
}

void EquipVODictionary::Init(const std::string& path) {
    LoadFile<EquipVO>(path, [this, path](const auto&) {
        std::map<std::int32_t, std::map<std::int32_t, EquipVO>> index;
        for (const EquipVO& vo : ConfigLoader<EquipVO>::data().Data) {
            // emplace leaves an existing quality untouched, which is what keeps the first record
            // in list order.
            if (!index[vo.EquipID].emplace(vo.Quality, vo).second)
                engine::log::Warning("Config {}: record ID {} repeats equipment {} at quality {}; the first is kept",
                                     path, vo.ID, vo.EquipID, vo.Quality);
        }
        m_MapBuffVO = std::move(index);
        SetIsLoad(true);
    });
}

const EquipVO* EquipVODictionary::GetBuffInfoByWeaponIDQuality(std::int32_t equipId, std::int32_t quality) const {
    auto it = m_MapBuffVO.find(equipId);
    if (it == m_MapBuffVO.end()) return nullptr;
    auto q = it->second.find(quality);
    return q == it->second.end() ? nullptr : &q->second;
}

const EquipVO* EquipVODictionary::GetMaxGradeWeaponVO(std::int32_t equipId) const {
    auto it = m_MapBuffVO.find(equipId);
    if (it == m_MapBuffVO.end() || it->second.empty()) return nullptr;
    // The inner map is sorted by quality, so its last entry is the highest: qualities 1 and 3 give
    // 3, while 0 alone gives null.
    const auto& best = *it->second.rbegin();
    return best.first > 0 ? &best.second : nullptr;
}

} // namespace KV
