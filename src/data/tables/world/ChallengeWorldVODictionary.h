#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/world/CampaignWorldVO.h"

namespace KV {

// The worlds of the challenge mode ("/Campaign.json"). Lookups hand out the shared
// records.
class ChallengeWorldVODictionary : public TConfigTable<ChallengeWorldVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record, or an empty record (ID 0) for an unknown id.
    const CampaignWorldVO& GetWorldInfoById(std::int32_t wid) const;
    // Every record in file order.
    std::vector<const CampaignWorldVO*> GetAllWorldInfo() const;
    // The records of ids count and 1, or none.
    const CampaignWorldVO* GetLastWorld() const;
    const CampaignWorldVO* GetFirstWorld() const;

    FileOrderMap<CampaignWorldVO> m_MapWorldVO;
};

} // namespace KV
