#pragma once
#include "battle/map/UnitTileMapManager.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The framework systems of the cell-effect map: its start when the pool hands it out,
// and its per-frame step.
struct UnitTileMapManagerAwakeSystem : ASystem<UnitTileMapManager> {
    UnitTileMapManagerAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(UnitTileMapManager& o, const Action&) override { o.OnAwake(); }
};
struct UnitTileMapManagerUpdateSystem : ASystem<UnitTileMapManager> {
    UnitTileMapManagerUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(UnitTileMapManager& o, const Action&) override { o.OnUpdate(); }
};

} // namespace KV
