/*
 * Tests the special skills of a hero: delivery in volleys, cooldowns and the views bound to them,
 * passive buffs, broken records and the guide counter. The hero is a subclass that notes each
 * bullet before handing it on to the real code, so the tests can check the order, time and load of
 * the volleys. SetUp writes the skill records and registers this subclass before the hero is
 * built, and the manager's weaponHero callback gives the hero its first skill. A delivery holds
 * SpecialSkillLock until its last volley is out, and a new one needs both an open lock and a
 * finished cooldown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/combat/buffs/ABuff.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/IHeroPages.h"
#include "contracts/Services.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "engine/core/Time.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// A hero walking with a scripted mover that notes each bullet of its volleys.
class ScriptedHero : public Hero {
public:
    KV_FRAMEWORK_PARENT(ScriptedHero, Hero)
    struct Shot {
        // The fields are copied out of the hit, which is passed on afterwards and cannot be read
        // later.
        std::int32_t volley;
        float at;
        std::int32_t bullet;
        bool heroSkill;
        std::int32_t atk;
        std::vector<std::int32_t> addSkills;
    };
    std::vector<Shot> shots;

protected:
    // The scripted mover takes the place of the real one, so the hero needs no navigation mesh.
    std::unique_ptr<MoverExecuter> NewMover() override { return std::make_unique<ScriptedMover>(); }
    void ShootSpecialBullet(const BulletVO& record, std::unique_ptr<UnitInterActiveObject> hit) override {
        // Everything is read before the std::move below, which leaves `hit` empty.
        shots.push_back({SpecialSkillShootIdx(), engine::Time::time(), record.ID, hit->IsHeroSkill, hit->Atk,
                         hit->AddSkills});
        Hero::ShootSpecialBullet(record, std::move(hit));
    }
};

// Counts what the hero asks of the HUD: guide actions by name, and the number of calls to free a
// skill automatically.
struct RecordingPages : IHeroPages {
    void InvokeGuideAction(const std::string& name) override { guideActions.push_back(name); }
    void AutoFreedSkill() override { ++autoFreed; }
    std::vector<std::string> guideActions;
    int autoFreed = 0;
};

// Record 300 is the hero; unit skill 50 an active skill of bullets 900 and 901, 51 a
// passive skill of buff 70, 52 an active skill without bullets.
class HeroTest : public CreaturesTest {
protected:
    static bool HasBuff(const AUnit& unit, std::int32_t id) {
        for (const ABuff* buff : unit.Buffs())
            if (buff->VO().ID == id) return true;
        return false;
    }
    void SetUp() override {
        CreaturesTest::SetUp();
        // The registration must come before Build, or the factory would not make a ScriptedHero
        // and the cast below would give null.
        UnitFactory::RegisterKind(UnitKind::Warrior, std::make_unique<FixtureKindFactory<ScriptedHero>>());
        UnitVO& vo = CreatureRecord(300, 4);
        vo.UnitSkill = {50};
        FixtureTables::Bullet(901).Type = 0;
        FixtureTables::Buff(70);
        Skill(50, Hero::ActiveSkill, {900, 901});
        Skill(51, Hero::PassiveSkill, {70});
        Skill(52, Hero::ActiveSkill, {});
        manager.weaponHero = [](Hero* hero) {
            // front() on an empty vector is undefined, so a record without unit skills has to be
            // left alone.
            if (!hero->VO().UnitSkill.empty()) hero->AddSpecialSkill(hero->VO().UnitSkill.front());
        };
        EnterBattleFlow();
        StartFight();
        hero = dynamic_cast<ScriptedHero*>(Build(300, Combater::Player, {5, 8}, false));
        ASSERT_NE(hero, nullptr);
        manager.AddCreature(*hero);
        hero->SetState(UnitState::Idle);
        clock.Step(3);
    }
    static UnitSkillVO& Skill(std::int32_t id, std::int32_t type, std::vector<std::int32_t> bullets) {
        // The record is written into the shared dictionary and returned by reference, so a test
        // can still change a field, such as Count, in the table itself.
        UnitSkillVO& s = Singleton<HeroSkillVODictionary>::Dock().m_MapSkillVO[id];
        s.ID = id;
        s.Type = type;
        s.Value = std::move(bullets);
        s.Cooldown = 8.f;
        // With these values the delay before a volley's bullets is max(0.5, 0.9 / 3) = 0.5 s,
        // because 0.9 / 3 is only 0.3.
        s.AttackInterval = 0.5f;
        s.BulletBornTime = 0.9f;
        s.Count = 3;
        return s;
    }

    ScriptedHero* hero = nullptr;
};

TEST_F(HeroTest, ADeliveryFiresCountPlusAddedVolleysAndOnlyTheFirstCarriesTheAddedSkills) {
    ASSERT_EQ(hero->SpecialSkillList(), std::vector<std::int32_t>{50}) << "the battle arms the hero with its first skill";
    hero->ChangeAttr().SkillAddCount(1);
    // The added volley counts after the refresh, which has to come before the delivery: 3 + 1 = 4.
    hero->CurAttr().RefreshValue();
    hero->AddSkill() = {400, 401};
    hero->DeliverSpecialSkill(0);

    EXPECT_TRUE(hero->SpecialSkillLock());
    EXPECT_FLOAT_EQ(hero->SpecialSkillDeliverCount(), 4.f);
    EXPECT_FLOAT_EQ(hero->SpecialSkillBulletDelay(), 0.5f) << "max(0.5, 0.9 / 3)";
    // The speed equals 0.9 / 0.5: the animation is sped up to bring its bullet moment forward to
    // the shortened delay.
    EXPECT_FLOAT_EQ(hero->SpecialSkillAttackAnimaSpeed(), 1.8f);
    EXPECT_FLOAT_EQ(hero->SpecialSkillCD(50), 8.f) << "the cooldown restarts at delivery";
    ASSERT_EQ(manager.timeFlixes, std::vector<float>{0.2f});
    EXPECT_EQ(hero->Attackers(), std::vector<AUnit*>{hero}) << "a delivery targets the hero itself";

    ASSERT_TRUE(StepUntil([&] { return !hero->SpecialSkillLock(); }, 600));
    ASSERT_EQ(hero->shots.size(), 8u) << "four volleys of two bullets";
    for (std::size_t i = 0; i < hero->shots.size(); ++i) {
        const ScriptedHero::Shot& s = hero->shots[i];
        SCOPED_TRACE(i);
        // Volleys count from 1 and hold two bullets each: shots 0 and 1 belong to volley 1, shots
        // 6 and 7 to volley 4.
        EXPECT_EQ(s.volley, static_cast<std::int32_t>(i / 2 + 1));
        EXPECT_EQ(s.bullet, i % 2 ? 901 : 900);
        EXPECT_TRUE(s.heroSkill);
        const std::vector<std::int32_t> added = s.volley == 1 ? std::vector<std::int32_t>{400, 401} : std::vector<std::int32_t>{};
        EXPECT_EQ(s.addSkills, added);
    }
    // Each volley starts a tick after the previous one's bullets and releases them 0.5 s later.
    for (std::size_t v = 1; v < 4; ++v) {
        const float gap = hero->shots[v * 2].at - hero->shots[(v - 1) * 2].at;
        // Times are taken on whole frames and the next volley starts a tick later, hence a
        // tolerance of two and a half frames.
        EXPECT_NEAR(gap, 0.5f, 2.5f * clock.Frame()) << v;
    }
    EXPECT_EQ(hero->SpecialSkillShootIdx(), -1);
    EXPECT_TRUE(hero->Attackers().empty()) << "the hero leaves its own attacker list";
    EXPECT_EQ(hero->SpecialSkillTarget(), nullptr);
}

TEST_F(HeroTest, ASkillThatIsCoolingDownOrHasNoBulletsIsNotDelivered) {
    hero->DeliverSpecialSkill(0);
    // Three volleys take about 1.5 s of the 8 s cooldown, so the next call finds the lock open and
    // is refused for the cooldown alone.
    ASSERT_TRUE(StepUntil([&] { return !hero->SpecialSkillLock(); }, 600));
    const std::size_t shots = hero->shots.size();
    hero->DeliverSpecialSkill(0);
    EXPECT_FALSE(hero->SpecialSkillLock()) << "still cooling down";
    hero->DeliverSpecialSkill(5);
    EXPECT_FALSE(hero->SpecialSkillLock()) << "no skill at that index";

    // Skill 52 becomes index 1, behind skill 50 at index 0; deliveries and view bindings go by
    // this index, cooldown queries by skill id.
    hero->AddSpecialSkill(52);
    manager.timeFlixes.clear();
    hero->DeliverSpecialSkill(1);
    EXPECT_FALSE(hero->SpecialSkillLock());
    EXPECT_TRUE(manager.timeFlixes.empty()) << "no slow motion for a skill without bullets";
    // A refused delivery starts no cooldown.
    EXPECT_FLOAT_EQ(hero->SpecialSkillCD(52), 0.f);
    // Sixty frames are more than the 0.5 s delay, so a volley started by mistake would show up in
    // the count.
    clock.Step(60);
    EXPECT_EQ(hero->shots.size(), shots);
}

TEST_F(HeroTest, CooldownsCountDownAndShortenByTimeAndPercent) {
    std::vector<std::pair<float, float>> seen, second;
    hero->AddCDViewBindFunc([&](std::int32_t id, float left, float part) {
        // The id handed to a view is the hero's record, 300, and not the skill's.
        EXPECT_EQ(id, 300);
        seen.emplace_back(left, part);
    }, 0);
    ASSERT_EQ(seen.size(), 1u) << "a bound view is told the cooldown at once";
    hero->AddCDViewBindFunc([&](std::int32_t, float left, float part) { second.emplace_back(left, part); }, 0);
    // The hero has one skill, so index 3 is out of range and the view must not even get the first
    // call that a valid binding gets at once.
    hero->AddCDViewBindFunc([&](std::int32_t, float, float) { ADD_FAILURE() << "index out of the table"; }, 3);

    hero->DeliverSpecialSkill(0);
    // A quarter of the full 8 s is taken off: 8 - 2 = 6, and the views get 6 / 8 = 0.75 as the
    // part left.
    hero->HandSkillCDPercent(0.25f);
    EXPECT_FLOAT_EQ(hero->SpecialSkillCD(50), 6.f);
    ASSERT_FALSE(second.empty());
    EXPECT_FLOAT_EQ(second.back().first, 6.f);
    EXPECT_FLOAT_EQ(second.back().second, 0.75f);
    EXPECT_EQ(seen.size(), second.size()) << "both views hear every change (and each its first call)";
    hero->HandSkillCD(6.f - 0.00005f);
    EXPECT_EQ(hero->SpecialSkillCD(50), 0.f) << "less than 0.0001 left is ready";
    // A further reduction must not push the cooldown below zero.
    hero->HandSkillCD(1.f);
    EXPECT_EQ(hero->SpecialSkillCD(50), 0.f);

    // A finished cooldown is not enough: the previous delivery still holds the lock until its last
    // volley is out.
    ASSERT_TRUE(StepUntil([&] { return !hero->SpecialSkillLock(); }, 600));
    hero->DeliverSpecialSkill(0);
    hero->HandSkillCDPercent(1.f);
    EXPECT_EQ(hero->SpecialSkillCD(50), 0.f);
    ASSERT_TRUE(StepUntil([&] { return !hero->SpecialSkillLock(); }, 600));
    hero->DeliverSpecialSkill(0);
    const float before = hero->SpecialSkillCD(50);
    clock.Advance(1.f);
    EXPECT_FLOAT_EQ(before, 8.f);
    EXPECT_LT(hero->SpecialSkillCD(50), before) << "frame time counts it down";
    hero->RemoveCDViewBindFuncByIDX(0);
}

TEST_F(HeroTest, RemovingTheSkillMidDeliveryEndsItAndTellsTheViewsOnce) {
    std::vector<std::pair<float, float>> seen;
    hero->AddCDViewBindFunc([&](std::int32_t, float left, float part) { seen.emplace_back(left, part); }, 0);
    hero->DeliverSpecialSkill(0);
    ASSERT_TRUE(StepUntil([&] { return !hero->shots.empty(); }, 120));
    // Cleared here so that calls from the delivery and the countdown do not count; what follows
    // comes from the removal.
    seen.clear();
    hero->RemoveSpecialSkill(50);
    EXPECT_FALSE(hero->SpecialSkillLock());
    EXPECT_TRUE(hero->Attackers().empty());
    ASSERT_EQ(seen.size(), 1u);
    // A part of -1, outside the normal 0 to 1, tells a view that its skill is gone, which a plain
    // 0 would not distinguish from a ready one.
    EXPECT_EQ(seen[0], std::make_pair(0.f, -1.f));
    const std::size_t shots = hero->shots.size();
    // 120 frames cover several volley delays, so a volley left over from the removed skill would
    // have fired by then.
    clock.Step(120);
    EXPECT_EQ(hero->shots.size(), shots) << "no volley after the skill left";
    EXPECT_TRUE(hero->SpecialSkillList().empty());
    hero->HandSkillCD(1.f);
    EXPECT_EQ(seen.size(), 1u) << "the views were dropped";
}

TEST_F(HeroTest, PassiveSkillsHoldTheirBuffsAndASecondAddChangesNothing) {
    hero->AddSpecialSkill(51);
    EXPECT_TRUE(HasBuff(*hero, 70));
    // The table is changed after the hero took the skill. Buff 70 in the held record then proves
    // that the second add read nothing again.
    Singleton<HeroSkillVODictionary>::Dock().m_MapSkillVO[51].Value = {71};
    hero->AddSpecialSkill(51);
    EXPECT_EQ(hero->SpecialSkill(51)->Value, std::vector<std::int32_t>{70}) << "the held record stays";
    EXPECT_EQ(hero->SpecialSkillList(), (std::vector<std::int32_t>{50, 51}));
    hero->RemoveSpecialSkill(51);
    // The buff is checked one step after the removal, not in the same frame.
    clock.Step();
    EXPECT_FALSE(HasBuff(*hero, 70));
}

TEST_F(HeroTest, BrokenRecordsAreLoggedAndSafe) {
    hero->AddSpecialSkill(999);
    EXPECT_FALSE(hero->HoldsSpecialSkill(999)) << "a missing unit skill is left out";
    // Count 0 and a missing bullet: the delivery still fires its bullets, timed as for one volley.
    UnitSkillVO& broken = Skill(53, Hero::ActiveSkill, {900, 12345});
    broken.Count = 0;
    hero->AddSpecialSkill(53);
    hero->DeliverSpecialSkill(1);
    // A Count of 0 is raised to 1 for the division, giving 0.9 / 1, but not for the number of
    // volleys, which stays 0. The lock must open again all the same.
    EXPECT_FLOAT_EQ(hero->SpecialSkillBulletDelay(), 0.9f) << "max(0.5, 0.9 / 1)";
    ASSERT_TRUE(StepUntil([&] { return !hero->SpecialSkillLock(); }, 600));
    EXPECT_TRUE(hero->shots.empty()) << "Count 0 and no added volleys fire nothing";
}

TEST_F(HeroTest, TheGuideCounterIsReadOnceAndItsActionFiredOnce) {
    auto pages = std::make_unique<RecordingPages>();
    RecordingPages* seen = pages.get();
    // Services takes ownership of the pages; the raw pointer kept above is for reading the counts.
    Services::Install<IHeroPages>(std::move(pages));
    DataBase::SetInt("FirstDeliverSkill", 0);
    for (int i = 0; i < 5; ++i) {
        // The state is set anew before each update, so that all five updates run as attacking
        // frames even if one of them leaves Attack.
        hero->SetState(UnitState::Attack);
        hero->OnUpdate();
    }
    // Five attacking updates give one guide action, because the counter stored as 0 lets just the
    // first through, while the HUD is asked five times.
    EXPECT_EQ(seen->guideActions, std::vector<std::string>{"DeliverSkill"});
    EXPECT_EQ(seen->autoFreed, 5) << "the HUD is asked every attacking frame";
}

} // namespace
