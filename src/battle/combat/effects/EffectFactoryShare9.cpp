/*
 * Instantiates the builders at built-list positions 9, 19, 29 and so on.
 */
#include "battle/combat/effects/EffectFactoryShares.h"

template void KV::EffectFactoryBuilders::AddShare<9>(Table& table);
