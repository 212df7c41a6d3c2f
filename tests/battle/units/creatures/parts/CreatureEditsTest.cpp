/*
 * Checks how components mounted on a creature change the records it works with: its unit, bullet,
 * skill, buff and trigger values. Mounting grants edit groups, skills or appearances and
 * unmounting withdraws them, one occurrence at a time. The tests compare the creature's records
 * before and after, starting from table rows that the fixture writes before the creature is built.
 */
#include <gtest/gtest.h>

#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// Creature 100 shoots bullet 900 (speed 3). Group 70 speeds that bullet up by 1; group 71
// holds a unit row (reach + 1) and a unit-skill row; components: 310 grants 70, 311
// grants 70 twice, 312 grants 71, 313 and 314 set bullet appearances 7 and 8, 315 adds
// skill 40.
class CreatureEditsTest : public CreaturesTest {
protected:
    // An edit row names its own ID, its group, the ID of the record it changes, a phrase, an
    // operation and a value. The phrase's thousands pick the kind of record: 1100 reaches the
    // unit's RangeMax, 2040 the bullet's Speed, 6030 a unit skill's Cooldown. Row 701 thus takes
    // bullet 900 from 3 to 4.
    void SetUp() override {
        CreaturesTest::SetUp();
        FixtureTables::Bullet(900).Speed = 3.f;
        FixtureTables::EditRow(701, 70, 900, 2040, 1, 1.f);
        FixtureTables::EditRow(711, 71, 100, 1100, 1, 1.f);
        FixtureTables::EditRow(712, 71, 50, 6030, 4, 2.f);
        FixtureTables::Component(310, {FixtureTables::EditEntry(70)});
        FixtureTables::Component(311, {FixtureTables::EditEntry(70), FixtureTables::EditEntry(70)});
        FixtureTables::Component(312, {FixtureTables::EditEntry(71)});
        FixtureTables::Component(313, {FixtureTables::AppearanceEntry(7.f)});
        FixtureTables::Component(314, {FixtureTables::AppearanceEntry(8.f)});
        FixtureTables::Component(315, {FixtureTables::SkillEntry(40)});
        EnterBattleFlow();
        creature = Creature(100, Combater::Player, {5, 8});
        ASSERT_NE(creature, nullptr);
    }
    // Returns the component so that a test can unmount that very instance later, even when two
    // were built from the same ID.
    AUnitComponent* Mount(std::int32_t id) {
        AUnitComponent* c = UnitComponentFactory::BuildCannonComponent(id);
        creature->MountUnitComponent(c, false, true, true);
        return c;
    }
    // No expected speed is -1, so a missing bullet record fails the comparison instead of being
    // dereferenced.
    float BulletSpeed() const { return creature->AttackBulletVO() ? creature->AttackBulletVO()->Speed : -1.f; }

    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureEditsTest, EditsApplyByPhraseRangeAndEachGrantCounts) {
    // The address is kept as well as the value: a unit record rebuilt with equal contents would
    // still show up as a different object.
    const UnitVO* before = &creature->VO();
    Mount(310);
    EXPECT_FLOAT_EQ(BulletSpeed(), 4.f);
    EXPECT_FLOAT_EQ(creature->VO().RangeMax, 1.f) << "bullet-only edits keep the unit record";
    EXPECT_EQ(&creature->VO(), before);
    AUnitComponent* twice = Mount(311);
    EXPECT_FLOAT_EQ(BulletSpeed(), 6.f) << "a group granted three times applies three times";
    ASSERT_TRUE(creature->OwnEditList());
    EXPECT_EQ(*creature->OwnEditList(), (std::vector<std::int32_t>{70, 70, 70}));

    Mount(312);
    EXPECT_FLOAT_EQ(creature->VO().RangeMax, 2.f);
    EXPECT_FLOAT_EQ(BulletSpeed(), 6.f) << "the bullet is rebuilt with every bullet edit";
    // ID 50 matches row 712, whose operation 4 leaves the cooldown at its value of 2; adding would
    // give 10. Row 711 is granted by the same group but names unit 100, so it leaves the skill
    // alone.
    UnitSkillVO skill;
    skill.ID = 50;
    skill.Cooldown = 8.f;
    creature->EffectEditUnitSkillVO(skill);
    EXPECT_FLOAT_EQ(skill.Cooldown, 2.f) << "unit-skill rows apply to unit-skill records only";

    // Component 311 granted group 70 twice, so two of the three go and 3 + 1 remains.
    creature->UnMountUnitComponent(twice, true, true);
    EXPECT_FLOAT_EQ(BulletSpeed(), 4.f) << "each withdrawal takes one occurrence";
}

TEST_F(CreatureEditsTest, AChallengeBattleIgnoresComponents) {
    FakeBattleModel challenge{BattleType::ChallengeBattle};
    // The creature was built before this switch, so the battle joined at mount time is what
    // decides. The challenge model is a local, which is why the manager rejoins the fixture's
    // battle before the test returns.
    manager.JoinRun(&challenge);
    Mount(310);
    Mount(315);
    EXPECT_FALSE(creature->OwnEditList());
    EXPECT_TRUE(creature->AddSkill().empty());
    EXPECT_FLOAT_EQ(BulletSpeed(), 3.f);
    manager.JoinRun(&battle);
}

TEST_F(CreatureEditsTest, AddedSkillsAndAppearancesComeAndGoWithTheirComponents) {
    AUnitComponent* a = Mount(315);
    AUnitComponent* b = Mount(315);
    EXPECT_EQ(creature->AddSkill(), (std::vector<std::int32_t>{40, 40}));
    creature->UnMountUnitComponent(a, false, true);
    creature->UnMountUnitComponent(b, false, true);
    EXPECT_TRUE(creature->AddSkill().empty());
    creature->AddictiveSkill(FixtureTables::SkillEntry(40), false);
    EXPECT_TRUE(creature->AddSkill().empty()) << "removing a skill that is not there does nothing";

    AUnitComponent* seven = Mount(313);
    AUnitComponent* eight = Mount(314);
    // The appearance mounted last wins, and the earlier one must be remembered, since unmounting 8
    // brings back 7.
    EXPECT_EQ(creature->AttackBulletVO()->Appearance, 8);
    creature->UnMountUnitComponent(eight, false, true);
    EXPECT_EQ(creature->AttackBulletVO()->Appearance, 7) << "the other component's appearance stays";
    creature->UnMountUnitComponent(seven, false, true);
    EXPECT_EQ(creature->AttackBulletVO()->Appearance, 0);
}

TEST_F(CreatureEditsTest, WithdrawingAnEditWithoutAnyGrantedStopsBeforeTheRefresh) {
    // Group 71 keeps the edit list filled, so the withdrawal of 70 below meets a list that exists
    // but lacks that entry. Both the list and the edited range must come through unchanged.
    Mount(312);
    ASSERT_FLOAT_EQ(creature->VO().RangeMax, 2.f);
    AUnitComponent* c = UnitComponentFactory::BuildCannonComponent(310);
    creature->MountUnitComponent(c, false, false, false);  // mounted without its edit
    creature->UnMountUnitComponent(c, true, true);
    EXPECT_EQ(*creature->OwnEditList(), std::vector<std::int32_t>{71}) << "an edit that was never granted";
    EXPECT_FLOAT_EQ(creature->VO().RangeMax, 2.f);
}

TEST_F(CreatureEditsTest, BuffsAndTheirTriggersGivenToTheCreatureTakeItsEdits) {
    FixtureTables::Buff(60).MaxStack = 1;
    FixtureTables::Buff(60).Trigger = {63};
    FixtureTables::Trigger(63, static_cast<int>(TriggerType::Dead), 910).FirstTime = 100;
    // Phrase 4040 adds to a buff's MaxStack and 5040 to a trigger's FirstTime, so buff 60 goes
    // from 1 to 3 and its trigger 63 from 100 to 150. If row 723 were applied to buff 60 too,
    // MaxStack would be 8.
    FixtureTables::EditRow(721, 72, 60, 4040, 1, 2.f);
    FixtureTables::EditRow(722, 72, 63, 5040, 1, 50.f);
    FixtureTables::EditRow(723, 72, 61, 4040, 1, 5.f);  // another buff's row
    FixtureTables::Component(316, {FixtureTables::EditEntry(72)});

    creature->AddBuff(60, nullptr);
    ASSERT_EQ(creature->Buffs().size(), 1u);
    EXPECT_EQ(creature->Buffs().back()->VO().MaxStack, 1) << "no edits granted yet";
    creature->RemoveBuff(60);
    // Carries out the removal now, so that the single buff counted after the next AddBuff is the
    // one created with the edits granted.
    creature->BuffTriggers().ExecuteRemoveBuffs();

    Mount(316);
    creature->AddBuff(60, nullptr);
    ASSERT_EQ(creature->Buffs().size(), 1u);
    EXPECT_EQ(creature->Buffs().back()->VO().MaxStack, 3);
    const auto& triggers = creature->BuffTriggers().Triggers(TriggerType::Dead);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers.front()->VO.FirstTime, 150);
}

} // namespace
