#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/stage/StageReachVO.h"

namespace KV {

// The progress rewards for reaching a stage ("/StageReachReward.json"). Lookups
// hand out the shared records.
class StageReachRewardVODictionary : public TConfigTable<StageReachRewardVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    const StageReachVO* GetStageRewardByID(std::int32_t id) const;
    // `next` = the record after the current save's LastStageRewardID (none: false).
    // True when the save has reached its world and stage.
    bool GetNextStageReachReward(const StageReachVO*& next) const;
    // The records of the world in file order.
    std::vector<const StageReachVO*> GetReachVOs(std::int32_t worldId) const;

    FileOrderMap<StageReachVO> m_MapStageReachVO;
};

} // namespace KV
