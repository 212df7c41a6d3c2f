/*
 * Loads two files into separate maps and draws rewards by walking from one to the other: a DropID
 * gives a record, its Detail list gives weighted GroupIDs, and a GroupID gives weighted outcomes.
 * The two loads end independently, so the table counts as loaded only when both flags are set.
 * Returned pointers lead into the maps and go stale when a reload replaces them.
 */
#include "data/tables/drop/DropVODictionary.h"

#include "data/tables/framework/WeightedDraw.h"
#include "engine/core/Log.h"

namespace KV {

void DropVODictionary::OnInit() {
    ASingleton::OnInit();
    InitDrops("/Drop.json");
    InitDetails("/DropDetail.json");
}

void DropVODictionary::InitDrops(const std::string& path) {
    LoadFile<DropVO>(path, [this](const auto&) {
        std::map<std::int32_t, std::vector<DropVO>> drops;
        // Walks the document rather than the map by ID, so records that share a DropID stay in
        // file order and front() in GetDropVOByID is the first in the file.
        for (const DropVO& vo : ConfigLoader<DropVO>::data().Data) drops[vo.DropID].push_back(vo);
        m_DropVOList = std::move(drops);
        isLoadVO = true;
        SetIsLoad(isLoadVO && isLoadDetail);
    });
}

void DropVODictionary::InitDetails(const std::string& path) {
    LoadFile<DropDetailVO>(path, [this](const auto&) {
        std::map<std::int32_t, std::vector<DropDetailVO>> groups;
        std::vector<std::int32_t> order;
        for (const DropDetailVO& vo : ConfigLoader<DropDetailVO>::data().Data) {
            // try_emplace leaves an existing group alone and made is true only on first sight, so
            // GroupIDs 7, 3, 7 give the order 7, 3.
            auto [it, made] = groups.try_emplace(vo.GroupID);
            if (made) order.push_back(vo.GroupID);
            it->second.push_back(vo);
        }
        m_DropDetailVO = std::move(groups);
        m_DropDetailGroupOrder = std::move(order);
        isLoadDetail = true;
        SetIsLoad(isLoadVO && isLoadDetail);
    });
}

const DropDetailVO* DropVODictionary::GetOneRandomDetailVOByDropID(std::int32_t dropId) const {
    const DropVO* drop = GetDropVOByID(dropId);
    if (!drop) return nullptr;
    std::vector<std::int32_t> weights;
    weights.reserve(drop->Detail.size());
    for (const DropItem& item : drop->Detail) weights.push_back(item.Probability);
    // weights[i] belongs to Detail[i], so the drawn position indexes Detail directly.
    const int group = WeightedDraw::PickFromOne(weights);
    if (group < 0) {
        engine::log::Warning("drop {} has no group of positive weight", dropId);
        return nullptr;
    }
    const std::vector<DropDetailVO>* outcomes = GetDropDetailVOByGroupID(drop->Detail[group].GroupID);
    if (!outcomes || outcomes->empty()) return nullptr;
    // The vector is reused; without the clear, the group weights would shift the outcome
    // positions.
    weights.clear();
    for (const DropDetailVO& vo : *outcomes) weights.push_back(vo.Probability);
    const int outcome = WeightedDraw::PickFromZero(weights);
    return outcome < 0 ? nullptr : &(*outcomes)[outcome];
}

const DropVO* DropVODictionary::GetDropVOByID(std::int32_t dropId) const {
    auto it = m_DropVOList.find(dropId);
    if (it == m_DropVOList.end() || it->second.empty()) {
        engine::log::Warning("{} drop not found", dropId);
        return nullptr;
    }
    return &it->second.front();
}

const std::vector<DropVO>* DropVODictionary::GetDropVOListByID(std::int32_t dropId) const {
    auto it = m_DropVOList.find(dropId);
    return it == m_DropVOList.end() ? nullptr : &it->second;
}

const std::vector<DropDetailVO>* DropVODictionary::GetDropDetailVOByGroupID(std::int32_t groupId) const {
    auto it = m_DropDetailVO.find(groupId);
    return it == m_DropDetailVO.end() ? nullptr : &it->second;
}

const DropDetailVO* DropVODictionary::GetDropDetailVOByID(std::int32_t detailId) const {
    std::int32_t group = -1, index = -1;
    GetDropGroupAndIndexBy(detailId, group, index);
    return group == -1 ? nullptr : GetDropDetailVOByGroupAndIndex(group, index);
}

void DropVODictionary::GetDropGroupAndIndexBy(std::int32_t detailId, std::int32_t& group,
                                              std::int32_t& index) const {
    for (std::int32_t id : m_DropDetailGroupOrder) {
        // at cannot miss, since the order and the groups are replaced together from the same walk.
        // Detail IDs are unique, as the loader refuses a file with a duplicate, so the first match
        // is the only one.
        const auto& outcomes = m_DropDetailVO.at(id);
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            if (outcomes[i].ID == detailId) {
                group = outcomes[i].GroupID;
                index = static_cast<std::int32_t>(i);
                return;
            }
        }
    }
    group = -1;
    index = -1;
}

const DropDetailVO* DropVODictionary::GetDropDetailVOByGroupAndIndex(std::int32_t group, std::int32_t index) const {
    const std::vector<DropDetailVO>* outcomes = GetDropDetailVOByGroupID(group);
    // A negative index, such as the -1 of a failed search, is refused too.
    if (!outcomes || index < 0 || index >= static_cast<std::int32_t>(outcomes->size())) return nullptr;
    return &(*outcomes)[index];
}

} // namespace KV
