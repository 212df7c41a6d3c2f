/*
 * Keeps the wave compositions in file order and picks one by weight among those sharing a group
 * and level. A caller can pass back the id it got earlier to receive the same record again without
 * a new draw.
 */
#include "data/tables/monster/MonsterGroupVODictionary.h"

#include <vector>

#include "data/tables/framework/WeightedDraw.h"
#include "engine/core/Log.h"

namespace KV {

void MonsterGroupVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/MonsterGroup.json");
}

void MonsterGroupVODictionary::Init(const std::string& path) {
    LoadFile<MonsterGroupVO>(path, [this](const auto&) {
        m_MapMonsterGroupVO = FileOrderMap<MonsterGroupVO>(ConfigLoader<MonsterGroupVO>::data().Data);
        SetIsLoad(true);
    });
}

const MonsterGroupVO* MonsterGroupVODictionary::GetMonsterGroupByGroupID(std::int32_t groupId,
                                                                         std::int32_t groupLevel,
                                                                         std::int32_t& outSelectIndex,
                                                                         std::int32_t selectIndex,
                                                                         RandomStream* random) const {
    // A remembered id is looked up directly, without checking its group or level; an id the table
    // lacks falls through to a new draw.
    if (selectIndex != -1) {
        if (const MonsterGroupVO* remembered = m_MapMonsterGroupVO.Find(selectIndex)) {
            outSelectIndex = selectIndex;
            return remembered;
        }
    }
    // Both lists grow together, so the index drawn from weights also names the record in members.
    std::vector<const MonsterGroupVO*> members;
    std::vector<std::int32_t> weights;
    for (const MonsterGroupVO& vo : m_MapMonsterGroupVO) {
        if (vo.GroupID != groupId || vo.MonsterGroupLevel != groupLevel) continue;
        members.push_back(&vo);
        weights.push_back(vo.Probability);
    }
    const int pick = random ? WeightedDraw::TryInOrder(*random, weights) : WeightedDraw::TryInOrder(weights);
    // A negative pick must be caught before it is used as an index.
    if (pick < 0) {
        outSelectIndex = -1;
        engine::log::Error("No monster group {} at level {}", groupId, groupLevel);
        return nullptr;
    }
    outSelectIndex = members[pick]->ID;
    return members[pick];
}

const MonsterGroupVO* MonsterGroupVODictionary::GetMonsterGroupByID(std::int32_t monsterGroupID) const {
    return m_MapMonsterGroupVO.Find(monsterGroupID);
}

} // namespace KV
