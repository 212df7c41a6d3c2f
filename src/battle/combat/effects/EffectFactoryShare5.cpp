/*
 * Instantiates the builders at built-list positions 5, 15, 25 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<5>(Table& table);
