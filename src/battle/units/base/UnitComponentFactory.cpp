/*
 * Takes components from the shared Hub<AUnitComponent> and gives them back to it. The record's
 * IdentifyType decides the class, and the record fills the component through Init. Callers hold
 * plain pointers and return them through Recycle instead of deleting them.
 */
#include "battle/units/base/UnitComponentFactory.h"

#include <typeinfo>

#include "battle/units/base/AUnitComponent.h"
#include "core/ecs/Hub.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

AUnitComponent* UnitComponentFactory::BuildCannonComponent(const ComponentVO& vo) {
    Hub<AUnitComponent>& hub = Singleton<Hub<AUnitComponent>>::Dock();
    if (vo.IdentifyType == 1) return &hub.Create<PlugProp>([&](PlugProp& c) { c.Init(vo); });
    if (vo.IdentifyType == 0) return &hub.Create<NormalProp>([&](NormalProp& c) { c.Init(vo); });
    engine::log::Warning("Component {} has an unknown kind {}", vo.ID, vo.IdentifyType);
    return nullptr;
}

AUnitComponent* UnitComponentFactory::BuildCannonComponent(std::int32_t id) {
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(id);
    // Null can mean that the id has no record or that its record has an unknown kind.
    return vo ? BuildCannonComponent(*vo) : nullptr;
}

void UnitComponentFactory::Recycle(AUnitComponent* component) {
    if (!component) return;
    // typeid on the object gives its actual class, such as PlugProp, rather than AUnitComponent,
    // so the hub is told which kind it gets back.
    Singleton<Hub<AUnitComponent>>::Dock().Recycle(component->InstanceID(), typeid(*component));
}

void UnitComponentFactory::Release() { Singleton<Hub<AUnitComponent>>::Dock().ReleaseAll(); }

} // namespace KV
