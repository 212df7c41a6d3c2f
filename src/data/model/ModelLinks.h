#pragma once
#include <functional>
#include <memory>

#include "contracts/BattleType.h"
#include "core/hub/ASingleton.h"

namespace engine {
class Camera;
}

namespace KV {

class IBattleModel;
class IUnit;
class IUnitComponent;
struct ComponentVO;
struct UnitVO;

// The services above the player model that it calls: the battle models, the map
// service and the unit and component factories. Their owners fill these in at start;
// a link left empty is skipped (no battle model, nothing built, nothing reset).
class ModelLinks : public TSingleton<ModelLinks> {
public:
    // Makes the battle model of a battle type (once per type and process).
    std::function<std::unique_ptr<IBattleModel>(BattleType)> MakeBattle;
    // MapData.Reset: releases the linked battle map and drops its table.
    std::function<void()> ResetMapData;
    // The UI root's UI camera (the root is made on the first call), or none.
    std::function<engine::Camera*()> UICamera;
    // UnitFactory.BuildUnit(vo): a pooled unit of the record's kind, or none.
    std::function<IUnit*(const UnitVO&)> BuildUnit;
    // UnitFactory.Recycle.
    std::function<void(IUnit*)> RecycleUnit;
    // UnitComponentFactory.BuildCannonComponent(vo): a pooled component, or none.
    std::function<IUnitComponent*(const ComponentVO&)> BuildComponent;
    // UnitComponentFactory.Recycle.
    std::function<void(IUnitComponent*)> RecycleComponent;

    // The links when their owners have set any (none otherwise; looking does not
    // register the service).
    static ModelLinks* Find();
};

} // namespace KV
