#include "battle/field/BattleField.h"

namespace KV {

BattleField::BattleField(IBattleManager& manager, BattleGrid& grid, SaveAccess save, FieldUnits::Hooks hooks)
    : units(manager, std::move(hooks)),
      waves(manager, grid, std::move(save)),
      presets(manager, units.Born()),
      view(manager, grid, presets, units.GetHooks().kinds) {
    units.GetHooks().spawnCounted = [this](std::int32_t point) { waves.CountSpawn(point); };
}

} // namespace KV
