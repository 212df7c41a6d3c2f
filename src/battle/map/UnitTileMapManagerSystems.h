#pragma once
#include "battle/map/UnitTileMapManager.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The framework systems of the cell-effect map: its start when the pool hands it out,
// its per-frame step, and its stop when the pool parks or releases it.
struct UnitTileMapManagerAwakeSystem : ASystem<UnitTileMapManager> {
    UnitTileMapManagerAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(UnitTileMapManager& o, const Action&) override { o.OnAwake(); }
};
struct UnitTileMapManagerUpdateSystem : ASystem<UnitTileMapManager> {
    UnitTileMapManagerUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(UnitTileMapManager& o, const Action&) override { o.OnUpdate(); }
};
struct UnitTileMapManagerDormancySystem : ASystem<UnitTileMapManager> {
    UnitTileMapManagerDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(UnitTileMapManager& o, const Action&) override { o.OnDormancy(); }
};

} // namespace KV
