#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "battle/combat/BattleSignals.h"

namespace KV {

// What the world reached, by kind of unit and effect, counted from the battle's own
// signals while it lives: the player's towers placed and their shots, the cannon's
// shots, the player's walls placed, camp bases destroyed, environment pieces laid on the field,
// deliverers that brought their skill into a fight (a delivery or a buff trigger of
// theirs), hero skills cast, buffs applied and buff triggers fired.
class KindTally {
public:
    KindTally();
    ~KindTally();
    KindTally(const KindTally&) = delete;
    KindTally& operator=(const KindTally&) = delete;

    int towersBuilt = 0;
    int towerShots = 0;
    int cannonShots = 0;
    int wallsBuilt = 0;
    int campBasesDestroyed = 0;
    int environmentPieces = 0;
    int heroSkillsCast = 0;
    int buffsApplied = 0;
    int buffTriggersFired = 0;
    int DeliversUsed() const { return static_cast<int>(delivers_.size()); }

    // "N towers built, N tower shots, N cannon shots, N walls built, N camp bases
    // destroyed, N environment pieces placed, N deliver units used, N hero skills cast, N buffs
    // applied, N buff triggers fired".
    std::string Line() const;

private:
    using Unit = BattleSignals::Unit;
    void Placed(const Unit& unit);
    void Destroyed(const Unit& unit);
    void Shot(const Unit& unit);
    void Delivered(const Unit& unit);
    void SkillCast(const Unit& unit, std::int32_t skillId);
    void BuffApplied(const Unit& unit, std::int32_t buffId);
    void TriggerFired(const Unit& unit, std::int32_t buffId);

    // The deliverers seen at work, by unique id (a deliverer built again is a new one).
    std::set<std::uint64_t> delivers_;
};

} // namespace KV
