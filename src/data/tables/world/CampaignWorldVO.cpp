/*
 * Fills a challenge world from JSON, first the WorldVO fields and then its own two.
 */
#include "data/tables/world/CampaignWorldVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, CampaignWorldVO& vo) {
    using json_read::Read;
    // The cast selects the WorldVO overload; without it this function would call itself without
    // end.
    ReadConfig(j, static_cast<WorldVO&>(vo));
    Read(j, "DefaultStage", vo.DefaultStage);
    Read(j, "SoldierMax", vo.SoldierMax);
}

} // namespace KV
