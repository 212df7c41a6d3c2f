/*
 * Fills an EffectVO from one JSON record; ID and EffectID are read apart, and the table is later
 * keyed by EffectID, not ID.
 */
#include "data/tables/effect/EffectVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, EffectVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "EffectID", vo.EffectID);
    Read(j, "Life", vo.Life);
    Read(j, "TimePoint", vo.TimePoint);
    Read(j, "StartPos", vo.StartPos);
    Read(j, "OffsetY", vo.OffsetY);
    Read(j, "Plug", vo.Plug);
}

} // namespace KV
