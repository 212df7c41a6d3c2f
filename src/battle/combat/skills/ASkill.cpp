/*
 * Holds the record and attacker of one skill in use, tests whether a unit meets the record's
 * conditions, and applies the skill's element to map cells and the pieces on them. Init has to
 * supply the record first: without it JudgeCondition lets every unit through and ElementEffect
 * does nothing. The attacker is kept as an id and looked up in the fight when needed, so the code
 * allows for its being gone. OnDormancy wipes this state, and Destroy hands the object back to the
 * factory.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/skills/ASkill.h"

#include <vector>

#include "battle/combat/BattleSignals.h"
#include "battle/combat/buffs/ABuff.h"
#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/skills/SkillFactory.h"
#include "core/define/Define.h"
#include "data/tables/item/ConditionVODictionary.h"

namespace KV {

void ASkill::Init(const SkillVO& vo) {
    skillVO = vo;
    skillType = static_cast<KV::SkillType>(vo.Type);
}

ICombatUnit* ASkill::Attacker() const { return CombatBattle::UnitByUniqueID(fight_, attackerId); }

// A missing or dead unit is turned down before the conditions, which read its attributes and
// buffs. The two failures are reported separately: logMissing covers the first, and a null
// failLine keeps the second silent.
bool ASkill::CanApply(ICombatUnit* unit, bool logMissing, const char* failLine) {
    if (!unit || !unit->IsAlive()) {
        if (logMissing) engine::log::Info("Single-target damage skill: no target, or the target is dead");
        return false;
    }
    if (!JudgeCondition(*unit)) {
        if (failLine) engine::log::Warning("{}", failLine);
        return false;
    }
    return true;
}

// Goes through the condition ids in order, and the order matters. A failed HpPercent ends the test
// with false, a failed UnitType is noted in result while later ids are still read, and a
// TargetBuff settles the answer either way at once. A skill with no conditions passes.
bool ASkill::JudgeCondition(ICombatUnit& unit) {
    if (!skillVO) return true;
    bool result = true;
    const ConditionVODictionary& table = Singleton<ConditionVODictionary>::Dock();
    ICombatUnit* attacker = nullptr;
    bool attackerLooked = false;
    // Picks the unit a condition measures: the target for true, the attacker for false. The
    // attacker is looked up on first need, and the separate flag keeps a lookup that found nothing
    // from being repeated.
    auto measured = [&](bool hit) -> ICombatUnit* {
        if (hit) return &unit;
        if (!attackerLooked) {
            attacker = Attacker();
            attackerLooked = true;
        }
        return attacker;
    };
    for (std::int32_t id : skillVO->Condition) {
        // A condition id without a record is skipped rather than read as an empty one.
        if (table.m_MapConditionVO.find(id) == table.m_MapConditionVO.end()) {
            engine::log::Warning("Skill {} names missing condition {}; skipped", skillVO->ID, id);
            continue;
        }
        const ConditionVO& cond = table.GetConditionVOByID(id);
        switch (static_cast<ConditionType>(cond.Type)) {
            case ConditionType::HpPercent: {
                float share = 0.f;
                if (cond.Target == 0 || cond.Target == 1)
                    if (ICombatUnit* u = measured(cond.Target == 1)) {
                        const std::int32_t max = u->CurAttr().HP();
                        // Value2 is in ten-thousandths: 300 of 1200 health gives 0.25, which is
                        // compared with 0.5 for a Value2 of 5000. A missing unit or a maximum of 0
                        // counts as a share of 0.
                        share = max != 0 ? static_cast<float>(u->CurAttr().CurHP()) / static_cast<float>(max) : 0.f;
                    }
                if (!JudgeOp<float>(cond.Value1, share, static_cast<float>(cond.Value2) / 10000.f)) return false;
                break;
            }
            case ConditionType::UnitType: {
                if (!result) break;
                ICombatUnit* u = measured(cond.Target != 0);
                const std::int32_t type = u ? u->CurAttr().Type() : 0;
                // Value2 is a bit mask, and a Value1 above 0 turns the test round. Type 4 against
                // mask 6 shares a bit, so it passes with Value1 0 and fails with Value1 1. A
                // missing unit has type 0, shares no bit and passes the reversed test alone.
                result = ((type & cond.Value2) > 0) != (cond.Value1 > 0);
                break;
            }
            // One buff is enough if its tag is listed in Matching and its stack count passes the
            // comparison with Value2.
            case ConditionType::TargetBuff: {
                ICombatUnit* u = (cond.Target == 0 || cond.Target == 1) ? measured(cond.Target == 1) : nullptr;
                if (u)
                    for (std::int32_t tag : cond.Matching)
                        for (const ABuff* buff : u->Buffs())
                            if (buff->VO().Tag == tag && JudgeOp<std::int32_t>(cond.Value1, buff->BuffStack, cond.Value2))
                                return true;
                return false;
            }
            default: engine::log::Error("Unknown Conditiontype {}", cond.Type); break;
        }
    }
    return result;
}

namespace {
// Both tests accept null, so the result of a piece lookup can be passed in unchecked.
bool IsGrass(const ICombatUnit* u) { return u && u->EvaPlusKind() == EvaPlusType::Grass; }
bool IsIce(const ICombatUnit* u) { return u && u->EvaPlusKind() == EvaPlusType::Ice; }
} // namespace

// Collects the cells in reach once, then acts by element. Without a map or any cell it ends before
// anything changes or is signalled. A missing attacker does not stop it: the enemy fire settings
// apply, and signals carry an empty unit.
void ASkill::ElementEffect(const glm::vec3& collectPos, float radius, const glm::vec3& angleDir, float angle) {
    if (!skillVO) return;
    ICombatUnit* attacker = Attacker();
    const Combater identity = attacker ? attacker->CombatIdentify() : Combater::None;
    const std::int32_t camp = TargetCamp;
    ICellEffectMap* map = CombatBattle::EffectMap();
    if (!map) return;
    const std::vector<ICellEffectMap::CellRef> cells =
        map->GetCellStates(collectPos, radius, CellAreaShape::Circle, angleDir, angle);
    if (cells.empty()) return;
    const bool player = identity == Combater::Player;
    const float fireDuration = player ? Define::Setting::PlayerFireDuration : Define::Setting::EnemyFireDuration;
    const std::int32_t fireValue = player ? Define::Setting::PlayerFireDamage : Define::Setting::EnemyFireDamage;
    IBattleBody* fight = fight_;

    const BattleSignals::Unit by = attacker ? BattleSignals::Of(*attacker) : BattleSignals::Unit{};
    const auto reacted = [&by](BattleSignals::Reaction reaction) {
        BattleSignals::Raise(&BattleSignals::ElementReacted, by, static_cast<std::int32_t>(reaction));
    };
    auto burn = [&](ICombatUnit& grass) {
        map->SetCellState(grass, MapCellEffectType::Fire, -1.f, fireValue, identity, camp);
        reacted(BattleSignals::Reaction::GrassCaught);
    };
    auto pieceOn = [&](const ICellEffectMap::CellRef& cell) -> ICombatUnit* {
        return fight ? CombatBattle::AsCombatUnit(fight->MapView().GetEvaPlusUnitByXY(cell.x, cell.y)) : nullptr;
    };
    auto touchPieces = [&] {
        for (const auto& cell : cells) {
            if (!cell.hasBasket) continue;
            ICombatUnit* piece = pieceOn(cell);
            if (IsIce(piece)) {
                // Health is read before the hit, so the melting is signalled if the piece died or
                // lost health, and a hit that took nothing stays silent.
                const std::int32_t hp = piece->CurAttr().CurHP();
                piece->Damage(1, nullptr, nullptr);
                if (!piece->IsAlive() || piece->CurAttr().CurHP() < hp) reacted(BattleSignals::Reaction::IceMelted);
            } else if (IsGrass(piece)) {
                burn(*piece);
            }
        }
    };

    switch (static_cast<ElementType>(skillVO->Element)) {
        case ElementType::Normal: touchPieces(); break;
        case ElementType::Fire: {
            const float sustain = attacker ? attacker->CurAttr().StatusSustain() : 0.f;
            // The sustain attribute is a percentage on top of the summed time: a duration of 4
            // plus an ElementValue of 2 with sustain 50 gives 6 * 1.5 = 9. Without an attacker
            // nothing is added.
            const float time = (fireDuration + skillVO->ElementValue) * (1.f + sustain / 100.f);
            map->SetCellState(collectPos, radius, angle, angleDir, MapCellEffectType::Fire, time, fireValue, identity,
                              camp, CellAreaShape::Circle,
                              [](const ICellEffectMap::CellView& cell) {
                                  // Cells holding water, ice or an obstacle fail this test for
                                  // catching fire.
                                  return !cell.Has(MapCellEffectType::Water) && !cell.Has(MapCellEffectType::Ice) &&
                                         !cell.Has(MapCellEffectType::Obstacle);
                              },
                              {});
            reacted(BattleSignals::Reaction::AreaBurns);
            touchPieces();
            break;
        }
        case ElementType::Ice:
            for (const auto& cell : cells) {
                if (!cell.hasBasket) continue;
                if (ICombatUnit* piece = pieceOn(cell); IsGrass(piece)) {
                    // Read before the call below changes the cell's fire state; grass that was not
                    // burning raises no signal.
                    const bool burning = map->HasCellState(cell.x, cell.y, MapCellEffectType::Fire);
                    map->SetCellState(*piece, MapCellEffectType::Fire, -10.f, 0, Combater::None, 0);
                    if (burning) reacted(BattleSignals::Reaction::FirePutOut);
                }
            }
            break;
        case ElementType::Thunder:
            map->SetCellState(
                collectPos, radius, angle, angleDir, MapCellEffectType::Fire, -1.f, fireValue, identity, camp,
                CellAreaShape::Circle,
                [](const ICellEffectMap::CellView& cell) { return cell.Has(MapCellEffectType::Grass); },
                [&](const ICellEffectMap::CellView& cell) {
                    if (!fight) return;
                    const std::int32_t x = cell.x, y = cell.y;
                    // The callback gets a cell, not a piece, so the grass piece covering that cell
                    // is searched for among all pieces on the map.
                    fight->MapView().EvaPlugUnits().ForEach([&](const IBattleManager::EvaPairPtr& pair, IUnit* const& unit) {
                        ICombatUnit* piece = CombatBattle::AsCombatUnit(unit);
                        if (!pair || !IsGrass(piece)) return;
                        const ICombatUnit::Shape& shape = piece->UnitShape();
                        const std::int32_t w = static_cast<std::int32_t>(shape.size());
                        // The depth comes from the first row, which exists only when the shape is
                        // not empty; an empty shape covers no cell.
                        const std::int32_t d = w > 0 ? static_cast<std::int32_t>(shape[0].size()) : 0;
                        const glm::ivec2 first = pair->Key;
                        // The key is the piece's lowest corner: with key (3, 5) and a 2 by 3 shape
                        // it covers x 3 to 4 and y 5 to 7.
                        if (x >= first.x && x < first.x + w && y >= first.y && y < first.y + d) burn(*piece);
                    });
                });
            break;
        default: break;
    }
}

// Clears what belongs to one use, so the next one does not meet the old record, attacker or fight.
// skillType is left, as Init writes it anew.
void ASkill::OnDormancy() {
    skillVO.reset();
    attackerId = 0;
    fight_ = nullptr;
    TargetCamp = 0;
    affiliation = AffiliationDeploy::None;
}

// The skill gives itself up here, so a caller must not go on using it afterwards.
void ASkill::Destroy() { SkillFactory::Recycle(this); }

} // namespace KV
