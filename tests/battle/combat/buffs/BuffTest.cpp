#include <gtest/gtest.h>

#include <filesystem>

#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/buffs/BuffFactory.h"
#include "core/define/Define.h"
#include "core/ecs/Hub.h"
#include "engine/platform/Paths.h"
#include "support/EngineTest.h"

using namespace KV;
using namespace KV::doubles;

namespace {

// Buff 1: +Atk (id 3) stacking to 3; 2: +Atk keep-the-stronger (-1); 3: tag, two
// instances; 4: action limit Disarm; 5: endless tag; 6: tag the unit does not
// accept; 1071: freeze; 8: endless tag with two triggers; 9: unknown type.
constexpr const char* kBuffs = R"({"Data": [
    {"ID": 1, "Type": 1, "CoexistNum": 0, "Tag": 1, "MaxStack": 3, "Value": {"AttributeID": 3, "Value": 0}, "Time": 2000},
    {"ID": 2, "Type": 1, "CoexistNum": 0, "Tag": 1, "MaxStack": -1, "Value": {"AttributeID": 3, "Value": 5}, "Time": 1000},
    {"ID": 3, "Type": 0, "CoexistNum": 2, "Tag": 1, "MaxStack": 1, "Time": -1},
    {"ID": 4, "Type": 2, "CoexistNum": 2, "Tag": 1, "MaxStack": 1, "Value": {"AttributeID": 2}, "Time": 1000},
    {"ID": 5, "Type": 0, "CoexistNum": 0, "Tag": 1, "MaxStack": 1, "Time": -1},
    {"ID": 6, "Type": 0, "CoexistNum": 0, "Tag": 9, "MaxStack": 1, "Time": -1},
    {"ID": 1071, "Type": 1, "CoexistNum": 0, "Tag": 1, "MaxStack": 1, "Value": {"AttributeID": 2, "Value": 1}, "Time": 500},
    {"ID": 8, "Type": 0, "CoexistNum": 0, "Tag": 1, "MaxStack": 1, "Time": -1, "Trigger": [50, 51]},
    {"ID": 9, "Type": 7, "CoexistNum": 0, "Tag": 1, "MaxStack": 1, "Time": -1}]})";
constexpr const char* kTriggers = R"({"Data": [
    {"ID": 50, "ActivateOccasion": 0, "Bullet": 500, "FirstTime": 500, "AttackTime": 1000, "Cooldown": 2000, "MaxTime": 0},
    {"ID": 51, "ActivateOccasion": 1, "ActivateValue": [7], "Bullet": 501, "AttackTime": 1000, "MaxTime": 2}]})";

class BuffTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Write("Buff.json", kBuffs);
        Write("BuffTrigger.json", kTriggers);
        Singleton<BuffVODictionary>::Dock();
        Singleton<BuffTriggerVODictionary>::Dock();
        Settle();
    }
    // Runs buff updates and the holder's removals for n frames of 0.1 s.
    void Fight(FakeCombatUnit& u, int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1, 0.1f);
            u.Holder().UpdateTimeTriggers(0.1f);
            u.Holder().ExecuteRemoveBuffs();
        }
    }
    int Live() { return Singleton<Hub<ABuff>>::Dock().GetAllHubCount(); }
};

TEST_F(BuffTest, StackingByCoexistAndMaxStack) {
    FakeCombatUnit attacker(Record(37));
    FakeCombatUnit u(Record());
    for (int i = 0; i < 4; ++i) u.AddBuff(1, &attacker);  // value 0 takes the attacker's attack
    ASSERT_EQ(u.Buffs().size(), 1u);
    EXPECT_EQ(u.Buffs()[0]->BuffStack, 3);
    EXPECT_FLOAT_EQ(u.applied[3], 111.f);

    u.AddBuff(2, nullptr);
    u.AddBuff(2, nullptr);  // not stronger: only the time restarts
    EXPECT_FLOAT_EQ(u.applied[3], 116.f);
    u.AddBuff(2, &attacker);  // value 5 is still the record's
    EXPECT_FLOAT_EQ(u.applied[3], 116.f);

    u.AddBuff(3, nullptr);
    u.AddBuff(3, nullptr);
    u.AddBuff(3, nullptr);  // at most two instances
    u.AddBuff(6, nullptr);  // tag not in the slots
    u.AddBuff(9, nullptr);  // a type the factory does not build
    EXPECT_EQ(u.Buffs().size(), 4u);

    manager.fighting = true;
    manager.Add(u);
    Fight(u, 21);  // buff 1 (2 s) and buff 2 (1 s) end and withdraw everything they added
    EXPECT_FLOAT_EQ(u.applied[3], 0.f);
    EXPECT_EQ(u.Buffs().size(), 2u);
    EXPECT_EQ(Live(), 2);
}

TEST_F(BuffTest, StrongerValueReplacesTheWeakerOne) {
    FakeCombatUnit attacker(Record(37));
    FakeCombatUnit u(Record());
    u.AddBuff(2, nullptr);
    Singleton<BuffVODictionary>::Dock().m_MapBuffVO[2].Value.Value = 0;  // now worth the attacker's 37
    u.AddBuff(2, &attacker);
    EXPECT_FLOAT_EQ(u.applied[3], 37.f);
    EXPECT_FLOAT_EQ(u.Buffs()[0]->CompObj.Value, 37.f);
}

TEST_F(BuffTest, AgesOnlyWhileFightingAndSustainLengthensIt) {
    FakeCombatUnit attacker(Record());
    attacker.ChangeAttr().StatusSustain(50);
    FakeCombatUnit u(Record());
    manager.Add(u);
    u.AddBuff(1, &attacker);
    u.AddBuff(5, nullptr);
    EXPECT_EQ(u.Buffs()[0]->Duration(), 3000);
    Fight(u, 50);  // deployment: nothing ages
    EXPECT_EQ(u.Buffs().size(), 2u);
    manager.fighting = true;
    Fight(u, 29);
    EXPECT_EQ(u.Buffs().size(), 2u);
    Fight(u, 2);
    ASSERT_EQ(u.Buffs().size(), 1u);  // the endless one stays
    EXPECT_EQ(u.Buffs()[0]->VO().ID, 5);
}

TEST_F(BuffTest, OverlappingLimitsClearTheBitWhenTheFirstEnds) {
    FakeCombatUnit u(Record());
    manager.fighting = true;
    manager.Add(u);
    u.AddBuff(4, nullptr);
    Fight(u, 5);
    u.AddBuff(4, nullptr);
    EXPECT_EQ(u.actionLimit(), 2);
    Fight(u, 6);  // the first ends, the second still runs
    EXPECT_EQ(u.Buffs().size(), 1u);
    EXPECT_EQ(u.actionLimit(), 0);
    Fight(u, 6);
    EXPECT_TRUE(u.Buffs().empty());
}

// The shipped freeze records, read by the game's loader: each one slows its holder by
// the record's own reduction of the move speed on either side, whatever strength the
// freeze assistants have, and its tint and its slow go when it ends.
TEST_F(BuffTest, ShippedFreezesSlowTheirHolderAndTheirTintGoes) {
    std::filesystem::copy_file(testing_support::SourceDir() / "content/Config/Buff.json",
                               std::filesystem::path(engine::Paths::PackagedFolder()) / "Config" / "ShippedBuff.json");
    Singleton<BuffVODictionary>::Dock().Init("/ShippedBuff.json");
    Settle();
    constexpr std::int32_t kMoveSpeedPercent = 12;
    struct Case {
        std::int32_t buff;
        Combater side;
        std::int32_t assistant;  // the freeze assistants' attack
        float slow;
        int frames;  // frames of 0.1 s until it has ended
    };
    const Case cases[] = {
        {1071, Combater::Enemy, 3, -30.f, 21},     {1071, Combater::Player, 3, -30.f, 21},
        {9981, Combater::Enemy, 8, -50.f, 31},     {1112970, Combater::Enemy, 3, -30.f, 21},
        {1122970, Combater::Player, 1, -30.f, 21},
    };
    for (const Case& c : cases) {
        Define::Setting::PlayerIceEffectiveValue = c.assistant;
        Define::Setting::EnemyIceEffectiveValue = c.assistant;
        FakeCombatUnit unit(Record(10, {1, 2, 3}), c.side);
        manager.fighting = true;
        manager.Add(unit);
        unit.AddBuff(c.buff, nullptr);
        ASSERT_EQ(unit.Buffs().size(), 1u) << c.buff;
        EXPECT_FLOAT_EQ(unit.applied[kMoveSpeedPercent], c.slow) << c.buff;
        EXPECT_EQ(unit.tints.size(), 1u) << c.buff;
        Fight(unit, c.frames);
        EXPECT_TRUE(unit.Buffs().empty()) << c.buff;
        EXPECT_TRUE(unit.tints.empty()) << c.buff;
        EXPECT_FLOAT_EQ(unit.applied[kMoveSpeedPercent], 0.f) << c.buff;
        manager.Remove(unit);
    }
    Define::Setting::PlayerIceEffectiveValue = 3;
    Define::Setting::EnemyIceEffectiveValue = 3;
}

// A freeze record without a reduction of its own slows by the other side's freeze
// assistant's strength.
TEST_F(BuffTest, AFreezeWithoutItsOwnValueSlowsByTheAssistantsStrength) {
    Define::Setting::PlayerIceEffectiveValue = 8;
    FakeCombatUnit enemy(Record(), Combater::Enemy);
    manager.fighting = true;
    manager.Add(enemy);
    enemy.AddBuff(1071, nullptr);
    EXPECT_FLOAT_EQ(enemy.applied[2], -8.f);
    Fight(enemy, 6);
    EXPECT_FLOAT_EQ(enemy.applied[2], 0.f);
    Define::Setting::PlayerIceEffectiveValue = 3;
}

TEST_F(BuffTest, ParkedTriggersAreFew) {
    for (int i = 0; i < 6; ++i) BuffFactory::Recycle(std::make_unique<BuffTrigger>());
    EXPECT_EQ(BuffFactory::ParkedTriggerCount(), 5u);
    BuffFactory::ReleaseCache();
    EXPECT_EQ(BuffFactory::ParkedTriggerCount(), 0u);
}

TEST_F(BuffTest, TimeTriggerFollowsFirstTimeAndCooldownWhileFighting) {
    FakeCombatUnit u(Record());
    manager.Add(u);
    u.AddBuff(8, nullptr);
    u.AddBuff(8, nullptr);  // the same buff instance registers no second trigger
    ASSERT_EQ(u.Holder().Triggers(TriggerType::Unlimited).size(), 1u);
    u.Holder().ActiveBuffTriggers();
    Fight(u, 30);
    EXPECT_TRUE(u.shots.empty());  // never during deployment
    manager.fighting = true;
    Fight(u, 5);
    ASSERT_EQ(u.shots.size(), 1u);
    EXPECT_EQ(u.shots[0].first, 500);
    EXPECT_EQ(u.shots[0].second, &u);
    Fight(u, 19);
    EXPECT_EQ(u.shots.size(), 1u);
    Fight(u, 1);
    EXPECT_EQ(u.shots.size(), 2u);
}

TEST_F(BuffTest, TagTriggersCountTheirFiringsAndHoldBackTimeTriggers) {
    FakeCombatUnit u(Record());
    FakeCombatUnit target(Record());
    manager.Add(u);
    u.AddBuff(8, nullptr);
    u.Holder().ActiveBuffTriggers();
    u.Holder().TriggerAttack(TriggerType::BulletTag, &target, false, 3);  // tag not listed
    EXPECT_TRUE(u.shots.empty());
    for (int i = 0; i < 3; ++i) u.Holder().TriggerAttack(TriggerType::BulletTag, &target, false, 7);
    EXPECT_EQ(u.shots.size(), 2u);  // MaxTime 2
    EXPECT_EQ(u.Holder().Triggers(TriggerType::Unlimited)[0]->CD, 1000);  // held back from 500
    EXPECT_EQ(u.Holder().Triggers(TriggerType::BulletTag)[0]->RemainExecuteTimes, 0);

    u.RemoveBuff(8);
    u.Holder().ExecuteRemoveBuffs();
    EXPECT_TRUE(u.Holder().Triggers(TriggerType::Unlimited).empty());
    EXPECT_TRUE(u.Holder().Triggers(TriggerType::BulletTag).empty());
    EXPECT_EQ(BuffFactory::ParkedTriggerCount(), 2u);
}

}  // namespace
