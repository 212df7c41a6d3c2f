/*
 * Instantiates the builders at built-list positions 6, 16, 26 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<6>(Table& table);
