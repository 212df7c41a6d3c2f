/*
 * Fills a magic record, including its nested list of effects, from its JSON object.
 */
#include "data/tables/item/MagicVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MagicVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Name", vo.Name);
    Read(j, "Describe", vo.Describe);
    Read(j, "Icon", vo.Icon);
    Read(j, "Type", vo.Type);
    Read(j, "Kind", vo.Kind);
    Read(j, "Level", vo.Level);
    Read(j, "MagicID", vo.MagicID);
    Read(j, "Mutex", vo.Mutex);
    // An error in an entry is rethrown with the entry's index and the member name Value.
    Read(j, "Value", vo.Value);
}

} // namespace KV
