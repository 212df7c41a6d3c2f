/*
 * Fills a MapDataVO from its JSON object; MapTile, MapUnit and BirthArea are lists of items, while
 * MonsterGroup is a plain list of numbers and the rest are single numbers.
 */
#include "data/tables/map/MapDataVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapDataVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "MapGroup", vo.MapGroup);
    Read(j, "Probability", vo.Probability);
    Read(j, "Theme", vo.Theme);
    Read(j, "GroundGroup", vo.GroundGroup);
    Read(j, "GameTime", vo.GameTime);
    Read(j, "MapTile", vo.MapTile);
    Read(j, "MapUnit", vo.MapUnit);
    Read(j, "BirthArea", vo.BirthArea);
    Read(j, "MonsterGroup", vo.MonsterGroup);
}

} // namespace KV
