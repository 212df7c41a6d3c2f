/*
 * Instantiates AddPart<5> explicitly, so its code is generated in this unit.
 */
#include "battle/combat/EffectFactoryParts.h"

template void KV::EffectFactoryBuilders::AddPart<5>(Table& table);
