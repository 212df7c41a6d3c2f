/*
 * Instantiates the builders at built-list positions 8, 18, 28 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<8>(Table& table);
