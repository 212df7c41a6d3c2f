/*
 * Turns the function groups of a level row into live changes on a unit; groups of other types are
 * passed over here.
 */
#include "progression/levels/FunctionGroups.h"

#include "contracts/ICombatUnit.h"
#include "data/tables/item/ComponentObj.h"

namespace KV {

void FunctionGroups::Grant(const std::vector<BuffGroup>& groups, ICombatUnit& unit) {
    for (const BuffGroup& group : groups) {
        if (group.Type == Attributes) {
            // Values are read as id and amount pairs: 5, 10, 7 changes attribute 5 by 10 and drops
            // the 7.
            for (std::size_t j = 0; j + 1 < group.Values.size(); j += 2) {
                ComponentObj change;
                change.AttributeID = group.Values[j];
                change.Value = static_cast<float>(group.Values[j + 1]);
                unit.ChangeAttribute(change, true);
            }
        } else if (group.Type == Buffs) {
            for (std::int32_t buff : group.Values) unit.AddBuff(buff, nullptr);
        }
    }
}

} // namespace KV
