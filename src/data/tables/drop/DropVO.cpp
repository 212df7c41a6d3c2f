/*
 * Fills a DropVO from one JSON record, its own ID and the shareable DropID being separate keys.
 */
#include "data/tables/drop/DropVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, DropVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "DropID", vo.DropID);
    Read(j, "Unit", vo.Unit);
    Read(j, "DetailID", vo.DetailID);
    Read(j, "Detail", vo.Detail);
}

} // namespace KV
