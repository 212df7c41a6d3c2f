/*
 * Runs the real battle manager with the real camp and deliver kinds, and checks what its build
 * calls return and register and how the colliders of water pieces follow the fight. The fixture
 * registers the kinds, the body templates and the deliver record first; each test then starts a
 * battle and works on the manager it gets back. The templates live in global slots, which are
 * emptied again after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/units/camps/ACampBase.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/camps/CampKinds.h"
#include "core/hub/Source.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/battle/ManagerTest.h"

namespace {

using testing_support::ManagerTest;

constexpr std::int32_t DeliverId = 6000;

// The real manager over the real camp bases and deliver units.
class ManagerFieldKindsTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        KV::CampKinds::Register();
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitCampPrefabs);
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitDeliverPrefabs);
        KV::doubles::FixtureTables::Unit(DeliverId, KV::UnitVO::FunctionDeliver, 1);
    }
    // The base teardown runs first, so the templates outlast whatever it still takes down.
    // Resetting them keeps one test's templates from reaching the next.
    void TearDown() override {
        ManagerTest::TearDown();
        KV::Source::Battle::UnitCampPrefabs.reset();
        KV::Source::Battle::UnitDeliverPrefabs.reset();
    }
};

TEST_F(ManagerFieldKindsTest, CampsAndDeliverersComeBackAsTheirKindsAndADeadDelivererIsUnregistered) {
    KV::NormalBattleManager& manager = StartBattle();
    KV::ACampBase* camp = manager.BuildSelfBase(2002, manager.LocationPosition(6, 2), 2, "");
    ASSERT_NE(camp, nullptr);
    ASSERT_EQ(manager.bases().size(), 1u);
    EXPECT_EQ(manager.bases().front(), camp->UniqueID());
    KV::ACampBase* enemy = manager.BuildEnemyBase(2003, manager.LocationPosition(6, 18), 1, "");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(manager.enemyBases().front(), enemy->UniqueID());

    KV::ADeliverUnit* deliver = manager.BuildOrGetDeliver(DeliverId, manager.LocationPosition(3, 3), 2);
    ASSERT_NE(deliver, nullptr);
    EXPECT_EQ(manager.BuildOrGetDeliver(DeliverId, manager.LocationPosition(4, 4), 2), deliver);
    // The id is read while the unit still exists; after DestroyDeliver the pointer may no longer
    // be used to ask for it.
    const std::uint64_t id = deliver->UniqueID();
    ASSERT_NE(manager.GetActiveUnitByUniqueID(id), nullptr);
    manager.DestroyDeliver(deliver);
    EXPECT_EQ(manager.GetActiveUnitByUniqueID(id), nullptr);
    EXPECT_FALSE(manager.delivers().ContainsKey(DeliverId));
}

TEST_F(ManagerFieldKindsTest, WaterPiecesBlockPathsFromDeploymentToTheEndOfTheFight) {
    KV::NormalBattleManager& manager = StartBattle();
    // A water piece with its obstacle mask switched off, and a ground piece with one.
    auto piece = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The mask is found by its name, so the spelling has to match MapView's constant exactly.
        engine::GameObject* mask = engine::GameObject::Create("AstarObscleMask", &go->transform());
        auto* box = mask->AddComponent<engine::BoxCollider>();
        // Starting switched off makes a later enabled state proof that the manager switched it on.
        box->SetEnabled(false);
        return std::pair{go, box};
    };
    auto [water, waterBox] = piece("Water");
    auto [ground, groundBox] = piece("Ground");
    using Entry = KV::Pair<std::int32_t, engine::GameObject*>;
    // The entry's key is the piece kind. Both objects are built alike, so this number alone
    // decides which mask is switched on.
    manager.Massifs().TryAdd(3, 5, std::make_shared<Entry>(KV::MapView::WaterPiece, water));
    manager.Massifs().TryAdd(4, 5, std::make_shared<Entry>(1, ground));

    manager.MapWeightReBuildCallback();
    EXPECT_TRUE(waterBox->enabled());
    EXPECT_FALSE(groundBox->enabled());
    clock.Step(2);
    manager.End(false);
    // The end of the fight undoes what the deployment callback did, so the obstacle does not
    // outlive the battle.
    EXPECT_FALSE(waterBox->enabled());
    clock.Step(2);
    // Takes out the entries this test put in by hand, before the fixture is torn down.
    manager.Massifs().Clear();
}

} // namespace
