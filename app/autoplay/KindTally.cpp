#include "app/autoplay/KindTally.h"

#include <fmt/format.h>

#include "battle/combat/CombatBattle.h"
#include "core/hub/SingletonHub.h"

namespace KV {

namespace {
using Listener = BattleSignals::UnitEvent::Listener;
using IdListener = BattleSignals::UnitIdEvent::Listener;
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
}

KindTally::~KindTally() {
    BattleSignals* signals = BattleSignals::Current();
    if (!signals) return;
    signals->UnitPlaced.Remove(Listener(this, &KindTally::Placed));
    signals->UnitDestroyed.Remove(Listener(this, &KindTally::Destroyed));
    signals->Shot.Remove(Listener(this, &KindTally::Shot));
    signals->Delivered.Remove(Listener(this, &KindTally::Delivered));
    signals->HeroSkillCast.Remove(IdListener(this, &KindTally::SkillCast));
    signals->BuffApplied.Remove(IdListener(this, &KindTally::BuffApplied));
    signals->BuffTriggerFired.Remove(IdListener(this, &KindTally::TriggerFired));
}

void KindTally::Placed(const Unit& unit) {
    if (unit.type == UnitType::EvaPlus) ++environmentPieces;
    if (unit.side != Combater::Player) return;
    if (unit.type == UnitType::Tower) ++towersBuilt;
    if (unit.type == UnitType::Wall) ++wallsBuilt;
}

void KindTally::Destroyed(const Unit& unit) {
    if (unit.type == UnitType::Camp) ++campBasesDestroyed;
}

void KindTally::Shot(const Unit& unit) {
    if (unit.type == UnitType::Tower) ++towerShots;
    if (unit.type == UnitType::Camp && unit.side == Combater::Player) ++cannonShots;
}

void KindTally::Delivered(const Unit& unit) { delivers_.insert(unit.uniqueId); }

void KindTally::SkillCast(const Unit&, std::int32_t) { ++heroSkillsCast; }

void KindTally::BuffApplied(const Unit&, std::int32_t) { ++buffsApplied; }

void KindTally::TriggerFired(const Unit& unit, std::int32_t) {
    ++buffTriggersFired;
    if (unit.type == UnitType::Deliver) delivers_.insert(unit.uniqueId);
}

std::string KindTally::Line() const {
    return fmt::format("{} towers built, {} tower shots, {} cannon shots, {} walls built, {} camp bases destroyed, "
                       "{} environment pieces placed, {} deliver units used, {} hero skills cast, {} buffs applied, "
                       "{} buff triggers fired",
                       towersBuilt, towerShots, cannonShots, wallsBuilt, campBasesDestroyed, environmentPieces,
                       DeliversUsed(), heroSkillsCast, buffsApplied, buffTriggersFired);
}

} // namespace KV
