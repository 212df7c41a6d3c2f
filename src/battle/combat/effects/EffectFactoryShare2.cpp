/*
 * Instantiates the builders at built-list positions 2, 12, 22 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<2>(Table& table);
