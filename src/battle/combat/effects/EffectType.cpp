/*
 * Pairs each kind with its name as text, using the same macro list as the enum so the two can't
 * drift apart; None is written by hand because the list leaves it out.
 */
#include "battle/combat/effects/EffectType.h"

namespace KV {

const std::vector<std::pair<EffectType, const char*>>& EnumNames<EffectType>::Values() {
    static const std::vector<std::pair<EffectType, const char*>> values = {
        {EffectType::None, "None"},
#define BASTION_EFFECT_TYPE_NAME(name, value) {EffectType::name, #name},
        BASTION_EFFECT_TYPES(BASTION_EFFECT_TYPE_NAME)
#undef BASTION_EFFECT_TYPE_NAME
    };
    return values;
}

} // namespace KV
