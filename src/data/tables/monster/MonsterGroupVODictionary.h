#pragma once
#include <cstdint>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/monster/MonsterGroupVO.h"

namespace KV {

class RandomStream;

// The wave compositions ("/MonsterGroup.json"). Lookups hand out the shared records.
class MonsterGroupVODictionary : public TConfigTable<MonsterGroupVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record of `selectIndex` when the table holds it (a remembered choice);
    // otherwise one record of that group and level, each tried in file order with a
    // fresh draw. `outSelectIndex` gets the chosen id. None, with an error line and
    // `outSelectIndex` -1, when nothing is chosen; the caller handles it. The draws come
    // from `random` (a fight's stream), else from the shared generator.
    const MonsterGroupVO* GetMonsterGroupByGroupID(std::int32_t groupId, std::int32_t groupLevel,
                                                   std::int32_t& outSelectIndex, std::int32_t selectIndex = -1,
                                                   RandomStream* random = nullptr) const;
    const MonsterGroupVO* GetMonsterGroupByID(std::int32_t monsterGroupID) const;

    FileOrderMap<MonsterGroupVO> m_MapMonsterGroupVO;
};

} // namespace KV
