// Built without any UI library: the units' model fights on its own, and every view
// the units would show is simply absent.
#include <gtest/gtest.h>

#include "contracts/NullBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/buildings/AAtkTower.h"
#include "engine/physics/Physics.h"
#include "tests/battle/units/BuildingsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

class HeadlessBattleTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        EnterBattleFlow();
        Fight();
    }
};

TEST_F(HeadlessBattleTest, ACannonKillsAMonsterAndTakesHitsWithNoViewsInstalled) {
    ASSERT_NE(dynamic_cast<KV::NullBattlePresentation*>(&KV::Services::Get<KV::IBattlePresentation>()), nullptr)
        << "the battle shows nothing in this program";
    Tower(1, 0);
    MonsterRecord(50, 25);
    auto* cannon = dynamic_cast<Cannon*>(Place(1, {5, 7}));
    ASSERT_NE(cannon, nullptr);
    AUnit* monster = Monster(50, cannon->Position() + glm::vec3(2.f, 0.f, 0.f));
    clock.Step(2);
    ASSERT_EQ(cannon->Target(), monster);
    // One shot of 10 per second: the third kills it.
    clock.Advance(3.05f);
    EXPECT_FALSE(monster->IsAlive());
    EXPECT_EQ(static_cast<FixtureMonster*>(monster)->hits, (std::vector<std::int32_t>{10, 10, 10}));

    // A hit on the cannon lowers its hit points; its bar and number have nowhere to go.
    const std::int32_t before = cannon->CurHP();
    cannon->Damage(5, nullptr, nullptr);
    EXPECT_EQ(cannon->CurHP(), before - 5);
    cannon->ShowStarUI();
    EXPECT_FALSE(cannon->IsShowStarUI()) << "no star view without the views";
    cannon->ShowPlugSlotView();
    cannon->HidePlugSlotView();
    UnitFactory::Recycle(cannon);
}

} // namespace
