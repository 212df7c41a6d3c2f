/*
 * Extends the common stats with a wall's hit points and a level bonus. The bonus is found once, at
 * construction, and kept, while each refresh runs the base pass and then overwrites only the hit
 * points.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/attributes/CampAttributeCurVO.h"

#include <utility>

#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "data/tables/level/LevelVODictionary.h"

namespace KV {

// wallVO is copied, not moved, because its ID is read in the same call and the order in which
// arguments are evaluated is not fixed.
CampAttributeCurVO::CampAttributeCurVO(UnitVO campVO, UnitVO wallVO, AttributeChangeVO& changeAttr)
    : CampAttributeCurVO(std::move(campVO), wallVO, changeAttr, WallLevelHp(wallVO.ID)) {}

CampAttributeCurVO::CampAttributeCurVO(UnitVO campVO, UnitVO wallVO, AttributeChangeVO& changeAttr, std::int32_t addHp)
    : wallVO_(std::move(wallVO)), addHp_(addHp) {
    vo_ = std::move(campVO);
    changeAttr_ = &changeAttr;
    RefreshValue();
}

std::int32_t CampAttributeCurVO::WallLevelHp(std::int32_t wallId) {
    std::int32_t level = 0;
    // The last matching entry wins; with no match the level stays 0.
    for (const LevelEntryInfo& entry : Services::Get<IProgressionTables>().GetLevelUpList(0))
        if (entry.UnitId == wallId) level = entry.Level;
    std::int32_t next = 0;
    return Singleton<LevelVODictionary>::Dock().GetUnitAddAttrValueWithLevel(1, level, wallId, next);
}

void CampAttributeCurVO::RefreshValue() {
    if (!changeAttr_) return;
    AttributeCurVO::RefreshValue();
    const AttributeChangeVO& c = *changeAttr_;
    // No level, base or flat-after-percent terms and no rounding: the flat hit
    // points sit inside the product and the result is truncated.
    const float sum = static_cast<float>(vo_.HP + addHp_ + wallVO_.HP + c.HP());
    // Example: 1000 + 100 + 300 + 100 = 1500, and HPP 50 makes it 2250.
    hp = static_cast<std::int32_t>((1.f + c.HPP() / 100.f) * sum * (1.f + vo_.HPStrengthen / 100.f));
}

} // namespace KV
