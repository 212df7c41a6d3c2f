/*
 * Remembers an effect by pointer, instance id and unique id, and looks it up in the hub again at
 * each Get().
 */
#include "battle/combat/effects/EffectRef.h"

#include "battle/combat/effects/AEffect.h"
#include "core/ecs/Hub.h"

namespace KV {

EffectRef::EffectRef(AEffect* effect)
    : effect_(effect), instanceId_(effect ? effect->InstanceID() : 0), uniqueId_(effect ? effect->UniqueID() : 0) {}

AEffect* EffectRef::Get() const {
    if (instanceId_ == 0 || !SingletonHub::HasInstance()) return nullptr;
    auto* hub = SingletonHub::Instance().Find<Hub<AEffect>>();
    AEffect* live = nullptr;
    // effect_ is only compared, never dereferenced, since its object may be gone.
    if (!hub || !hub->Find(instanceId_, live) || live != effect_) return nullptr;
    return live->UniqueID() == uniqueId_ ? live : nullptr;
}

} // namespace KV
