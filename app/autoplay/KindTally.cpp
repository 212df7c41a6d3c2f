/*
 * Keeps running totals of what units did, fed by the battle's signals rather than by polling. The
 * constructor subscribes one handler to each signal and the destructor takes them off again; in
 * between, the handlers filter by unit type and side and raise the public counters. Routes are the
 * exception: they are read from the field when FightStarted is called. Nothing here resets a
 * counter, so the totals span all fights of the object's life, and Line prints them.
 */
#include "app/autoplay/KindTally.h"

#include <fmt/format.h>

#include "app/autoplay/RouteProbe.h"
#include "battle/combat/CombatBattle.h"
#include "core/hub/SingletonHub.h"

namespace KV {

namespace {
using Listener = BattleSignals::UnitEvent::Listener;
using IdListener = BattleSignals::UnitIdEvent::Listener;
using PairListener = BattleSignals::UnitPairEvent::Listener;

// A unit of the player's side acting on another unit of that side, not on itself.
bool OnAnAlly(const BattleSignals::Unit& unit, const BattleSignals::Unit& by) {
    // The first argument is the unit acted on, the second the one acting. Comparing unique ids
    // leaves out a tower that heals or buffs itself.
    return by.side == Combater::Player && unit.side == Combater::Player && unit.uniqueId != by.uniqueId;
}
} // namespace

KindTally::KindTally() {
    // The combat links are made when the first battle starts anyway: made earlier
    // here, they take no more ids than they would.
    BattleSignals& signals = Singleton<CombatBattle>::Dock().Signals;
    signals.UnitPlaced.Add(Listener(this, &KindTally::Placed));
    signals.UnitDestroyed.Add(Listener(this, &KindTally::Destroyed));
    signals.Shot.Add(Listener(this, &KindTally::Shot));
    signals.Delivered.Add(Listener(this, &KindTally::Delivered));
    signals.HeroSkillCast.Add(IdListener(this, &KindTally::SkillCast));
    signals.BuffApplied.Add(IdListener(this, &KindTally::BuffApplied));
    signals.BuffTriggerFired.Add(IdListener(this, &KindTally::TriggerFired));
    signals.Hit.Add(PairListener(this, &KindTally::Hit));
    signals.Healed.Add(PairListener(this, &KindTally::Healed));
    signals.BuffGiven.Add(PairListener(this, &KindTally::BuffGiven));
}

// The listeners hold a pointer to this object, so they must go before it does. A listener added in
// the constructor needs its matching Remove here, with the same signal and method.
KindTally::~KindTally() {
    BattleSignals* signals = BattleSignals::Current();
    // With no signals left there is nothing to unsubscribe from.
    if (!signals) return;
    signals->UnitPlaced.Remove(Listener(this, &KindTally::Placed));
    signals->UnitDestroyed.Remove(Listener(this, &KindTally::Destroyed));
    signals->Shot.Remove(Listener(this, &KindTally::Shot));
    signals->Delivered.Remove(Listener(this, &KindTally::Delivered));
    signals->HeroSkillCast.Remove(IdListener(this, &KindTally::SkillCast));
    signals->BuffApplied.Remove(IdListener(this, &KindTally::BuffApplied));
    signals->BuffTriggerFired.Remove(IdListener(this, &KindTally::TriggerFired));
    signals->Hit.Remove(PairListener(this, &KindTally::Hit));
    signals->Healed.Remove(PairListener(this, &KindTally::Healed));
    signals->BuffGiven.Remove(PairListener(this, &KindTally::BuffGiven));
}

void KindTally::FightStarted(const IBattleManager& manager) {
    // Added up per fight: 2 longer routes in one fight and 3 in the next give 5, even if the same
    // walls cause them. No probe for the field adds nothing.
    if (std::optional<RouteProbe> routes = RouteProbe::Of(manager)) routesLengthened += routes->Lengthened();
}

void KindTally::Placed(const Unit& unit) {
    // Counted ahead of the side check, so environment pieces count whichever side they carry;
    // towers and walls below count for the player only.
    if (unit.type == UnitType::EvaPlus) ++environmentPieces;
    if (unit.side != Combater::Player) return;
    if (unit.type == UnitType::Tower) ++towersBuilt;
    if (unit.type == UnitType::Wall) ++wallsBuilt;
}

void KindTally::Destroyed(const Unit& unit) {
    // Only camps count as bases, and one of any side but the player's goes to the enemy total.
    if (unit.type != UnitType::Camp) return;
    if (unit.side == Combater::Player)
        ++ownBasesLost;
    else
        ++enemyBasesDestroyed;
}

void KindTally::Shot(const Unit& unit) {
    if (unit.type == UnitType::Tower) ++towerShots;
    if (unit.type == UnitType::Camp && unit.side == Combater::Player) ++cannonShots;
}

// A set of ids, so a deliverer that delivers three times is still one deliverer used.
void KindTally::Delivered(const Unit& unit) { delivers_.insert(unit.uniqueId); }

void KindTally::SkillCast(const Unit&, std::int32_t) { ++heroSkillsCast; }

void KindTally::BuffApplied(const Unit&, std::int32_t) { ++buffsApplied; }

void KindTally::TriggerFired(const Unit& unit, std::int32_t) {
    ++buffTriggersFired;
    // Shares the set with Delivered: a unit that both delivers and fires a trigger counts once,
    // while buffTriggersFired rises with each trigger.
    if (unit.type == UnitType::Deliver) delivers_.insert(unit.uniqueId);
}

void KindTally::Hit(const Unit& unit, const Unit& attacker, std::int32_t) {
    if (attacker.type == UnitType::Tower && attacker.side == Combater::Player && unit.side == Combater::Enemy)
        ++towerHits;
    // Tested apart from the tower hit above, and for any attacker: an enemy tower hitting a
    // player's wall raises wallHits alone.
    if (unit.type == UnitType::Wall && unit.side == Combater::Player) ++wallHits;
}

void KindTally::Healed(const Unit& unit, const Unit& healer, std::int32_t) {
    if (healer.type == UnitType::Tower && OnAnAlly(unit, healer)) ++towerHeals;
}

void KindTally::BuffGiven(const Unit& unit, const Unit& donor, std::int32_t) {
    if (donor.type == UnitType::Tower && OnAnAlly(unit, donor)) ++auraBuffs;
}

std::string KindTally::Line() const {
    // The placeholders are filled by position and the arguments are all plain ints, so a swapped
    // pair would compile and print under the wrong label. A new counter needs its text and its
    // argument at the same place in both lists.
    return fmt::format(
        "{} towers built, {} tower shots, {} tower hits on enemies, {} tower heals on allies, "
        "{} aura buffs on allies, {} cannon shots, {} walls built, {} wall hits, "
        "{} routes lengthened by walls and stones, {} enemy bases destroyed, {} own bases lost, "
        "{} environment pieces placed, {} deliver units used, {} hero skills cast, {} buffs applied, "
        "{} buff triggers fired",
        towersBuilt, towerShots, towerHits, towerHeals, auraBuffs, cannonShots, wallsBuilt, wallHits, routesLengthened,
        enemyBasesDestroyed, ownBasesLost, environmentPieces, DeliversUsed(), heroSkillsCast, buffsApplied,
        buffTriggersFired);
}

} // namespace KV
