/*
 * Instantiates AddShare<6> explicitly, so its code is generated in this unit.
 */
#include "battle/combat/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<6>(Table& table);
