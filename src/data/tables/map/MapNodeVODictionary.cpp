/*
 * Loads the node rules into a file-ordered map and answers lookups by id, or by world and stage
 * tree, straight from it. The load flag is set in the load callback once the map has been filled.
 */
#include "data/tables/map/MapNodeVODictionary.h"

#include "engine/core/Log.h"

namespace KV {

void MapNodeVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/MapNode.json");
}

void MapNodeVODictionary::Init(const std::string& path) {
    LoadFile<MapNodeVO>(path, [this](const auto&) {
        m_MapMapNodeVO = FileOrderMap<MapNodeVO>(ConfigLoader<MapNodeVO>::data().Data);
        SetIsLoad(true);
    });
}

const MapNodeVO* MapNodeVODictionary::GetMapNodeVOByID(std::int32_t id) const { return m_MapMapNodeVO.Find(id); }

std::map<std::int32_t, const MapNodeVO*> MapNodeVODictionary::GetMapNodeVOByStageID(std::int32_t worldId,
                                                                                    std::int32_t stageId) const {
    std::map<std::int32_t, const MapNodeVO*> rules;
    for (const MapNodeVO& vo : m_MapMapNodeVO) {
        if (vo.WorldID != worldId || vo.StageTreeID != stageId) continue;
        // emplace leaves an existing key alone: if two matching rules both have Order 3, the one
        // earlier in the file stays.
        if (!rules.emplace(vo.Order, &vo).second)
            engine::log::Warning("MapNode: rule {} repeats order {} of world {} tree {}; the first is kept", vo.ID,
                                 vo.Order, worldId, stageId);
    }
    return rules;
}

} // namespace KV
