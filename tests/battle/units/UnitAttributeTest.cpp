/*
 * Checks how attribute effects, damage, buffs with triggers and magics change a unit's values.
 * Effects write modifiers that are added and later withdrawn with the same entry. Damage is scaled
 * by the hit record and then by the victim, lowers the hit points and may run triggers on both
 * sides. The fixtures fill the tables before they build units, and the manager and battle doubles
 * record what the units ask for.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnit.h"
#include "core/define/Define.h"
#include "data/tables/item/MagicVO.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class UnitAttributeTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower);
    }
    // A unit at `cur` of 200 hit points.
    AUnit* UnitAt(std::int32_t cur) {
        AUnit* u = Build(1);
        // Writes the current hit points directly. Going through Damage would also colour the unit
        // and could ask the battle to start.
        u->ChangeAttr().ViewHPValue.SetProperty(cur);
        return u;
    }
};

// One effect applied to a unit with a base maximum of 200, with the expected current and maximum
// hit points after adding it and again after withdrawing it.
struct HpCase {
    const char* name;
    std::int32_t attribute;
    float value;
    std::int32_t startHp;
    bool withdrawFirstAdd;  // add, then withdraw
    std::int32_t afterAddHp, afterAddMax;
    std::int32_t afterWithdrawHp, afterWithdrawMax;
};

TEST_F(UnitAttributeTest, HitPointEffectsAddAndWithdraw) {
    // A raised maximum lifts the current points by the same amount, but withdrawing only cuts them
    // down to the new maximum. From 50, +100 gives 150 of 300 and then 150 of 200; from 200 it
    // gives 300 of 300 and then 200 of 200. Attribute 10 raises the maximum alone.
    const HpCase cases[] = {
        {"HP +100 at 50", 1, 100.f, 50, true, 150, 300, 150, 200},
        {"HP +100 at 250 of 300", 1, 100.f, 200, true, 300, 300, 200, 200},
        {"HPP +50 at 100", 11, 50.f, 100, true, 200, 300, 200, 200},
        {"CurHPP +50 keeps the current", 10, 50.f, 100, true, 100, 300, 100, 200},
        {"CurHP changes nothing shown", 0, 80.f, 100, true, 100, 200, 100, 200},
        {"BaseHP +100 at 100", 26, 100.f, 100, true, 200, 300, 200, 200},
    };
    for (const HpCase& c : cases) {
        AUnit* u = UnitAt(c.startHp);
        const ComponentObj e = FixtureTables::Attribute(c.attribute, c.value);
        u->SetAttribute(e, true);
        EXPECT_EQ(u->CurHP(), c.afterAddHp) << c.name;
        EXPECT_EQ(u->CurAttr().HP(), c.afterAddMax) << c.name;
        u->SetAttribute(e, false);
        EXPECT_EQ(u->CurHP(), c.afterWithdrawHp) << c.name;
        EXPECT_EQ(u->CurAttr().HP(), c.afterWithdrawMax) << c.name;
        UnitFactory::Recycle(u);
    }
}

TEST_F(UnitAttributeTest, WholeModifiersTruncateAndFloatModifiersKeepTheFraction) {
    AUnit* u = Build(1);
    // Attribute 3 is a whole number, so 2.7 is stored as 2. The withdrawal must truncate the same
    // way, or a remainder would stay on the unit after each effect.
    u->SetAttribute(FixtureTables::Attribute(3, 2.7f), true);
    u->SetAttribute(FixtureTables::Attribute(16, 2.7f), true);
    EXPECT_EQ(u->ChangeAttr().Atk(), 2);
    EXPECT_FLOAT_EQ(u->ChangeAttr().DamageCorrect(), 2.7f);
    u->SetAttribute(FixtureTables::Attribute(3, 2.7f), false);
    u->SetAttribute(FixtureTables::Attribute(16, 2.7f), false);
    EXPECT_EQ(u->ChangeAttr().Atk(), 0);
    EXPECT_FLOAT_EQ(u->ChangeAttr().DamageCorrect(), 0.f);
}

TEST_F(UnitAttributeTest, AnUnknownAttributeChangesNothing) {
    AUnit* u = Build(1);
    for (std::int32_t id : {9, -1, 33}) u->SetAttribute(FixtureTables::Attribute(id, 50.f), true);
    EXPECT_EQ(u->CurHP(), 200);
    EXPECT_EQ(u->CurAttr().HP(), 200);
    // The flag shows that no modifier was touched, which the unchanged hit points alone would not
    // prove.
    EXPECT_FALSE(u->ChangeAttr().needRefresh);
}

TEST_F(UnitAttributeTest, RecoverAndCooldown) {
    AUnit* u = UnitAt(150);
    // Zero and negative healing are ignored, so healing cannot be used to hurt. The 80 below would
    // reach 230 and is cut to the maximum of 200.
    u->RecoverHP(0);
    u->RecoverHP(-5);
    EXPECT_EQ(u->CurHP(), 150);
    u->RecoverHP(80);
    EXPECT_EQ(u->CurHP(), 200);
    u->CD(2.f);
    // 2 - 5 would be -3; the cooldown stops at 0, both when changed and when set.
    u->ChangeAttackCD(-5.f);
    EXPECT_EQ(u->CD(), 0.f);
    u->CD(-1.f);
    EXPECT_EQ(u->CD(), 0.f);
}

TEST_F(UnitAttributeTest, DamageIsScaledInSinglePrecisionByTheAttackerThenTheVictim) {
    AUnit* shooter = Build(1);
    AUnit* victim = Build(1, Combater::Enemy);
    victim->SetAttribute(FixtureTables::Attribute(16, 40.f), true);
    victim->SetAttribute(FixtureTables::Attribute(20, 40.f), true);
    // 1.4 x 125 x 1.4 is 245 in single precision (and 244.99... in double).
    EXPECT_EQ(victim->ScaleDamage(125, nullptr), 245);
    auto hit = shooter->MakeHitRecord(victim);
    hit->AttackCorrect = 100.f;
    hit->AttackCorrect2 = -50.f;
    // The attacker's two corrections multiply: 2.0 x 0.5 = 1, so the result stays 245. Added
    // together they would give +50 %.
    EXPECT_EQ(victim->ScaleDamage(125, hit.get()), 245);
    victim->Damage(125, hit.get(), nullptr);
    // Hit points are not held at zero: the victim ends at -45.
    EXPECT_EQ(victim->CurHP(), 200 - 245);
    EXPECT_FALSE(victim->IsAlive());
}

// Both units are built from one record, so each carries the same buff with three triggers. Each
// trigger fires its own bullet id, so counting the shots of 901, 902 or 903 on a unit tells which
// trigger ran, and on whom.
class KillTriggerTest : public UnitAttributeTest {
protected:
    void SetUp() override {
        UnitAttributeTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower).Buff = {80};
        FixtureTables::Buff(80).Trigger = {81, 82, 83};
        FixtureTables::Trigger(81, static_cast<int>(TriggerType::KillTarget), 901);
        FixtureTables::Trigger(82, static_cast<int>(TriggerType::BeDamage), 902);
        FixtureTables::Trigger(83, static_cast<int>(TriggerType::Dead), 903);
        EnterBattleFlow();
        // Marks the fight as running; otherwise the first hit would also ask the battle to start.
        manager.fighting = true;
        shooter = static_cast<FixtureTower*>(Build(1));
        victim = static_cast<FixtureTower*>(Build(1, Combater::Enemy));
        clock.Step(2);
    }
    std::unique_ptr<UnitInterActiveObject> Hit() { return shooter->MakeHitRecord(victim); }
    static int Shots(const FixtureTower& u, std::int32_t bullet) {
        int n = 0;
        // Adds 1 for each recorded shot of that bullet, whatever its target.
        for (const auto& [id, target] : u.shots) n += id == bullet;
        return n;
    }
    FixtureTower* shooter = nullptr;
    FixtureTower* victim = nullptr;
};

TEST_F(KillTriggerTest, ALethalHitRunsTheKillersTriggersOnceAndLaterHitsDoNot) {
    auto hit = Hit();
    victim->Damage(150, hit.get(), nullptr);
    EXPECT_EQ(Shots(*shooter, 901), 0);
    // 150 leaves 50 of 200, so this hit of 60 is the lethal one. The two hits after it strike a
    // dead unit: they bring no further kill, yet the victim's damage trigger still runs, four
    // times in all.
    victim->Damage(60, hit.get(), nullptr);
    EXPECT_EQ(Shots(*shooter, 901), 1);
    victim->Damage(60, hit.get(), nullptr);
    victim->Damage(60, hit.get(), nullptr);
    EXPECT_EQ(Shots(*shooter, 901), 1);
    EXPECT_EQ(Shots(*victim, 902), 4);
}

TEST_F(KillTriggerTest, DyingRunsTheDeadTriggersAtItselfAndAsksForReplans) {
    auto hit = Hit();
    victim->Damage(500, hit.get(), nullptr);
    ASSERT_EQ(Shots(*victim, 903), 1);
    // The death trigger aims at the dying unit itself, and its shot comes last, after that of the
    // damage trigger.
    EXPECT_EQ(victim->shots.back().second, victim);
    EXPECT_EQ(victim->State(), UnitState::Dead);
    ASSERT_EQ(manager.replans.size(), 1u);
    EXPECT_EQ(manager.replans[0], static_cast<IUnit*>(victim));
    EXPECT_EQ(manager.blockClears, 1);
}

TEST_F(KillTriggerTest, HitsWithoutRecordOrOfNoDamage) {
    // A hit of no damage runs no damage trigger even though its attacker is known.
    victim->Damage(0, Hit().get(), nullptr);
    EXPECT_EQ(Shots(*victim, 902), 0);
    victim->Damage(500, nullptr, nullptr);
    // Without a hit record nobody is credited with the kill, so the shooter's trigger stays
    // silent.
    EXPECT_EQ(Shots(*shooter, 901), 0);
    // A damage trigger without a known attacker spends its firing on no target.
    EXPECT_EQ(Shots(*victim, 902), 1);
    EXPECT_EQ(victim->shots.front().second, nullptr);
}

TEST_F(UnitAttributeTest, HitsStayRedUntilAFifthOfASecondAfterTheLast) {
    EnterBattleFlow();
    AUnit* u = Build(1);
    u->Damage(1, nullptr, nullptr);
    EXPECT_EQ(u->CurrentColor(), Define::Setting::DefaultBeAttackedColor);
    clock.Advance(0.1f);
    u->Damage(1, nullptr, nullptr);
    // Now 0.25 s after the first hit but only 0.15 s after the second, so the unit is still red:
    // each hit restarts the time. The next advance makes it 0.25 s after the last hit.
    clock.Advance(0.15f);
    EXPECT_EQ(u->CurrentColor(), Define::Setting::DefaultBeAttackedColor);
    clock.Advance(0.1f);
    EXPECT_EQ(u->CurrentColor(), glm::vec4(1.f));
}

TEST_F(UnitAttributeTest, AHitBeforeTheFightAsksTheBattleToStartExceptOnDeliverUnits) {
    FixtureTables::Unit(2, UnitVO::FunctionDeliver);
    Build(2)->Damage(1, nullptr, nullptr);
    EXPECT_EQ(battle.starts, 0);
    Build(1)->Damage(1, nullptr, nullptr);
    EXPECT_EQ(battle.starts, 1);
    // With the fight running, the same hit asks for nothing and the count stays at 1.
    manager.fighting = true;
    Build(1)->Damage(1, nullptr, nullptr);
    EXPECT_EQ(battle.starts, 1);
}

class MagicTest : public UnitAttributeTest {
protected:
    // As the cases below show, side 1 lands on the enemy and side 2 on the player. The default tag
    // 1 matches the tag that SetUp gives the unit record.
    static FunctionObj Entry(std::int32_t camp, std::int32_t buff, std::int32_t tag = 1) {
        FunctionObj f;
        f.Camp = camp;
        f.BuffID = buff;
        f.MagicTag = tag;
        return f;
    }
    void SetUp() override {
        UnitAttributeTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower).MagicTag = 1;
        for (int id : {91, 92, 93}) FixtureTables::Buff(id);
    }
    static std::vector<std::int32_t> Ids(const AUnit& u) {
        std::vector<std::int32_t> ids;
        // Keeps the order in which the buffs were attached, which the cases compare too.
        for (const ABuff* b : u.Buffs()) ids.push_back(b->VO().ID);
        return ids;
    }
};

// The entries apply in order up to the first one that takes part and names another
// side (or none): the walk stops there. An entry of another tag does not take part.
TEST_F(MagicTest, BuffMagicsStopAtTheFirstEntryOfAnotherSide) {
    struct Case {
        std::vector<FunctionObj> entries;
        std::vector<std::int32_t> player, enemy;
    };
    // In the third case the player skips 93 for its foreign tag 4, takes 92, and stops at side 3,
    // so the last 93 is never reached. In the second case the enemy stops at the very first entry
    // and misses 91, although that one names its side.
    const std::vector<Case> cases = {
        {{Entry(1, 91), Entry(2, 92)}, {}, {91}},
        {{Entry(2, 92), Entry(1, 91), Entry(2, 93)}, {92}, {}},
        {{Entry(2, 93, 4), Entry(2, 92), Entry(3, 91), Entry(2, 93)}, {92}, {}},
        {{Entry(1, 91), Entry(1, 93)}, {}, {91, 93}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        MagicVO magic;
        magic.Type = 0;
        magic.Value = cases[i].entries;
        AUnit* player = Build(1);
        AUnit* enemy = Build(1, Combater::Enemy);
        player->AttachMagic(magic);
        enemy->AttachMagic(magic);
        EXPECT_EQ(Ids(*player), cases[i].player) << "case " << i;
        EXPECT_EQ(Ids(*enemy), cases[i].enemy) << "case " << i;
        enemy->DetachMagic(magic);
        // The list is checked only after an update, so the test does not require detached buffs to
        // vanish at once.
        enemy->OnUpdate();
        EXPECT_TRUE(enemy->Buffs().empty()) << "case " << i;
    }
}

TEST_F(MagicTest, SlotMagicsChangeTheComponentLimit) {
    MagicVO magic;
    magic.Type = 101;
    // The entry names side 0 and still counts for a player's unit, so this type does not follow
    // the side rule of the buff magics. Its Num is the change: 2 + 1 = 3 slots, and 2 again after
    // detaching.
    magic.Value = {Entry(0, 0)};
    magic.Value[0].Num = 1;
    FixtureTables::Unit(1, UnitVO::FunctionTower).ComponentMax = 2;
    AUnit* u = Build(1);
    u->AttachMagic(magic);
    EXPECT_EQ(u->CurAttr().MaxComponentNum(), 3);
    u->DetachMagic(magic);
    EXPECT_EQ(u->CurAttr().MaxComponentNum(), 2);
}

} // namespace
