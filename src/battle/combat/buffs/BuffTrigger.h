#pragma once
#include <cstdint>

#include "data/tables/combat/BuffTriggerVO.h"

namespace KV {

class ABuff;

// One trigger a buff registered on its holder: fires a bullet on an occasion.
class BuffTrigger {
public:
    // CD until the fight starts and sets it to the record's FirstTime.
    static constexpr std::int64_t ParkedCD = 100000000;

    BuffTrigger& Set(ABuff* owner, const BuffTriggerVO& btvo, std::int32_t buffId);
    void Clear();

    std::int32_t BuffId = 0;
    std::int64_t CD = ParkedCD;
    // Firings left; -1 for unlimited.
    std::int32_t RemainExecuteTimes = -1;
    std::int32_t ActivateOccasion = 0;
    BuffTriggerVO VO;
    ABuff* Owner = nullptr;
};

} // namespace KV
