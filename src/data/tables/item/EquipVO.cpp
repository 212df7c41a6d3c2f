/*
 * Fills an equipment record from its JSON object, where Name and Describe are read as integers,
 * not text, and ID comes from the base struct.
 */
#include "data/tables/item/EquipVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, EquipVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "EquipID", vo.EquipID);
    Read(j, "Quality", vo.Quality);
    Read(j, "EquipType", vo.EquipType);
    Read(j, "EquipPoint", vo.EquipPoint);
    Read(j, "LevelGroup", vo.LevelGroup);
    Read(j, "Name", vo.Name);
    Read(j, "Describe", vo.Describe);
    Read(j, "Icon", vo.Icon);
}

} // namespace KV
