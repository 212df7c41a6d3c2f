/*
 * Instantiates AddPart<6> explicitly, so its code is generated in this unit.
 */
#include "battle/combat/EffectFactoryParts.h"

template void KV::EffectFactoryBuilders::AddPart<6>(Table& table);
