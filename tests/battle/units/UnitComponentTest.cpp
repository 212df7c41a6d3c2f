/*
 * Exercises the components that can be mounted on a unit: making them from records, showing their
 * icon, mounting, plugging and unmounting. The fixture registers record 301 with hit points and a
 * buff and record 302 with attack, and the tests follow their effect into the unit's attributes,
 * buffs and component lists. A unit gives a component up without recycling it;
 * UnitComponentFactory::Recycle is a separate call.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class UnitComponentTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower);
        FixtureTables::Buff(7);
        FixtureTables::Component(301, {FixtureTables::Attribute(1, 50.f), FixtureTables::BuffEntry(7)});
        FixtureTables::Component(302, {FixtureTables::Attribute(3, 4.f)}, 1);
    }
    static AUnitComponent* Make(std::int32_t id) { return UnitComponentFactory::BuildCannonComponent(id); }
};

TEST_F(UnitComponentTest, TheFactoryMakesTheKindOfTheRecord) {
    AUnitComponent* normal = Make(301);
    AUnitComponent* plug = Make(302);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(plug, nullptr);
    EXPECT_NE(dynamic_cast<NormalProp*>(normal), nullptr);
    EXPECT_NE(dynamic_cast<PlugProp*>(plug), nullptr);
    EXPECT_EQ(plug->ID(), 302);
    EXPECT_EQ(plug->ToSetUnit, -1);
    // Kind 2 has a record but no class in the factory, and 399 has no record at all; both come
    // back as null.
    FixtureTables::Component(303, {}, 2);
    EXPECT_EQ(Make(303), nullptr);
    EXPECT_EQ(Make(399), nullptr);
    UnitComponentFactory::Recycle(plug);
    // The pointer is still read after Recycle, so the factory must keep the object and only clear
    // its record.
    EXPECT_EQ(plug->VO(), nullptr);
    UnitComponentFactory::Recycle(nullptr);
}

TEST_F(UnitComponentTest, TheIconViewFollowsItsAnchorUntilTheComponentGoesBack) {
    EnterBattleFlow();
    AUnitComponent* c = Make(302);
    c->ShowView(nullptr);
    EXPECT_EQ(c->ViewHudTF(), nullptr);
    AUnit* u = Build(1);
    c->ShowView(u->HudPoint());
    EXPECT_EQ(c->ViewHudTF(), u->HudPoint());
    clock.Step();
    UnitComponentFactory::Recycle(c);
    EXPECT_EQ(c->ViewHudTF(), nullptr);
    EXPECT_TRUE(c->CompName.empty());
}

TEST_F(UnitComponentTest, MountingThenUnmountingRestoresTheStats) {
    AUnit* u = Build(1);
    AUnitComponent* c = Make(301);
    u->MountUnitComponent(c, false, false, false);
    // Attribute 1 of record 301 adds 50 to the base of 200, and the current hit points rise with
    // the maximum; unmounting takes both back down.
    EXPECT_EQ(u->CurAttr().HP(), 250);
    EXPECT_EQ(u->CurHP(), 250);
    EXPECT_EQ(u->Buffs().size(), 1u);
    EXPECT_TRUE(u->HasComponent(301));
    u->UnMountUnitComponent(c, false, false);
    u->OnUpdate();
    EXPECT_EQ(u->CurAttr().HP(), 200);
    EXPECT_EQ(u->CurHP(), 200);
    EXPECT_TRUE(u->Buffs().empty());
    EXPECT_FALSE(u->HasComponent(301));
    EXPECT_TRUE(c->Active()) << "the component stays with its owner";
}

TEST_F(UnitComponentTest, PlugSlotsLightPerPluggedIdUpToFour) {
    AUnit* u = Build(1);
    std::vector<AUnitComponent*> cs;
    for (int i = 0; i < 5; ++i) {
        cs.push_back(Make(302));
        u->MountUnitComponent(cs.back(), true, false, false);
    }
    // Five plugged ids light only four slots, and the first unmount still leaves four ids, so the
    // count stays at 4.
    EXPECT_EQ(u->LitPlugSlots(), 4);
    u->UnMountUnitComponent(cs[0], false, false);
    EXPECT_EQ(u->LitPlugSlots(), 4);
    // A component mounted without plugging still takes one plugged id of its record away.
    AUnitComponent* quiet = Make(302);
    u->MountUnitComponent(quiet, false, false, false);
    EXPECT_EQ(u->LitPlugSlots(), 4);
    // This takes the plugged ids from 4 to 3 although four plugs are still mounted. The attack
    // follows the mounted ones, hence 10 + 4 * 4 = 26.
    u->UnMountUnitComponent(quiet, false, false);
    EXPECT_EQ(u->PluggedPidUnitComponents()->size(), 3u);
    EXPECT_EQ(u->CurAttr().Atk(), 10 + 4 * 4);
}

TEST_F(UnitComponentTest, RecyclingUnmountsEverythingButLeavesTheComponentsAlive) {
    EnterBattleFlow();
    AUnit* u = Build(1);
    AUnitComponent* c = Make(301);
    u->ShowPlugSlotView();
    u->MountUnitComponent(c, true, false, false);
    u->OnUpdate();
    EXPECT_TRUE(u->IsShowPlugSlot());
    UnitFactory::Recycle(u);
    EXPECT_FALSE(u->IsShowPlugSlot());
    EXPECT_TRUE(u->PickedUnitComponents().empty());
    EXPECT_TRUE(c->Active());
}

TEST_F(UnitComponentTest, SavedComponentListsSkipIdsWithoutRecordAndNoneIsNeverMounted) {
    AUnit* u = Build(1);
    u->MountSavedComponents({301, 555, 302}, false);
    // Id 555 is dropped without leaving a gap, so 302 moves up to index 1.
    ASSERT_EQ(u->PickedUnitComponents().size(), 2u);
    EXPECT_EQ(u->PickedUnitComponents()[1]->ID(), 302);
    u->MountUnitComponent(nullptr, true, false, false);
    EXPECT_EQ(u->PickedUnitComponents().size(), 2u);
    // The optional has no value until something is plugged: the saved list was mounted unplugged,
    // and the null component was turned away despite its plug flag.
    EXPECT_FALSE(u->PluggedPidUnitComponents().has_value());
}

TEST_F(UnitComponentTest, PresetComponentsOfTheBattle) {
    FixtureTables::Unit(1, UnitVO::FunctionTower).ComponentMax = 2;
    AUnit* u = Build(1);
    EXPECT_EQ(u->GetAllComponentsIDs(), nullptr);
    EXPECT_TRUE(u->GetComponentPermission());
    manager.Presets()[1] = {301};
    EXPECT_EQ(u->OwnBattleManagerPreSetComponentsCount(), 1);
    // Permission lasts while the preset count is below ComponentMax: 0 and 1 are under 2, and the
    // second preset reaches the limit.
    EXPECT_TRUE(u->GetComponentPermission());
    manager.Presets()[1] = {301, 302};
    EXPECT_FALSE(u->GetComponentPermission());
    // A unit of no fight (a page's) has no presets.
    u->SetFight(nullptr);
    EXPECT_EQ(u->GetAllComponentsIDs(), nullptr);
    EXPECT_EQ(u->OwnBattleManagerPreSetComponentsCount(), 0);
}

} // namespace
