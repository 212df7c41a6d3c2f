#pragma once
#include <cstdint>

namespace KV {

// The two kinds of battle run; also the tag of a run's records.
enum class BattleType : std::int32_t {
    NormalBattle = 1,
    ChallengeBattle = 2,
};

} // namespace KV
