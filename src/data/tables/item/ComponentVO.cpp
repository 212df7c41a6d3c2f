/*
 * Fills a component record from its JSON object, member by member, with absent members keeping
 * their start values.
 */
#include "data/tables/item/ComponentVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, ComponentVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Name", vo.Name);
    Read(j, "IdentifyType", vo.IdentifyType);
    Read(j, "Type", vo.Type);
    Read(j, "Quality", vo.Quality);
    Read(j, "Unique", vo.Unique);
    Read(j, "Describe", vo.Describe);
    Read(j, "Icon", vo.Icon);
    Read(j, "MaxCount", vo.MaxCount);
    // The list template calls ReadConfig for each entry and assigns only the finished list.
    Read(j, "Effect", vo.Effect);
    Read(j, "StarPrice", vo.StarPrice);
}

} // namespace KV
