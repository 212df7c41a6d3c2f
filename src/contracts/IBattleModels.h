#pragma once
#include <memory>

#include "contracts/BattleType.h"

namespace KV {

class IBattleModel;

// What the player model asks of the battle subsystem: the battle model of a battle
// type, and the reset of the battle's map when a battle world starts or ends.
class IBattleModels {
public:
    virtual ~IBattleModels() = default;
    // The battle model of the type (asked once per type and process), or none when
    // this build has no battle of that type.
    virtual std::unique_ptr<IBattleModel> MakeBattle(BattleType type) = 0;
    // Releases the battle's map for a new or ended battle world.
    virtual void ResetBattleMap() = 0;
};

} // namespace KV
