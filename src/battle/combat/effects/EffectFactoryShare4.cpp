/*
 * Instantiates the builders at built-list positions 4, 14, 24 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<4>(Table& table);
