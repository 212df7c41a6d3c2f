/*
 * Fills a MapGroundVO from its JSON object; GroundTile is one flat list of numbers, not nested
 * rows.
 */
#include "data/tables/map/MapGroundVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapGroundVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "GroundGroup", vo.GroundGroup);
    Read(j, "Probability", vo.Probability);
    Read(j, "GroundTile", vo.GroundTile);
}

} // namespace KV
