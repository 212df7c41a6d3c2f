/*
 * Builds a fight's body, seeding its random stream from `seed`.
 */
#include "battle/field/BattleBody.h"

namespace KV {

BattleBody::BattleBody(IBattleManager& manager, IBattleModel* run, std::uint64_t seed)
    : manager_(manager), run_(run), random_(seed) {}

} // namespace KV
