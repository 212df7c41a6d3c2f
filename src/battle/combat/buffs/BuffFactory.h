#pragma once
#include <deque>
#include <memory>

#include "battle/combat/buffs/ABuff.h"
#include "battle/combat/buffs/BuffTrigger.h"

namespace KV {

// Builds buffs by record type in the buff hub and keeps a few parked triggers.
class BuffFactory {
public:
    // None, with a log line, for a type the factory does not build.
    static ABuff* BuildBuff(const BuffVO& vo, ICombatUnit* target, ICombatUnit* atker);
    static void Recycle(ABuff* aBuff);
    static std::unique_ptr<BuffTrigger> BuildBuffTrigger();
    // Parks the trigger while 4 or fewer are parked; drops it otherwise.
    static void Recycle(std::unique_ptr<BuffTrigger> trigger);
    // Drops the hub's parked buffs and the parked triggers.
    static void ReleaseCache();
    // Hands back every buff and drops the parked triggers.
    static void Release();
    static std::size_t ParkedTriggerCount();

private:
    static std::unique_ptr<std::deque<std::unique_ptr<BuffTrigger>>>& pool();
};

} // namespace KV
