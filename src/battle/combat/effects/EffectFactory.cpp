/*
 * Turns an effect kind into a live pooled effect and hands effects back to the hub. Both
 * BuildEffect overloads go through Create, which finds the kind's builder in a table and passes it
 * a set-up callback. The hub owns the effects, so callers hold plain pointers or an EffectRef and
 * never delete them.
 */
#include "battle/combat/effects/EffectFactory.h"

#include <utility>

#include "battle/combat/effects/EffectGOPrefDictionary.h"
#include "battle/combat/effects/EffectFactoryBuilders.h"
#include "core/ecs/Hub.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

using namespace EffectFactoryBuilders;

// The fold calls AddShare<0> to AddShare<9> in turn, one for each share unit.
template <int... Shares>
void AddShares(Table& table, std::integer_sequence<int, Shares...>) {
    (AddShare<Shares>(table), ...);
}

// The table is filled on first use and never changes afterwards.
const Table& Builders() {
    static const Table builders = [] {
        Table table;
        AddShares(table, std::make_integer_sequence<int, ShareCount>{});
        return table;
    }();
    return builders;
}

AEffect* Create(EffectType eType, const SetUp& setUp) {
    auto it = Builders().find(eType);
    if (it == Builders().end()) return nullptr;
    const engine::GameObject* prefab = nullptr;
    // The template is checked before the builder runs, so a kind without one takes nothing from
    // the pool.
    if (!Singleton<EffectGOPrefDictionary>::Dock().GetPrefabTyType(eType, prefab)) {
        engine::log::Error("[Effect] no template for effect {}; nothing is shown",
                           EnumHelper<EffectType>::ToString(eType).value_or("?"));
        return nullptr;
    }
    return it->second(setUp);
}

} // namespace

bool EffectFactory::IsBuilt(EffectType eType) { return Builders().count(eType) != 0; }

AEffect* EffectFactory::BuildEffect(EffectType eType, const glm::vec3& pos, float lifeTime) {
    return Create(eType, [&](AEffect& e) {
        e.SetLifeTime(lifeTime);
        if (engine::Transform* t = e.TF()) t->SetPosition(pos);
    });
}

AEffect* EffectFactory::BuildEffect(const EffectVO& vo, const glm::vec3& pos) {
    // The record's number is cast unchecked; one that matches no builder comes back from Create as
    // null.
    return Create(static_cast<EffectType>(vo.EffectID), [&](AEffect& e) {
        e.Init(vo);
        if (engine::Transform* t = e.TF()) t->SetPosition(pos);
    });
}

void EffectFactory::Recycle(AEffect* aEffect) {
    if (!aEffect) return;
    // typeid of the dereferenced pointer gives the effect's actual class, not AEffect.
    Singleton<Hub<AEffect>>::Dock().Recycle(aEffect->InstanceID(), typeid(*aEffect));
}

void EffectFactory::Recycle(const EffectRef& effect) { Recycle(effect.Get()); }

void EffectFactory::Release() { Singleton<Hub<AEffect>>::Dock().ReleaseAll(); }

void EffectFactory::ReleaseCache() { Singleton<Hub<AEffect>>::Dock().ReleaseCache(); }

} // namespace KV
