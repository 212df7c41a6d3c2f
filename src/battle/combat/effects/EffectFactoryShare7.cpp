/*
 * Instantiates the builders at built-list positions 7, 17, 27 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<7>(Table& table);
