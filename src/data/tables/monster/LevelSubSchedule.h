#pragma once
#include <cstdint>
#include <vector>

#include "data/tables/monster/MonsterObj.h"

namespace KV {

// One sub-schedule of a wave plan: the monster entries released together; `loop` 1
// sends it back to the end of the plan once used.
struct LevelSubSchedule {
    std::int32_t loop = 0;
    std::vector<MonsterObj> monsters;
};

} // namespace KV
