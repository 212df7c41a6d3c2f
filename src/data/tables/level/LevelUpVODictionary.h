#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/level/LevelUpVO.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// The progression entries of the units ("/LevelUp.json"). Once loaded it starts
// the level system. Lookups hand out the shared records.
class LevelUpVODictionary : public TConfigTable<LevelUpVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The first record of the unit id and entry type, or none.
    const LevelUpVO* GetLevelUpByUidTid(std::int32_t unitId, std::int32_t type) const;
    std::vector<const LevelUpVO*> GetAllLevelUpInfo() const;
    // The units that unlock on reaching the world, in file order.
    std::vector<std::int32_t> GetUnlockInWorldUnit(std::int32_t worldId) const;
    // The smallest unlock value above the current save's furthest world; 10000 when
    // there is none.
    std::int32_t GetNearestUnlockLevel() const;
    // Tab of the first record of the unit; -1 if none.
    std::int32_t GetUnitTab(std::int32_t unitId) const;
    // Copies of the camp units listed on tab 0.
    std::vector<UnitVO> GetCampCannons() const;

    FileOrderMap<LevelUpVO> m_MapLevelUpVO;
};

} // namespace KV
