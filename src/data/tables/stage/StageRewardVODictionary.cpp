/*
 * Holds the reward entries in file order and searches them by id, group, slot, icon, drop id or
 * price. Searches other than the one by id scan the table, so file order decides which of several
 * matches wins. The list searches return pointers into the held table, while GetIconsByGroupId
 * draws one entry per slot.
 */
#include "data/tables/stage/StageRewardVODictionary.h"

#include <algorithm>
#include <utility>

#include "data/tables/framework/WeightedDraw.h"

namespace KV {

void StageRewardVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/StageReward.json");
}

void StageRewardVODictionary::Init(const std::string& path) {
    LoadFile<StageRewardVO>(path, [this](const auto&) {
        m_StageShopVOs = FileOrderMap<StageRewardVO>(ConfigLoader<StageRewardVO>::data().Data);
        SetIsLoad(true);
    });
}

const StageRewardVO* StageRewardVODictionary::GeStageVOByID(std::int32_t id) const { return m_StageShopVOs.Find(id); }

std::optional<StageRewardVODictionary::Records> StageRewardVODictionary::GetStageVOsByGroupAndSlot(
    std::int32_t shopGroup, std::int32_t slot) const {
    Records found;
    for (const StageRewardVO& vo : m_StageShopVOs)
        if (vo.RewardGroup == shopGroup && vo.Slot == slot) found.push_back(&vo);
    // An empty list becomes none, so a caller that gets a list can rely on a first element.
    if (found.empty()) return std::nullopt;
    return found;
}

std::optional<StageRewardVODictionary::Records> StageRewardVODictionary::GetStageVOsByGroup(
    std::int32_t shopGroup) const {
    Records found;
    for (const StageRewardVO& vo : m_StageShopVOs)
        if (vo.RewardGroup == shopGroup) found.push_back(&vo);
    if (found.empty()) return std::nullopt;
    return found;
}

// Groups first and draws second: with Slot values 2, 1, 2 in the file, slot 2 holds the first and
// third record and is drawn before slot 1, giving at most two icons.
std::vector<std::int32_t> StageRewardVODictionary::GetIconsByGroupId(std::int32_t gid,
                                                                      std::vector<std::int32_t>& ids) const {
    // The group's records, one list per slot, slots in order of first appearance.
    std::vector<std::pair<std::int32_t, Records>> slots;
    for (const StageRewardVO& vo : m_StageShopVOs) {
        if (vo.RewardGroup != gid) continue;
        auto it = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == vo.Slot; });
        if (it == slots.end()) {
            slots.push_back({vo.Slot, {}});
            // push_back may move the storage of `slots` and invalidate `it`, so it is taken again
            // from the end.
            it = std::prev(slots.end());
        }
        it->second.push_back(&vo);
    }
    std::vector<std::int32_t> icons;
    for (const auto& [slot, records] : slots) {
        std::vector<std::int32_t> weights;
        weights.reserve(records.size());
        for (const StageRewardVO* vo : records) weights.push_back(vo->Probability);
        const int pick = WeightedDraw::TryInOrder(weights);
        // A negative result means nothing was picked; the slot then adds neither an icon nor a
        // drop id.
        if (pick < 0) continue;
        icons.push_back(records[pick]->Icon);
        // Pushed together with the icon, so both lists match index by index if `ids` came in
        // empty; entries already in it shift the indexes.
        ids.push_back(records[pick]->DropID);
    }
    return icons;
}

std::int32_t StageRewardVODictionary::GetDropIdByGidAndIcon(std::int32_t reward, std::int32_t icon,
                                                            std::int32_t& rewardType) const {
    for (const StageRewardVO& vo : m_StageShopVOs) {
        if (vo.RewardGroup == reward && vo.Icon == icon) {
            rewardType = vo.Type;
            return vo.DropID;
        }
    }
    // Set on this path too, so the caller's old value does not survive a failed search.
    rewardType = -1;
    return -1;
}

std::int32_t StageRewardVODictionary::GetRewardTypeByDropId(std::int32_t group, std::int32_t drop) const {
    for (const StageRewardVO& vo : m_StageShopVOs)
        if (vo.RewardGroup == group && vo.DropID == drop) return vo.Type;
    return 0;
}

std::int32_t StageRewardVODictionary::GetRewardTypeByPrice(std::int32_t group, std::int32_t slot,
                                                           std::int32_t price) const {
    for (const StageRewardVO& vo : m_StageShopVOs)
        if (vo.RewardGroup == group && vo.Slot == slot && vo.Price == price) return vo.Type;
    return 0;
}

} // namespace KV
