/*
 * Loads the challenge worlds and hands out references or pointers to the held records, so callers
 * should not keep them across another load.
 */
#include "data/tables/world/ChallengeWorldVODictionary.h"

namespace KV {

void ChallengeWorldVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Campaign.json");
}

void ChallengeWorldVODictionary::Init(const std::string& path) {
    LoadFile<CampaignWorldVO>(path, [this](const auto&) {
        m_MapWorldVO = FileOrderMap<CampaignWorldVO>(ConfigLoader<CampaignWorldVO>::data().Data);
        SetIsLoad(true);
    });
}

const CampaignWorldVO& ChallengeWorldVODictionary::GetWorldInfoById(std::int32_t wid) const {
    // Static, so that the returned reference outlives the call; unknown ids share this one object.
    static const CampaignWorldVO empty{};
    const CampaignWorldVO* vo = m_MapWorldVO.Find(wid);
    return vo ? *vo : empty;
}

std::vector<const CampaignWorldVO*> ChallengeWorldVODictionary::GetAllWorldInfo() const {
    std::vector<const CampaignWorldVO*> worlds;
    // The loop variable must stay a reference, because pointers to a per-step copy would dangle.
    for (const CampaignWorldVO& vo : m_MapWorldVO) worlds.push_back(&vo);
    return worlds;
}

const CampaignWorldVO* ChallengeWorldVODictionary::GetLastWorld() const {
    return m_MapWorldVO.Find(static_cast<std::int32_t>(m_MapWorldVO.size()));
}

const CampaignWorldVO* ChallengeWorldVODictionary::GetFirstWorld() const { return m_MapWorldVO.Find(1); }

} // namespace KV
