#include "battle/manager/BattleModels.h"

#include "battle/manager/NormalBattle.h"

namespace KV {

std::unique_ptr<IBattleModel> BattleModels::MakeBattle(BattleType type) {
    if (type == BattleType::NormalBattle) return std::make_unique<NormalBattle>();
    return nullptr;
}

// The game has always kept the battle map here: the map view releases the loaded map
// once it has applied it, and the stored table "BattleMap" stays across battle worlds
// (MapData::Reset would drop it at every new and ended world).
void BattleModels::ResetBattleMap() {}

} // namespace KV
