/*
 * Fills a BuffGroup, the element type of LevelVO's Function list, from the JSON object of one
 * granted function.
 */
#include "data/tables/level/BuffGroup.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, BuffGroup& vo) {
    using json_read::Read;
    Read(j, "Type", vo.Type);
    Read(j, "Values", vo.Values);
    Read(j, "Name", vo.Name);
    Read(j, "Describe", vo.Describe);
    Read(j, "Extra", vo.Extra);
}

} // namespace KV
