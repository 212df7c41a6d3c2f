/*
 * Fills a condition record from its JSON object; a member of the wrong kind throws FieldError out
 * of ReadConfig.
 */
#include "data/tables/item/ConditionVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, ConditionVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Type", vo.Type);
    Read(j, "Value1", vo.Value1);
    Read(j, "Value2", vo.Value2);
    Read(j, "Matching", vo.Matching);
    Read(j, "Target", vo.Target);
}

} // namespace KV
