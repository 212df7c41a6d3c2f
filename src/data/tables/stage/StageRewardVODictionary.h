#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/stage/StageRewardVO.h"

namespace KV {

// The reward slots of nodes, battles and the in-run shop ("/StageReward.json").
// Lookups hand out the shared records.
class StageRewardVODictionary : public TConfigTable<StageRewardVODictionary> {
public:
    using Records = std::vector<const StageRewardVO*>;

    void OnInit() override;
    void Init(const std::string& path);

    const StageRewardVO* GeStageVOByID(std::int32_t id) const;
    // Records of the group (and slot) in file order; none when there are none.
    std::optional<Records> GetStageVOsByGroupAndSlot(std::int32_t shopGroup, std::int32_t slot) const;
    std::optional<Records> GetStageVOsByGroup(std::int32_t shopGroup) const;
    // One weighted pick per slot of the group, the slots in order of first
    // appearance: the picked entries' icons; their drop ids are appended to `ids`.
    std::vector<std::int32_t> GetIconsByGroupId(std::int32_t gid, std::vector<std::int32_t>& ids) const;
    // The first record of the group with that icon: its DropID, and its Type in
    // `rewardType`; -1 and -1 when there is none.
    std::int32_t GetDropIdByGidAndIcon(std::int32_t reward, std::int32_t icon, std::int32_t& rewardType) const;
    // Type of the first record of the group with that drop id; 0 when none.
    std::int32_t GetRewardTypeByDropId(std::int32_t group, std::int32_t drop) const;
    // Type of the first record of the group, slot and price; 0 when none.
    std::int32_t GetRewardTypeByPrice(std::int32_t group, std::int32_t slot, std::int32_t price) const;

    FileOrderMap<StageRewardVO> m_StageShopVOs;
};

} // namespace KV
