#pragma once
#include <cstdint>
#include <string>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/level/PlayerLevelVO.h"

namespace KV {

// The experience of the player levels ("/PlayerLV.json"); empty until loaded.
class PlayerLevelVODictionary : public TConfigTable<PlayerLevelVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    const PlayerLevelVO* GetPlayerLevelVO(std::int32_t id) const;
    // Level of that record; 0 if none.
    std::int32_t GetPlayerLevel(std::int32_t id) const;
    // LevelUpExp of the first record of that level; -1 if none.
    std::int32_t GetPlayerUpExp(std::int32_t level) const;

    FileOrderMap<PlayerLevelVO> mPlayerLevelDic;
};

} // namespace KV
