#pragma once
#include <string>

#include "contracts/IBattleManager.h"

namespace KV {

class FieldUnits;
class Troop;

// Steps of a fight's end that every battle takes alike.
struct FightEnd {
    // "{prefix}-id-id..." of the line-up's military, building and deliver ids, ascending
    // (the hero left out): the line-up text of the analytics events.
    static std::string LineUpText(const char* prefix, const Troop& troop);
    // Every unit of the list that still stands goes to its idle state.
    static void SetIdle(const FieldUnits& units, const IBattleManager::IdList& ids);
};

} // namespace KV
