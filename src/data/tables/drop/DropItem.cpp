/*
 * Fills one weighted group entry from JSON; absent or null members stay zero.
 */
#include "data/tables/drop/DropItem.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, DropItem& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "GroupID", vo.GroupID);
    Read(j, "Probability", vo.Probability);
}

} // namespace KV
