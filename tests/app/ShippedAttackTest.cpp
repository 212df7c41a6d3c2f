#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/buffs/ABuff.h"
#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/IBattleManager.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace {

using KV::AUnit;
using KV::Combater;
using KV::Singleton;

// What a shot of a shooter's records does to one unit it reaches.
struct Expected {
    std::vector<std::int32_t> damages;  // hit points taken, one hit each
    std::int32_t heal = 0;              // hit points given back
    std::vector<std::int32_t> buffs;    // buff records it then carries
    std::vector<std::int32_t> removed;  // buff records it no longer carries
    float attackDelay = 0.f;            // seconds its next attack is put off by
};

// The shipped game's first fight, taken there by the automatic player, and then every
// attacking record of the shipped tables at work in it: a unit the battle's manager
// builds through the unit factory shoots at a unit it builds beside it, and the
// target's hit points, buffs and attributes must move as the shooter's records say
// (its bullet's skills and the bullets its buffs fire with the shot). The field is
// emptied of the run's own monsters, troops and towers first; one player troop that
// neither moves nor fights stays far off, so that the fight goes on.
class ShippedAttackTest : public testing_support::PlayedBootTest {
protected:
    static constexpr int kPlayer = static_cast<int>(Combater::Player);
    static constexpr int kEnemy = static_cast<int>(Combater::Enemy);

    void SetUp() override {
        PlayedBootTest::SetUp();
        seed = 1;
    }

    // To the first fight, then a field with none but the keeper.
    void PlayToAnEmptyFight() {
        Boot();
        player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
        for (int i = 0; i < 60 * 200 && !player->Fighting(); ++i) {
            Frames(1);
            player->Step();
        }
        ASSERT_TRUE(player->Fighting()) << "the first fight never began";
        KV::IBattleManager& manager = *Manager();
        keeper_ = manager.BuildWarrior(1030, manager.LocationPosition(0, 0), kPlayer);
        ASSERT_NE(keeper_, nullptr);
        keeper_->actionLimit() |= 1 | 2 | 4;  // stands still, disarmed, out of reach
        Clear();
    }
    // Every creature and building of the fight but the keeper, the bases and the cannon goes.
    void Clear() {
        KV::IBattleManager& manager = *Manager();
        manager.DestroyAllMonsters();
        for (std::uint64_t id : std::vector<std::uint64_t>(manager.warriors()))
            if (auto* c = dynamic_cast<KV::ACreature*>(manager.GetActiveUnitByUniqueID(id)); c && c != keeper_)
                manager.DestroyCreature(c);
        manager.DestroyAllDynamicBuildings();
        manager.DestroyAllDeliver();
        Frames(2);
    }
    // A unit of the record on `side` at the cell, built as the battle builds its kind.
    AUnit* Build(std::int32_t id, int side, int x, int z) {
        KV::IBattleManager& manager = *Manager();
        const KV::UnitVO vo = Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id);
        const glm::vec3 at = manager.LocationPosition(x, z);
        if (vo.isDeliverUnitVO()) return dynamic_cast<AUnit*>(manager.BuildOrGetDeliver(id, at, side));
        if (vo.FunctionType == KV::UnitVO::FunctionTower)
            return dynamic_cast<AUnit*>(manager.BuildDynamicBuilding(id, at, side, "", false));
        return manager.BuildWarrior(id, at, side);
    }

    // Damage of one skill of the shooter on the target, corrections of both included.
    static std::int32_t Scaled(std::int32_t base, AUnit& shooter, AUnit& target) {
        float d = static_cast<float>(base);
        d = std::trunc((shooter.CurAttr().AttackCorrect() / 100.f + 1.f) * d *
                       (shooter.CurAttr().AttackCorrect2() / 100.f + 1.f));
        d = std::trunc((target.CurAttr().DamageCorrect() / 100.f + 1.f) * d *
                       (target.CurAttr().DamageCorrect2() / 100.f + 1.f));
        return static_cast<std::int32_t>(d);
    }
    // The bullets one attack of the record sends: its own, then those its buffs fire
    // when it shoots (triggers of the bullet's tag) and as time goes by.
    static std::vector<KV::BulletVO> ShotBullets(const KV::UnitVO& vo) {
        std::vector<KV::BulletVO> shot;
        const auto bullet = Singleton<KV::BulletVODictionary>::Dock().GetBulletInfoByID(vo.Bullet);
        if (!bullet) return shot;
        shot.push_back(*bullet);
        for (std::int32_t buffId : vo.Buff) {
            const auto buff = Singleton<KV::BuffVODictionary>::Dock().GetBuffInfoByID(buffId);
            if (!buff) continue;
            for (std::int32_t t : buff->Trigger) {
                const auto trigger = Singleton<KV::BuffTriggerVODictionary>::Dock().GetBuffTriggerVOByID(t);
                if (!trigger) continue;
                const auto& tags = trigger->ActivateValue;
                const bool onShot = trigger->ActivateOccasion == 1 &&
                                    std::find(tags.begin(), tags.end(), bullet->Tag) != tags.end();
                if (!onShot && trigger->ActivateOccasion != 0) continue;
                if (const auto fired = Singleton<KV::BulletVODictionary>::Dock().GetBulletInfoByID(trigger->Bullet))
                    shot.push_back(*fired);
            }
        }
        return shot;
    }
    // What the bullets' skills do to the target, read from the records.
    static Expected FromRecords(const std::vector<KV::BulletVO>& bullets, AUnit& shooter, AUnit& target) {
        Expected e;
        for (const KV::BulletVO& b : bullets) {
            if (!(target.CurAttr().Type() & b.Object)) continue;
            const bool sameSide = shooter.Side() == target.Side();
            if (!(b.Camp & (sameSide ? 2 : 1))) continue;
            for (std::int32_t id : b.Skill) {
                const auto skill = Singleton<KV::SkillVODictionary>::Dock().GetSkillVOByID(id);
                if (!skill || !KV::ABullet::HeightReaches(b.RangeType, skill->TargetHeight, target.VO().Terrestrial != 0))
                    continue;
                const float share = static_cast<float>(skill->Value) / 10000.f;
                // A share of the attack (kind 0) or of the shooter's hit points (kind 3).
                const float of = static_cast<float>(skill->Type == 3 ? shooter.CurAttr().HP() : shooter.CurAttr().Atk());
                const auto amount = static_cast<std::int32_t>(share * of);
                const bool damage = skill->Type == 0 || skill->Type == 3;
                if (damage && amount >= 0) e.damages.push_back(Scaled(amount, shooter, target));
                if (damage && amount < 0) e.heal += -amount;
                if (skill->Type == 1) e.buffs.push_back(skill->Value);
                if (skill->Type == 4) e.removed.push_back(skill->Value);
                if (skill->Type == 2) e.attackDelay += static_cast<float>(skill->Value) / 1000.f;
            }
        }
        return e;
    }
    static bool Carries(const AUnit& unit, std::int32_t buff) {
        for (const KV::ABuff* b : unit.Buffs())
            if (b->VO().ID == buff) return true;
        return false;
    }

    KV::ACreature* keeper_ = nullptr;
};

// One shooter of the shipped records against one target beside it.
struct Case {
    std::int32_t shooter;
    int shooterSide;
    std::int32_t target;
    int targetSide;
    int dx, dz;  // the target's cell from the shooter's
};

TEST_F(ShippedAttackTest, EveryShippedAttackMovesItsTargetAsTheRecordsSay) {
    PlayToAnEmptyFight();
    if (HasFatalFailure()) return;
    constexpr int P = kPlayer, E = kEnemy;
    // Every shipped unit record with a bullet: the player's troops, hero, towers and
    // skill deliverer, and every monster (the cannon follows). Who seeks buildings first
    // gets one to hit: the monsters a tower of the player's, the flying troop the enemy
    // base (target 0: the one standing on the field).
    const std::vector<Case> cases = {
        {1010, P, 5001, E, 0, 1}, {1030, P, 5001, E, 0, 2}, {1100, P, 0, E, 0, 2},    {110, P, 5001, E, 0, 1},
        {3010, P, 5001, E, 0, 2}, {3020, P, 1010, P, 1, 1}, {3030, P, 1010, P, 1, 0}, {5001, E, 3010, P, 0, 1},
        {5002, E, 3010, P, 0, 2}, {5003, E, 3010, P, 0, 1}, {5010, E, 3010, P, 0, 1}, {5101, E, 3010, P, 0, 1},
        {5102, E, 3010, P, 0, 2}, {5110, E, 3010, P, 0, 1}, {4001, P, 5001, E, 0, 1},
        // The bosses' aura on a monster beside them.
        {5010, E, 5001, E, 1, 0}, {5110, E, 5001, E, 1, 0},
    };
    std::map<std::int32_t, bool> covered;
    for (const auto& [id, vo] : Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO)
        if (vo.Bullet != 0) covered[id] = false;

    for (const Case& c : cases) {
        SCOPED_TRACE("shooter " + std::to_string(c.shooter) + " at " + std::to_string(c.target));
        Clear();
        int x = 3, z = 4;
        AUnit* target = nullptr;
        if (c.target == 0) {
            ASSERT_FALSE(Manager()->enemyBases().empty());
            target = dynamic_cast<AUnit*>(Manager()->GetActiveUnitByUniqueID(Manager()->enemyBases().front()));
            z = 18;
            x = 6;
        } else {
            target = Build(c.target, c.targetSide, x + c.dx, z + c.dz);
        }
        ASSERT_NE(target, nullptr);
        target->actionLimit() |= 1 | 2;  // the target neither walks off nor hits back
        const KV::UnitVO shooterVO = Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(c.shooter);
        // A heal needs hit points to give back.
        if (c.targetSide == c.shooterSide) target->Damage(target->CurHP() / 2, nullptr, nullptr);
        AUnit* shooter = Build(c.shooter, c.shooterSide, x, z);
        ASSERT_NE(shooter, nullptr);
        const Expected expected = FromRecords(ShotBullets(shooterVO), *shooter, *target);
        ASSERT_FALSE(expected.damages.empty() && expected.heal == 0 && expected.buffs.empty() &&
                     expected.removed.empty() && expected.attackDelay == 0.f)
            << "the records give the shot no effect on its target";
        // A buff the shot takes away is on the target first.
        for (std::int32_t b : expected.removed) target->AddBuff(b, nullptr);
        const std::int32_t startHp = target->CurHP();
        const std::int32_t startSpeed = target->CurAttr().MoveSpeed();
        if (auto* deliver = dynamic_cast<KV::ADeliverUnit*>(shooter)) deliver->Deliver();

        // Frames of 1/60 s until every effect showed, at most 4 s.
        std::vector<std::int32_t> drops;
        std::int32_t healed = 0;
        std::int32_t firstHeal = 0;
        std::map<std::int32_t, bool> seenBuffs;
        std::map<std::int32_t, std::int32_t> slowedTo;
        std::map<std::int32_t, float> correctedTo;
        std::int32_t hp = startHp;
        // The most the target's attack cooldown rose by from one frame to the next.
        float cd = target->CD();
        float delayed = 0.f;
        const auto done = [&] {
            std::vector<std::int32_t> left = drops;
            for (std::int32_t d : expected.damages) {
                auto it = std::find(left.begin(), left.end(), d);
                if (it == left.end()) return false;
                left.erase(it);
            }
            for (std::int32_t b : expected.buffs)
                if (!seenBuffs[b]) return false;
            for (std::int32_t b : expected.removed)
                if (Carries(*target, b)) return false;
            if (expected.attackDelay > 0.f && delayed <= 0.f) return false;
            return healed >= std::min(expected.heal, target->CurAttr().HP() - startHp);
        };
        for (int i = 0; i < 240 && !done() && target->IsAlive(); ++i) {
            Frames(1);
            const std::int32_t now = target->CurHP();
            if (now < hp) drops.push_back(hp - now);
            if (now > hp && healed == 0) firstHeal = now - hp;
            if (now > hp) healed += now - hp;
            hp = now;
            delayed = std::max(delayed, target->CD() - cd);
            cd = target->CD();
            for (std::int32_t b : expected.buffs)
                if (Carries(*target, b) && !seenBuffs[b]) {
                    seenBuffs[b] = true;
                    slowedTo[b] = target->CurAttr().MoveSpeed();
                    correctedTo[b] = target->CurAttr().DamageCorrect();
                }
        }
        for (std::int32_t d : expected.damages)
            EXPECT_NE(std::find(drops.begin(), drops.end(), d), drops.end()) << "no hit of " << d << " hit points";
        for (std::int32_t b : expected.removed) EXPECT_FALSE(Carries(*target, b)) << "buff " << b << " stayed";
        // A hit that puts the next attack off: the cooldown rose by the record's time
        // (less at most the frame it then ran down).
        if (expected.attackDelay > 0.f) {
            EXPECT_NEAR(delayed, expected.attackDelay, 1.f / 60.f + 1e-3f) << "the next attack was not put off";
        }
        if (expected.heal != 0) {
            EXPECT_EQ(firstHeal, std::min(expected.heal, target->CurAttr().HP() - startHp)) << "the first heal";
        }
        for (std::int32_t b : expected.buffs) {
            EXPECT_TRUE(seenBuffs[b]) << "buff " << b << " never took hold";
            const auto buff = Singleton<KV::BuffVODictionary>::Dock().GetBuffInfoByID(b);
            if (!buff || !seenBuffs[b] || buff->Type != 1) continue;
            if (buff->Value.AttributeID == 12) {
                // A move-speed buff moves the speed by the record's percent.
                const float expectedSpeed =
                    std::floor((1.f + buff->Value.Value / 100.f) * static_cast<float>(target->VO().Mobility) + 0.49f);
                EXPECT_EQ(slowedTo[b], static_cast<std::int32_t>(expectedSpeed)) << "buff " << b;
                if (buff->Value.Value < 0) {
                    EXPECT_LT(slowedTo[b], startSpeed) << "buff " << b << " does not slow";
                }
            }
            if (buff->Value.AttributeID == 16) {
                EXPECT_FLOAT_EQ(correctedTo[b], buff->Value.Value) << "buff " << b;
            }
        }
        covered[c.shooter] = true;
        if (auto* creature = dynamic_cast<KV::ACreature*>(shooter); creature && creature->IsAlive())
            Manager()->DestroyCreature(creature);
    }

    // A kill readies the hero: the blow that kills makes its next attack come a second
    // sooner (its attack cooldown, still running, is over at once).
    {
        SCOPED_TRACE("the hero's kill");
        Clear();
        AUnit* target = Build(5001, kEnemy, 3, 5);
        ASSERT_NE(target, nullptr);
        target->actionLimit() |= 1 | 2;
        target->Damage(target->CurHP() - 1, nullptr, nullptr);
        AUnit* hero = Build(110, kPlayer, 3, 4);
        ASSERT_NE(hero, nullptr);
        for (int i = 0; i < 240 && target->IsAlive(); ++i) Frames(1);
        ASSERT_FALSE(target->IsAlive()) << "the hero never struck";
        Frames(2);
        // Struck 0.35 s into a cooldown of 1.2 s: without the kill's second, 0.8 s would remain.
        EXPECT_LT(hero->CD(), 0.5f);
        Manager()->DestroyCreature(dynamic_cast<KV::ACreature*>(hero));
    }

    // The hero's skill, cast as its button casts it: each volley the record counts lands
    // the damage of the skill's bullets on a monster beside the hero, and their freeze
    // slows it. The hero is disarmed, so that its normal attack adds no hit of its own.
    {
        SCOPED_TRACE("the hero's skill");
        Clear();
        AUnit* target = Build(5001, kEnemy, 3, 5);
        ASSERT_NE(target, nullptr);
        target->actionLimit() |= 1 | 2;
        auto* hero = dynamic_cast<KV::Hero*>(Build(110, kPlayer, 3, 4));
        ASSERT_NE(hero, nullptr);
        ASSERT_FALSE(hero->VO().UnitSkill.empty());
        const std::int32_t skillId = hero->VO().UnitSkill.front();
        ASSERT_TRUE(hero->HoldsSpecialSkill(skillId));
        const KV::UnitSkillVO skill = *hero->SpecialSkill(skillId);
        std::vector<KV::BulletVO> bullets;
        for (std::int32_t id : skill.Value)
            if (const auto b = Singleton<KV::BulletVODictionary>::Dock().GetBulletInfoByID(id)) bullets.push_back(*b);
        const Expected volley = FromRecords(bullets, *hero, *target);
        ASSERT_FALSE(volley.damages.empty()) << "the skill's records give a volley no damage";
        hero->actionLimit() |= 2;
        for (int i = 0; i < 180 && (i < 2 || target->State() == KV::UnitState::None); ++i) Frames(1);
        const std::int32_t startSpeed = target->CurAttr().MoveSpeed();
        hero->DeliverSpecialSkill(0);
        std::vector<std::int32_t> drops;
        std::map<std::int32_t, std::int32_t> slowedTo;
        std::int32_t hp = target->CurHP();
        for (int i = 0; i < 600 && target->IsAlive(); ++i) {
            Frames(1);
            if (target->CurHP() < hp) drops.push_back(hp - target->CurHP());
            hp = target->CurHP();
            for (std::int32_t b : volley.buffs)
                if (Carries(*target, b) && !slowedTo.contains(b)) slowedTo[b] = target->CurAttr().MoveSpeed();
        }
        std::vector<std::int32_t> expected;
        for (int v = 0; v < skill.Count; ++v) expected.insert(expected.end(), volley.damages.begin(), volley.damages.end());
        std::sort(drops.begin(), drops.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drops, expected);
        for (std::int32_t b : volley.buffs) {
            ASSERT_TRUE(slowedTo.contains(b)) << "buff " << b << " never took hold";
            const auto buff = Singleton<KV::BuffVODictionary>::Dock().GetBuffInfoByID(b);
            if (buff && buff->Type == 1 && buff->Value.AttributeID == 12 && buff->Value.Value < 0) {
                EXPECT_LT(slowedTo[b], startSpeed) << "buff " << b << " does not slow";
            }
        }
        Manager()->DestroyCreature(hero);
    }

    // Every cannon of the shipped records, built on the stand as the battle builds its
    // own, aimed at a monster in its reach and fired as the aim fires it.
    std::vector<std::int32_t> cannons;
    for (const auto& [id, vo] : Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO)
        if (vo.FunctionType == KV::UnitVO::FunctionCamp && vo.CombaterIdentity == kPlayer && vo.Bullet != 0)
            cannons.push_back(id);
    ASSERT_FALSE(cannons.empty());
    for (std::int32_t id : cannons) {
        SCOPED_TRACE("the cannon " + std::to_string(id));
        Clear();
        auto* cannon = dynamic_cast<KV::Camp*>(Manager()->Camp());
        if (!cannon || cannon->VO().ID != id) {
            auto* shared = dynamic_cast<KV::SharedBattleManager*>(Manager());
            ASSERT_NE(shared, nullptr);
            cannon = dynamic_cast<KV::Camp*>(shared->Field().units.BuildCannon(id));
        }
        ASSERT_NE(cannon, nullptr);
        ASSERT_EQ(cannon, Manager()->Camp());
        AUnit* target = Build(5001, kEnemy, 4, 3);
        ASSERT_NE(target, nullptr);
        target->actionLimit() |= 1 | 2;
        const Expected expected = FromRecords(ShotBullets(cannon->VO()), *cannon, *target);
        ASSERT_EQ(expected.damages.size(), 1u);
        // The monster stands where it was built and has come onto the field.
        for (int i = 0; i < 180 && (i < 2 || target->State() == KV::UnitState::None); ++i) Frames(1);
        for (int i = 0; i < 600 && !cannon->CDCheck(); ++i) Frames(1);
        cannon->Aim(target->PivotPosition());
        cannon->Attack();
        std::vector<std::int32_t> drops;
        std::int32_t hp = target->CurHP();
        for (int i = 0; i < 240 && drops.empty(); ++i) {
            Frames(1);
            if (target->CurHP() < hp) drops.push_back(hp - target->CurHP());
            hp = target->CurHP();
        }
        EXPECT_EQ(drops, expected.damages);
        covered[cannon->VO().ID] = true;
    }
    for (const auto& [id, done] : covered) EXPECT_TRUE(done) << "unit " << id << " shoots and has no case";
}

} // namespace
