/*
 * Instantiates AddShare<7> explicitly, so its code is generated in this unit.
 */
#include "battle/combat/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<7>(Table& table);
