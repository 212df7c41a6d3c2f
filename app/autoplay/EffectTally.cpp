/*
 * Listens to the battle's signals and to the map's dropped-piece search event, and adds what each
 * reports to running totals. The handlers sort damage by the attacker's side and type; troop
 * damage and element reactions go into maps keyed by id, the rest into plain counters. The readers
 * look up or sum those totals without changing them, and Line joins them into one text. Nothing
 * here resets a total, so figures for a shorter span need a new object or the difference of two
 * readings.
 */
#include "app/autoplay/EffectTally.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/combat/CombatBattle.h"
#include "battle/map/MapData.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

namespace {
using HitListener = BattleSignals::SkillHitEvent::Listener;
using PairListener = BattleSignals::UnitPairEvent::Listener;
using IdListener = BattleSignals::UnitIdEvent::Listener;
using DropListener = MulticastDelegate<std::int32_t, bool>::Listener;

// Whether the skill is one of the unit record's own bullet: its normal attack.
bool NormalAttack(std::int32_t unitId, std::int32_t skillId) {
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    // A bullet id without an entry gives false: the hit still counts as hero damage, just not as
    // normal attack.
    const auto bullet = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(vo.Bullet);
    return bullet && std::find(bullet->Skill.begin(), bullet->Skill.end(), skillId) != bullet->Skill.end();
}

bool IsHero(std::int32_t unitId) {
    return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isHeroCreatureUnitVO();
}
} // namespace

// Each Add needs its matching Remove in the destructor, with the same object and method, or the
// event would call into a destroyed tally.
EffectTally::EffectTally() {
    BattleSignals& signals = Singleton<CombatBattle>::Dock().Signals;
    signals.Damaged.Add(HitListener(this, &EffectTally::Damaged));
    signals.Healed.Add(PairListener(this, &EffectTally::Healed));
    signals.Slowed.Add(IdListener(this, &EffectTally::Slowed));
    signals.ElementReacted.Add(IdListener(this, &EffectTally::Reacted));
    signals.WaterEffect.Add(IdListener(this, &EffectTally::Water));
    Singleton<MapData>::Dock().Edit().PieceDropSearched.Add(DropListener(this, &EffectTally::Searched));
}

EffectTally::~EffectTally() {
    if (SingletonHub::HasInstance())
        if (MapData* map = SingletonHub::Instance().Find<MapData>())
            map->Edit().PieceDropSearched.Remove(DropListener(this, &EffectTally::Searched));
    // This stays below the map's removal, since the return for absent signals would otherwise skip
    // it.
    BattleSignals* signals = BattleSignals::Current();
    if (!signals) return;
    signals->Damaged.Remove(HitListener(this, &EffectTally::Damaged));
    signals->Healed.Remove(PairListener(this, &EffectTally::Healed));
    signals->Slowed.Remove(IdListener(this, &EffectTally::Slowed));
    signals->ElementReacted.Remove(IdListener(this, &EffectTally::Reacted));
    signals->WaterEffect.Remove(IdListener(this, &EffectTally::Water));
}

void EffectTally::Damaged(const BattleSignals::SkillHit& hit) {
    const BattleSignals::Unit& by = hit.attacker;
    // The side is tested before the type, so an enemy hit counts for the monsters whatever unit
    // dealt it.
    if (by.side == Combater::Enemy) {
        monsterDamage += hit.amount;
        return;
    }
    if (by.side != Combater::Player) return;
    switch (by.type) {
        case UnitType::Creature:
            if (IsHero(by.unitId)) {
                heroDamage += hit.amount;
                // The normal attack is a part of heroDamage, not an addition to it: a hit of 30 by
                // the bullet's skill and one of 50 by another give 80 and 30.
                if (NormalAttack(by.unitId, hit.skillId)) heroNormalDamage += hit.amount;
            } else {
                troopDamage_[by.unitId] += hit.amount;
            }
            break;
        case UnitType::Tower: towerDamage += hit.amount; break;
        case UnitType::Deliver: magicDamage += hit.amount; break;
        case UnitType::Camp: cannonDamage += hit.amount; break;
        default: break;
    }
}

void EffectTally::Healed(const BattleSignals::Unit&, const BattleSignals::Unit&, std::int32_t hp) { healed += hp; }

void EffectTally::Slowed(const BattleSignals::Unit&, std::int32_t) { ++slows; }

void EffectTally::Reacted(const BattleSignals::Unit&, std::int32_t reaction) { ++reactions_[reaction]; }

void EffectTally::Water(const BattleSignals::Unit&, std::int32_t in) {
    // A value of 0 is not an entry; a creature that enters twice counts twice.
    if (in != 0) ++waterEntries;
}

// Counts each search whatever its result.
void EffectTally::Searched(std::int32_t, bool) { ++pathSearches; }

// A hero's id gives 0 here, because Damaged keeps hero hits out of the map.
std::int32_t EffectTally::TroopDamage(std::int32_t unitId) const {
    const auto it = troopDamage_.find(unitId);
    return it == troopDamage_.end() ? 0 : it->second;
}

std::int32_t EffectTally::TroopDamage() const {
    std::int32_t sum = 0;
    for (const auto& [id, amount] : troopDamage_) sum += amount;
    return sum;
}

int EffectTally::Reactions(BattleSignals::Reaction reaction) const {
    const auto it = reactions_.find(static_cast<std::int32_t>(reaction));
    return it == reactions_.end() ? 0 : it->second;
}

int EffectTally::IceReactions() const {
    return Reactions(BattleSignals::Reaction::IceMelted) + Reactions(BattleSignals::Reaction::FirePutOut);
}

std::string EffectTally::Line() const {
    std::string troops;
    // The map runs in ascending id order: 40 by unit 1010 and 25 by unit 1020 give "1010: 40,
    // 1020: 25" after a total of 65. Without troop damage the parentheses stay empty.
    for (const auto& [id, amount] : troopDamage_) troops += fmt::format("{}{}: {}", troops.empty() ? "" : ", ", id, amount);
    return fmt::format("damage by troops {} ({}), by the hero {} (normal attack {}), by towers {}, by magics {}, "
                       "by the cannon {}, by monsters {}; {} healed; {} slows; element reactions: {} areas burnt, "
                       "{} grass pieces caught fire, {} ice reactions; {} water entries; {} path searches from "
                       "dropped pieces",
                       TroopDamage(), troops, heroDamage, heroNormalDamage, towerDamage, magicDamage, cannonDamage,
                       monsterDamage, healed, slows, Reactions(BattleSignals::Reaction::AreaBurns),
                       Reactions(BattleSignals::Reaction::GrassCaught), IceReactions(), waterEntries, pathSearches);
}

} // namespace KV
