/*
 * Reads one offer record from JSON, where CostType, Amount, Price and Preferential are lists whose
 * positions carry the meaning, so their order in the file matters.
 */
#include "data/tables/recharge/RechargeVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, RechargeVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "RechargeID", vo.RechargeID);
    Read(j, "CostType", vo.CostType);
    Read(j, "World", vo.World);
    Read(j, "Type", vo.Type);
    Read(j, "Order", vo.Order);
    Read(j, "Icon", vo.Icon);
    Read(j, "Name", vo.Name);
    Read(j, "Amount", vo.Amount);
    Read(j, "Price", vo.Price);
    Read(j, "Preferential", vo.Preferential);
}

} // namespace KV
