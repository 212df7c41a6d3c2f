#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/monster/MonsterAttributeConfig.h"
#include "data/tables/monster/MonsterAttributeVO.h"

namespace KV {

// The strength of the monsters: attribute sets by attribute id
// ("/MonsterAttribute.json") and which sets apply where
// ("/MonsterAttributeConfig.json"). Loaded once both files are in. Lookups hand
// out the shared records.
class MonsterAttributeVODictionary : public TConfigTable<MonsterAttributeVODictionary> {
public:
    void OnInit() override;
    void InitAttributes(const std::string& path);
    void InitConfigs(const std::string& path);

    const MonsterAttributeVO* GetMonsterAttributeVOByMonsterAttributeID(std::int32_t aid) const;
    // The first config in file order of world `wid`, stage tree `pid` and the stage
    // of layer `sid` counted from the end of the current battle's node tree.
    const MonsterAttributeConfig* GetMonsterAttributeByWidPidSid(std::int32_t wid, std::int32_t pid,
                                                                 std::int32_t sid) const;
    // The same with the tree's number of layers given.
    const MonsterAttributeConfig* GetMonsterAttributeByLayers(std::int32_t wid, std::int32_t pid, std::int32_t sid,
                                                              std::int32_t layers) const;

    std::map<std::int32_t, MonsterAttributeVO> m_MapMonsterAttributeVOs;
    FileOrderMap<MonsterAttributeConfig> m_MapMonsterAttributeConfigs;
    bool isAttributeLoad = false;
    bool isConfigLoad = false;
};

} // namespace KV
