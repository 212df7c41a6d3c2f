/*
 * Prices a hero's evolution in cards by rebuilding the level-up table from changed records.
 */
#include "HeroCardUnlock.h"

#include <utility>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "progression/levels/LevelStruct.h"

namespace testing_support {

void UnlockHeroByCards(std::int32_t heroId, std::int32_t price) {
    KV::LevelUpVODictionary& table = KV::Singleton<KV::LevelUpVODictionary>::Dock();
    std::vector<KV::LevelUpVO> rows = table.m_MapLevelUpVO.Records();
    // The loop edits a copy; the table has the new price only once its map is replaced below.
    for (KV::LevelUpVO& row : rows)
        if (row.Value == heroId && row.Type == KV::LevelStruct::EvolutionLevel) {
            row.UnLockType = 1;
            row.UnLockValue = price;
        }
    table.m_MapLevelUpVO = KV::FileOrderMap<KV::LevelUpVO>(std::move(rows));
}

} // namespace testing_support
