#include "battle/manager/controller/BattleControllerNew.h"

namespace KV {

void BattleControllerNew::DropCachedTroop() {}

void BattleControllerNew::DropFieldTroop() {}

void BattleControllerNew::BackToCache() {}

void BattleControllerNew::PutBackFieldTroop() {}

bool BattleControllerNew::TrySellTroop(bool) { return false; }

void BattleControllerNew::MergeOntoFieldTroop(engine::GameObject*, std::deque<engine::GameObject*>, bool) {}

void BattleControllerNew::PlaceCachedTroop(const glm::vec3&, const Cell&, std::deque<engine::GameObject*>) {}

void BattleControllerNew::MoveFieldTroop(const glm::vec3&, const Cell&, const Cell&, std::deque<engine::GameObject*>) {}

std::int32_t BattleControllerNew::TroopSaleValue(std::int32_t) { return 0; }

bool BattleControllerNew::PointerOnSellButton() const { return false; }

} // namespace KV
