#pragma once
#include <functional>
#include <map>

#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/EffectType.h"

namespace KV::EffectFactoryBuilders {

// How the factory makes one kind: a pooled effect through the effect hub, set up
// before its awake.
using SetUp = std::function<void(AEffect&)>;
using Builder = AEffect* (*)(const SetUp&);
using Table = std::map<EffectType, Builder>;

// The builders are spread over ShareCount translation units (EffectFactoryShare*.cpp):
// each kind's pool and event code is a large instantiation, and all of them in one
// unit needed several gigabytes of compiler memory.
inline constexpr int ShareCount = 10;

// Adds the builders of the kinds that fall to `Share`.
template <int Share>
void AddShare(Table& table);

} // namespace KV::EffectFactoryBuilders
