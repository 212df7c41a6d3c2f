/*
 * Fills the unit id list from the JSON member UnitPermission.
 */
#include "data/tables/map/UnitUnlockPermission.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, UnitUnlockPermission& vo) {
    using json_read::Read;
    Read(j, "UnitPermission", vo.UnitPermission);
}

} // namespace KV
