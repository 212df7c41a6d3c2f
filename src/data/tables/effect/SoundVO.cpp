/*
 * Fills a SoundVO from one JSON record; FileName must be text when present.
 */
#include "data/tables/effect/SoundVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, SoundVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "FileName", vo.FileName);
    Read(j, "TimePoint", vo.TimePoint);
}

} // namespace KV
