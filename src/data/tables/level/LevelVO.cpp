/*
 * Fills a LevelVO from its JSON object. Value is read as the file's running totals;
 * LevelVODictionary turns them into steps afterwards, so a freshly read row is not yet in its
 * final form.
 */
#include "data/tables/level/LevelVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, LevelVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "LevelGroup", vo.LevelGroup);
    Read(j, "Level", vo.Level);
    Read(j, "CardType", vo.CardType);
    Read(j, "Card", vo.Card);
    Read(j, "Coin", vo.Coin);
    Read(j, "StarLv", vo.StarLv);
    Read(j, "AttributeID", vo.AttributeID);
    Read(j, "Value", vo.Value);
    Read(j, "Function", vo.Function);
    Read(j, "DecomposeTypes", vo.DecomposeTypes);
    Read(j, "DecomposeValues", vo.DecomposeValues);
}

} // namespace KV
