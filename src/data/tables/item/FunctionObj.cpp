/*
 * Fills one effect entry of a magic from its JSON object; MagicVO's Value list reaches it through
 * the json_read list template.
 */
#include "data/tables/item/FunctionObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, FunctionObj& vo) {
    using json_read::Read;
    Read(j, "Camp", vo.Camp);
    Read(j, "BuffID", vo.BuffID);
    Read(j, "Num", vo.Num);
    Read(j, "UnitID", vo.UnitID);
    Read(j, "Bullet", vo.Bullet);
    Read(j, "MagicTag", vo.MagicTag);
    Read(j, "SummonAttributeID", vo.SummonAttributeID);
    // An integer here, while ComponentObj's Value is a float.
    Read(j, "Value", vo.Value);
    Read(j, "EditID", vo.EditID);
}

} // namespace KV
