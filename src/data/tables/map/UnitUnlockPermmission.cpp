/*
 * Fills the unit id list from the JSON member UnitPermmision, a different key from the one
 * UnitUnlockPermission reads.
 */
#include "data/tables/map/UnitUnlockPermmission.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, UnitUnlockPermmission& vo) {
    using json_read::Read;
    Read(j, "UnitPermmision", vo.UnitPermmision);
}

} // namespace KV
