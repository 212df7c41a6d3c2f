#pragma once
#include <cstdint>

#include "battle/combat/attributes/AttributeCurVO.h"

namespace KV {

// The cannon's current stats: its maximum hit points also count its wall and the
// wall's level bonus.
class CampAttributeCurVO : public AttributeCurVO {
public:
    // Looks the wall's level bonus up in the level system and the level table.
    CampAttributeCurVO(UnitVO campVO, UnitVO wallVO, AttributeChangeVO& changeAttr);
    // With the wall's level bonus already known.
    CampAttributeCurVO(UnitVO campVO, UnitVO wallVO, AttributeChangeVO& changeAttr, std::int32_t addHp);

    void RefreshValue() override;

    const UnitVO& WallVO() const { return wallVO_; }
    std::int32_t AddHp() const { return addHp_; }

    // The hit points the wall's stored level adds (0 without a level).
    static std::int32_t WallLevelHp(std::int32_t wallId);

private:
    UnitVO wallVO_;
    std::int32_t addHp_ = 0;
};

} // namespace KV
