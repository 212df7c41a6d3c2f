#pragma once
#include "battle/field/SaveAccess.h"
#include "battle/field/FieldUnits.h"
#include "battle/field/MapView.h"
#include "battle/field/PresetUnits.h"
#include "battle/field/WaveSchedule.h"

namespace KV {

class BattleGrid;
class IBattleManager;

// The field parts of a normal battle manager, wired to each other: the units on the
// field, the wave schedule, the map's preset units and the map view. The manager
// owns one and delegates its contract's members to the parts.
class BattleField {
public:
    BattleField(IBattleManager& manager, BattleGrid& grid, SaveAccess save, FieldUnits::Hooks hooks = {});

    FieldUnits units;
    WaveSchedule waves;
    PresetUnits presets;
    MapView view;
};

} // namespace KV
