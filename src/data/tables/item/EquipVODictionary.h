#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/item/EquipVO.h"

namespace KV {

// The equipment ("/Equip.json") by equipment id and quality; the first record of a
// pair is kept and a later one is logged. Lookups hand out the shared records.
class EquipVODictionary : public TConfigTable<EquipVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    const EquipVO* GetBuffInfoByWeaponIDQuality(std::int32_t equipId, std::int32_t quality) const;
    // The record of the id with the highest quality above 0, or none.
    const EquipVO* GetMaxGradeWeaponVO(std::int32_t equipId) const;

    std::map<std::int32_t, std::map<std::int32_t, EquipVO>> m_MapBuffVO;
};

} // namespace KV
