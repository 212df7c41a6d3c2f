/*
 * Fills a SkillVO from one JSON record; a member that is absent or null keeps its default, and one
 * of the wrong type throws.
 */
#include "data/tables/combat/SkillVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, SkillVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Type", vo.Type);
    Read(j, "Tag", vo.Tag);
    Read(j, "TargetHeight", vo.TargetHeight);
    Read(j, "Value", vo.Value);
    Read(j, "Element", vo.Element);
    Read(j, "ElementValue", vo.ElementValue);
    Read(j, "Condition", vo.Condition);
}

} // namespace KV
