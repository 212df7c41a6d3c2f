/*
 * Loads the player level records and looks them up in two ways: by record ID through Find, or by
 * Level through a scan, as the two numbers need not match.
 */
#include "data/tables/level/PlayerLevelVODictionary.h"

namespace KV {

void PlayerLevelVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/PlayerLV.json");
}

void PlayerLevelVODictionary::Init(const std::string& path) {
    LoadFile<PlayerLevelVO>(path, [this](const auto&) {
        mPlayerLevelDic = FileOrderMap<PlayerLevelVO>(ConfigLoader<PlayerLevelVO>::data().Data);
        SetIsLoad(true);
    });
}

const PlayerLevelVO* PlayerLevelVODictionary::GetPlayerLevelVO(std::int32_t id) const {
    return mPlayerLevelDic.Find(id);
}

std::int32_t PlayerLevelVODictionary::GetPlayerLevel(std::int32_t id) const {
    const PlayerLevelVO* vo = mPlayerLevelDic.Find(id);
    return vo ? vo->Level : 0;
}

std::int32_t PlayerLevelVODictionary::GetPlayerUpExp(std::int32_t level) const {
    for (const PlayerLevelVO& vo : mPlayerLevelDic)
        if (vo.Level == level) return vo.LevelUpExp;
    // Not 0, which a record could hold as its real LevelUpExp.
    return -1;
}

} // namespace KV
