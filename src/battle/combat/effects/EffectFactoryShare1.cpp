/*
 * Instantiates the builders at built-list positions 1, 11, 21 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<1>(Table& table);
