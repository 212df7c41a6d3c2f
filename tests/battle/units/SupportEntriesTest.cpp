/*
 * Checks two pooled helpers: step records that are reused through a static pool, and cache entries
 * that hold either one component or a list of units. A record goes out through Fetch and back
 * through In, which must wipe it before the next user sees it. An entry takes its kind from the
 * sign of its id, and Clear returns what it holds.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/support/CacheUnit.h"
#include "battle/units/support/FoodStep.h"
#include "core/ecs/Hub.h"
#include "engine/scene/GameObject.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class FoodStepTest : public testing_support::FrameworkTest {
protected:
    void TearDown() override {
        // The pool is static, so records left in it would outlive this test and change another
        // test's count.
        FoodStep::ReleasePool();
        FrameworkTest::TearDown();
    }
};

TEST_F(FoodStepTest, RecordsComeBackFromThePoolReset) {
    FoodStep::ReleasePool();
    std::unique_ptr<FoodStep> step = FoodStep::Fetch();
    FoodStep* first = step.get();
    step->Life = 0.5f;
    step->endProcessCount = 3;
    step->FootStepsProcessType = FootStepsProcessType::End;
    step->Go = engine::GameObject::Create("Foot");
    FoodStep::In(std::move(step));
    // Null is accepted and adds no entry, so the count below is 1 and not 2.
    FoodStep::In(nullptr);
    EXPECT_EQ(FoodStep::PooledCount(), 1u);
    step = FoodStep::Fetch();
    // The same address shows that the record was reused, so the default values below come from a
    // reset and not from a new object.
    EXPECT_EQ(step.get(), first);
    EXPECT_EQ(step->Life, -1.f);
    EXPECT_EQ(step->endProcessCount, 0);
    EXPECT_EQ(step->Go, nullptr);
    FoodStep::In(std::move(step));
    FoodStep::ReleasePool();
    EXPECT_EQ(FoodStep::PooledCount(), 0u);
    EXPECT_NE(FoodStep::Fetch(), nullptr);
}

class CacheUnitTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Component(301, {});
        FixtureTables::Component(305, {});
        FixtureTables::Unit(301, UnitVO::FunctionTower);
    }
};

TEST_F(CacheUnitTest, EntriesOfTheTwoKinds) {
    // A negative id makes a component entry for the positive id, so -301 holds component 301. A
    // positive id makes a unit entry that starts with no units.
    CacheUnit component(-301);
    EXPECT_EQ(component.CacheUnitType, CacheUnitType::Component);
    ASSERT_NE(component.Component, nullptr);
    EXPECT_EQ(component.Component->ID(), 301);
    CacheUnit unit(301);
    EXPECT_EQ(unit.CacheUnitType, CacheUnitType::Unit);
    EXPECT_TRUE(unit.Units.empty());
    EXPECT_EQ(unit.Component, nullptr);
    component.Clear();
}

TEST_F(CacheUnitTest, SwappingTheComponent) {
    CacheUnit entry(-301);
    entry.InitComponentContent(-305, {});
    EXPECT_EQ(entry.ID, -305);
    EXPECT_EQ(entry.Component->ID(), 305);
    EXPECT_EQ(Singleton<Hub<AUnitComponent>>::Dock().GetAllHubCount(), 1) << "the old component went back";
    AUnitComponent* second = entry.Component;
    // Asking for the id already held leaves the component pointer as it was.
    entry.InitComponentContent(-305, {});
    EXPECT_EQ(entry.Component, second);
    entry.Clear();
    EXPECT_EQ(entry.ID, 0);
    EXPECT_EQ(entry.Component, nullptr);
    EXPECT_FALSE(second->Active());
    // A cleared entry stays empty: a later init call gives it no component.
    entry.InitComponentContent(-301, {});
    EXPECT_EQ(entry.Component, nullptr);
}

TEST_F(CacheUnitTest, ClearingAUnitEntryHandsBackItsUnitsAndKeepsTheId) {
    AUnit* preview = Build(301, Combater::Player, {5, 7}, false);
    CacheUnit entry(301);
    entry.Units.push_back(preview);
    entry.Clear();
    // Unlike a component entry, whose id drops to 0, a unit entry can still be found by its id
    // after Clear.
    EXPECT_EQ(entry.ID, 301);
    EXPECT_TRUE(entry.Units.empty());
    EXPECT_FALSE(preview->Active());
}

} // namespace
