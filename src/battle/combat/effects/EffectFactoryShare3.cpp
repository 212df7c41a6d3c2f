/*
 * Instantiates the builders at built-list positions 3, 13, 23 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<3>(Table& table);
