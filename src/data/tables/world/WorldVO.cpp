/*
 * Reads a world from JSON and works out its starting stars. CampaignWorldVO reads its inherited
 * fields through this same ReadConfig, so a key added here reaches challenge worlds too.
 */
#include "data/tables/world/WorldVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, WorldVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Name", vo.Name);
    Read(j, "Coin", vo.Coin);
    Read(j, "Icon", vo.Icon);
    Read(j, "MaxLevel", vo.MaxLevel);
    Read(j, "MaxHeroLv", vo.MaxHeroLv);
    Read(j, "Music", vo.Music);
    Read(j, "Exp", vo.Exp);
    Read(j, "ClearExp", vo.ClearExp);
    Read(j, "UnitCombineDropID", vo.UnitCombineDropID);
    Read(j, "MilitaryPermission", vo.MilitaryPermission);
    Read(j, "InitStar", vo.InitStar);
    Read(j, "HPLevel", vo.HPLevel);
    Read(j, "Magics", vo.Magics);
    Read(j, "Comps", vo.Comps);
    Read(j, "Coin2", vo.Coin2);
}

std::optional<std::int32_t> WorldVO::StartStars() const {
    // Both the fixed amount and the percent are needed; a shorter list gives no value rather than
    // 0.
    if (InitStar.size() < 2) return std::nullopt;
    // With MilitaryPermission 7 and InitStar {10, 50}, extra is 350 / 100 = 3.5; the cast below
    // cuts it to 3, which gives 13 stars.
    const float extra = static_cast<float>(MilitaryPermission * InitStar[1]) / 100.f;
    return InitStar[0] + static_cast<std::int32_t>(extra);
}

} // namespace KV
