#pragma once
#include <cstdint>

#include "contracts/Combater.h"
#include "contracts/ICombatUnit.h"
#include "contracts/UnitType.h"
#include "core/collections/MulticastDelegate.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// What the running battle reaches, told as it happens to whoever listens (the
// automatic player's tally, tests): units placed on the field and destroyed, shots,
// the hit points hits took and heals gave back, hero skills, deliveries, buffs (and who
// gave them) and buff triggers. The battle's combat links hold
// them (CombatBattle::Signals), so that listening makes no object of its own and
// changes nothing of how the game plays; the battle never reads them back.
class BattleSignals {
public:
    // The unit a signal is about, as it was at that moment.
    struct Unit {
        std::uint64_t uniqueId = 0;
        std::int32_t unitId = 0;
        UnitType type = UnitType::None;
        Combater side = Combater::None;
    };
    // What one skill's hit did: the hit points it took off the target.
    struct SkillHit {
        Unit attacker;  // none (type None) when the shooter had left the field
        Unit target;
        std::int32_t skillId = 0;
        std::int32_t amount = 0;
    };
    // What an element of a skill did on the field.
    enum class Reaction : std::int32_t {
        AreaBurns = 0,     // a fire element set the free cells of its area burning
        GrassCaught = 1,   // a grass piece caught lasting fire
        IceMelted = 2,     // an ice piece lost hit points to a hit
        FirePutOut = 3,    // an ice element put out a grass piece's fire
    };
    using UnitEvent = MulticastDelegate<const Unit&>;
    using SkillHitEvent = MulticastDelegate<const SkillHit&>;
    // With the id of the skill, buff or buff record the signal is about.
    using UnitIdEvent = MulticastDelegate<const Unit&, std::int32_t>;
    // About a unit and the unit that acted on it (an empty Unit, type None, when that
    // one is not known or no longer on the field), with an amount.
    using UnitPairEvent = MulticastDelegate<const Unit&, const Unit&, std::int32_t>;

    // A placement the player paid for stood a unit on the field; the map laid an
    // environment piece on its cell.
    UnitEvent UnitPlaced;
    // A building, camp base or wall was destroyed in the fight.
    UnitEvent UnitDestroyed;
    // A unit shot a bullet.
    UnitEvent Shot;
    // A deliverer started to deliver its skill.
    UnitEvent Delivered;
    // A hero started to deliver its special skill (skill id).
    UnitIdEvent HeroSkillCast;
    // A buff took hold on a unit, new, stacked or refreshed (buff id).
    UnitIdEvent BuffApplied;
    // A buff trigger of a unit fired (the id of the buff that registered it).
    UnitIdEvent BuffTriggerFired;
    // A skill took hit points off a unit: who shot it, which skill, how many.
    SkillHitEvent Damaged;
    // A buff left a unit slower than it was (buff id).
    UnitIdEvent Slowed;
    // An element of a skill of the unit (the attacker) acted on the field (a Reaction).
    UnitIdEvent ElementReacted;
    // A creature stepped into water (1) or was taken out of it (0).
    UnitIdEvent WaterEffect;
    // A hit took hit points from a unit: the unit, its attacker, the hit points taken.
    UnitPairEvent Hit;
    // A heal gave hit points back to a unit: the unit, its healer, the hit points that
    // came back (a heal of a unit at full health gives none and is not told).
    UnitPairEvent Healed;
    // A buff a unit gave took hold on a unit, new, stacked or refreshed: the unit, the
    // giver, the buff id (told after BuffApplied, only when the giver is known).
    UnitPairEvent BuffGiven;

    static Unit Of(const ICombatUnit& unit) {
        return Unit{unit.UniqueID(), unit.VO().ID, unit.UType(), unit.CombatIdentify()};
    }

    // Raises the event on the combat links' signals when they exist; nothing otherwise.
    template <typename Event, typename... Args>
    static void Raise(Event BattleSignals::*event, const Args&... args) {
        if (BattleSignals* signals = Current()) (signals->*event).Invoke(args...);
    }
    // The combat links' signals, or none before the links exist.
    static BattleSignals* Current();
};

} // namespace KV
