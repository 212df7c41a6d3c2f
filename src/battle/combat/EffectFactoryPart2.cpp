/*
 * Instantiates AddPart<2> explicitly, so its code is generated in this unit.
 */
#include "battle/combat/EffectFactoryParts.h"

template void KV::EffectFactoryBuilders::AddPart<2>(Table& table);
