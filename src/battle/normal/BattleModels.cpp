#include "battle/normal/BattleModels.h"

#include <utility>

#include "battle/normal/NormalBattle.h"

namespace KV {

void BattleModels::Add(BattleType type, Maker maker) {
    if (type != BattleType::NormalBattle) makers_[type] = std::move(maker);
}

std::unique_ptr<IBattleModel> BattleModels::MakeBattle(BattleType type) {
    std::unique_ptr<IBattleModel> model;
    if (type == BattleType::NormalBattle) {
        model = std::make_unique<NormalBattle>();
    } else if (auto it = makers_.find(type); it != makers_.end() && it->second) {
        model = it->second();
    }
    if (model) model->SetRunSeed(runSeed_);
    return model;
}

// The game has always kept the battle map here: the map view releases the loaded map
// once it has applied it, and the stored table "BattleMap" stays across battle worlds
// (MapData::Reset would drop it at every new and ended world).
void BattleModels::ResetBattleMap() {}

} // namespace KV
