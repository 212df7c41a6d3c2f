/*
 * Loads the stage-reach rewards and works out which one comes next for the save. The next reward
 * is looked up as LastStageRewardID + 1, so a gap in the ids would end the chain.
 */
#include "data/tables/stage/StageReachRewardVODictionary.h"

#include "data/store/SaveObject.h"
#include "data/model/Model.h"

namespace KV {

void StageReachRewardVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/StageReachReward.json");
}

void StageReachRewardVODictionary::Init(const std::string& path) {
    LoadFile<StageReachVO>(path, [this](const auto&) {
        m_MapStageReachVO = FileOrderMap<StageReachVO>(ConfigLoader<StageReachVO>::data().Data);
        SetIsLoad(true);
    });
}

const StageReachVO* StageReachRewardVODictionary::GetStageRewardByID(std::int32_t id) const {
    return m_MapStageReachVO.Find(id);
}

bool StageReachRewardVODictionary::GetNextStageReachReward(const StageReachVO*& next) const {
    const SaveObject& save = Model::TablesReadSave();
    next = m_MapStageReachVO.Find(save.LastStageRewardID + 1);
    if (!next) return false;
    // A later world counts as past every stage of an earlier one: for World 2, Stage 5, MaxMap 3
    // passes with any MaxMission, while MaxMap 2 needs MaxMission 5 or more.
    return next->World < save.MaxMap || (next->World == save.MaxMap && save.MaxMission >= next->Stage);
}

std::vector<const StageReachVO*> StageReachRewardVODictionary::GetReachVOs(std::int32_t worldId) const {
    std::vector<const StageReachVO*> found;
    for (const StageReachVO& vo : m_MapStageReachVO)
        if (vo.World == worldId) found.push_back(&vo);
    return found;
}

} // namespace KV
