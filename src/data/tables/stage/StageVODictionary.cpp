/*
 * Loads the stage records and finds one by world and level, scanning in file order.
 */
#include "data/tables/stage/StageVODictionary.h"

#include "engine/core/Log.h"

namespace KV {

void StageVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Stage.json");
}

void StageVODictionary::Init(const std::string& path) {
    LoadFile<StageVO>(path, [this](const auto&) {
        m_MapStageVO = FileOrderMap<StageVO>(ConfigLoader<StageVO>::data().Data);
        SetIsLoad(true);
    });
}

const StageVO* StageVODictionary::GetStageByMapIdAndLevel(std::int32_t mapId, std::int32_t level) const {
    for (const StageVO& vo : m_MapStageVO)
        if (vo.MapID == mapId && vo.Level == level) return &vo;
    // Also reached by a lookup made before the first load has finished, since the table is still
    // empty then.
    engine::log::Error("No stage {}-{} in the stage table", mapId, level);
    return nullptr;
}

} // namespace KV
