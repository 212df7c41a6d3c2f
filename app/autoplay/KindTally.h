#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "battle/combat/BattleSignals.h"

namespace KV {

class IBattleManager;

// What the world reached, by kind of unit and by what each kind did, counted from the
// battle's own signals while it lives: the player's towers placed, their shots, the
// hits of their shots on enemies, the heals they gave allies that came back as hit
// points, the aura buffs they laid on allies; the cannon's shots; the player's walls
// placed and the hits they took; the monsters' routes that the walls and stones on the
// field made longer (read off the path graph as each fight starts); enemy bases
// destroyed and the player's own bases lost; environment pieces laid on the field;
// deliverers that brought their skill into a fight (a delivery or a buff trigger of
// theirs); hero skills cast, buffs applied and buff triggers fired.
class KindTally {
public:
    KindTally();
    ~KindTally();
    KindTally(const KindTally&) = delete;
    KindTally& operator=(const KindTally&) = delete;

    // A fight starts on that field: the routes its walls and stones lengthen are counted.
    void FightStarted(const IBattleManager& manager);

    int towersBuilt = 0;
    int towerShots = 0;
    int towerHits = 0;
    int towerHeals = 0;
    int auraBuffs = 0;
    int cannonShots = 0;
    int wallsBuilt = 0;
    int wallHits = 0;
    int routesLengthened = 0;
    int enemyBasesDestroyed = 0;
    int ownBasesLost = 0;
    int environmentPieces = 0;
    int heroSkillsCast = 0;
    int buffsApplied = 0;
    int buffTriggersFired = 0;
    int DeliversUsed() const { return static_cast<int>(delivers_.size()); }

    // "N towers built, N tower shots, N tower hits on enemies, N tower heals on allies,
    // N aura buffs on allies, N cannon shots, N walls built, N wall hits, N routes
    // lengthened by walls and stones, N enemy bases destroyed, N own bases lost, N
    // environment pieces placed, N deliver units used, N hero skills cast, N buffs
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
    void Hit(const Unit& unit, const Unit& attacker, std::int32_t hp);
    void Healed(const Unit& unit, const Unit& healer, std::int32_t hp);
    void BuffGiven(const Unit& unit, const Unit& donor, std::int32_t buffId);

    // The deliverers seen at work, by unique id (a deliverer built again is a new one).
    std::set<std::uint64_t> delivers_;
};

} // namespace KV
