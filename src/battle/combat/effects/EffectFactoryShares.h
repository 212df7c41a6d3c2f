#pragma once
// Included only by EffectFactoryShare*.cpp: the builder template and the share of the
// kinds each part instantiates.
#include <cstddef>

#include "battle/combat/effects/EffectFactoryBuilders.h"
#include "battle/combat/effects/EffectKinds.h"
#include "core/ecs/Hub.h"

namespace KV::EffectFactoryBuilders {

template <typename Kind>
AEffect* Build(const SetUp& setUp) {
    return &Singleton<Hub<AEffect>>::Dock().Create<Kind>([&setUp](Kind& e) { setUp(e); });
}

inline constexpr EffectType BuiltKinds[] = {
#define BASTION_EFFECT_KIND_ENTRY(name) EffectType::name,
    BASTION_BUILT_EFFECT_TYPES(BASTION_EFFECT_KIND_ENTRY)
#undef BASTION_EFFECT_KIND_ENTRY
};

constexpr int ShareOf(EffectType type) {
    for (std::size_t i = 0; i < std::size(BuiltKinds); ++i)
        if (BuiltKinds[i] == type) return static_cast<int>(i % ShareCount);
    return -1;
}

// Only the kinds of this part are instantiated.
template <int Share, EffectType Type, typename Kind>
void AddIfInShare(Table& table) {
    if constexpr (ShareOf(Type) == Share) table.emplace(Type, &Build<Kind>);
}

template <int Share>
void AddShare(Table& table) {
#define BASTION_EFFECT_BUILDER(name) AddIfInShare<Share, EffectType::name, ::name>(table);
    BASTION_BUILT_EFFECT_TYPES(BASTION_EFFECT_BUILDER)
#undef BASTION_EFFECT_BUILDER
}

} // namespace KV::EffectFactoryBuilders
