#pragma once
#include <cstdint>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/stage/StageVO.h"

namespace KV {

// The stage records ("/Stage.json"). Lookups hand out the shared records.
class StageVODictionary : public TConfigTable<StageVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The first record in file order of that world and stage; none, with an error
    // line, when there is none.
    const StageVO* GetStageByMapIdAndLevel(std::int32_t mapId, std::int32_t level) const;

    FileOrderMap<StageVO> m_MapStageVO;
};

} // namespace KV
