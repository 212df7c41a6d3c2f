#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/map/MapNodeVO.h"

namespace KV {

// The node rules of the stage trees ("/MapNode.json"). Lookups hand out the
// shared records.
class MapNodeVODictionary : public TConfigTable<MapNodeVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    const MapNodeVO* GetMapNodeVOByID(std::int32_t id) const;
    // Every rule of that world and stage tree by Order (empty when there is none).
    std::map<std::int32_t, const MapNodeVO*> GetMapNodeVOByStageID(std::int32_t worldId, std::int32_t stageId) const;

    FileOrderMap<MapNodeVO> m_MapMapNodeVO;
};

} // namespace KV
