#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/world/WorldVO.h"

namespace KV {

// The worlds of the normal campaign ("/World.json"). Lookups hand out the shared
// records.
class WorldVODictionary : public TConfigTable<WorldVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record, or an empty record (ID 0) for an unknown id.
    const WorldVO& GetWorldInfoById(std::int32_t wid) const;
    // The records of ids 1, 2, ... up to the number of records.
    std::vector<const WorldVO*> GetAllWorldInfo() const;
    // The record whose id is the number of records, or none.
    const WorldVO* GetLastWorld() const;
    const WorldVO* GetFirstWorld() const;
    // The first record in file order with an id above `world` and a higher MaxLevel
    // than `world`'s; none when there is none.
    const WorldVO* GetMaxLevelNextChanged(std::int32_t world) const;

    FileOrderMap<WorldVO> m_MapWorldVO;
};

} // namespace KV
