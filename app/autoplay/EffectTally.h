#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "battle/combat/BattleSignals.h"

namespace KV {

// What the world's attacks did, counted from the battle's signals as the hit points,
// speeds and cells they moved: damage dealt by the player's troops (by unit id), its
// hero (with its normal attack apart), its towers, magics (skill deliverers) and
// cannon, and by the monsters; slows; element reactions by kind; creatures that went
// into water; path searches over pieces the player dropped.
class EffectTally {
public:
    EffectTally();
    ~EffectTally();
    EffectTally(const EffectTally&) = delete;
    EffectTally& operator=(const EffectTally&) = delete;

    // Hit points taken off by a troop of that unit id.
    std::int32_t TroopDamage(std::int32_t unitId) const;
    std::int32_t TroopDamage() const;
    std::int32_t heroDamage = 0;
    // Of it, the hit points of the skills of the hero's own bullet.
    std::int32_t heroNormalDamage = 0;
    std::int32_t towerDamage = 0;
    std::int32_t magicDamage = 0;
    std::int32_t cannonDamage = 0;
    std::int32_t monsterDamage = 0;
    std::int32_t healed = 0;
    int slows = 0;
    int Reactions(BattleSignals::Reaction reaction) const;
    // Ice pieces melted and fires put out by ice.
    int IceReactions() const;
    int waterEntries = 0;
    int pathSearches = 0;

    // "damage by troops N (1010: N, ...), by the hero N (normal attack N), by towers N,
    // by magics N, by the cannon N, by monsters N; N healed; N slows; element reactions:
    // N areas burnt, N grass pieces caught fire, N ice reactions; N water entries; N
    // path searches from dropped pieces".
    std::string Line() const;

private:
    void Damaged(const BattleSignals::SkillHit& hit);
    void Healed(const BattleSignals::Unit& unit, const BattleSignals::Unit& healer, std::int32_t hp);
    void Slowed(const BattleSignals::Unit& unit, std::int32_t buffId);
    void Reacted(const BattleSignals::Unit& unit, std::int32_t reaction);
    void Water(const BattleSignals::Unit& unit, std::int32_t in);
    void Searched(std::int32_t tileType, bool wayLeft);

    std::map<std::int32_t, std::int32_t> troopDamage_;
    std::map<std::int32_t, int> reactions_;
};

} // namespace KV
