/*
 * Instantiates the builders at built-list positions 0, 10, 20 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<0>(Table& table);
