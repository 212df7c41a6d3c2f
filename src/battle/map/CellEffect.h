#pragma once
#include <functional>

#include "battle/map/MapCellEffectType.h"

namespace KV {

class IMapEffectUnit;
class MapCellBasket;
struct MapUnitSnapshot;

// What one cell effect does: the condition (tested by the worker on the unit's copy),
// the action while the unit is in the effect and the action while it is not (both run
// on the main thread with the unit itself; the second gets no basket).
struct CellEffect {
    using Condition = std::function<bool(const MapUnitSnapshot&, const MapCellBasket&)>;
    using Action = std::function<void(IMapEffectUnit&, const MapCellBasket*)>;

    MapCellEffectType EffectType = MapCellEffectType::Normal;
    Condition ExecuteCondition;
    Action ExecuteEffectAction;
    Action UnEffectExecuteAction;

    // The relation bit of a unit of side `unitIdentity` to an effect owned by `owner`:
    // 2 same side, 1 enemy against player, 4 any other pairing.
    static std::int32_t RelationBit(std::int32_t owner, std::int32_t unitIdentity);
};

// The effect table, one entry per effect type in the order of the enumeration; built
// on first use and kept for the process.
const CellEffect& AllCellEffects(MapCellEffectType type);

} // namespace KV
