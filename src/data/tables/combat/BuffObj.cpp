/*
 * Fills a BuffObj from the two JSON keys that match its field names.
 */
#include "data/tables/combat/BuffObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, BuffObj& obj) {
    json_read::Read(j, "AttributeID", obj.AttributeID);
    json_read::Read(j, "Value", obj.Value);
}

} // namespace KV
