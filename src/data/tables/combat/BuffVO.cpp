/*
 * Fills a BuffVO from one JSON record.
 */
#include "data/tables/combat/BuffVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, BuffVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Type", vo.Type);
    Read(j, "CoexistNum", vo.CoexistNum);
    Read(j, "Tag", vo.Tag);
    Read(j, "MaxStack", vo.MaxStack);
    // Value is a BuffObj, an attribute ID with an amount, and not a plain number.
    Read(j, "Value", vo.Value);
    Read(j, "Time", vo.Time);
    Read(j, "Trigger", vo.Trigger);
    Read(j, "Effect", vo.Effect);
}

} // namespace KV
