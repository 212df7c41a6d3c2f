/*
 * Fills one effect entry from its JSON object; the json_read templates find this overload through
 * the entry's namespace when they read a component's Effect list.
 */
#include "data/tables/item/ComponentObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, ComponentObj& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "AttributeID", vo.AttributeID);
    Read(j, "SummonAttributeID", vo.SummonAttributeID);
    Read(j, "SkillID", vo.SkillID);
    // A float, so this takes the float overload of Read.
    Read(j, "Value", vo.Value);
    Read(j, "BuffID", vo.BuffID);
    Read(j, "EditID", vo.EditID);
    Read(j, "MagicID", vo.MagicID);
    Read(j, "MagicLevel", vo.MagicLevel);
}

} // namespace KV
