// The grid of a challenge battle: where cells lie in the world, which footprints the
// four placement tests let be built, the deploy areas and their markers, and the
// dynamic map around enemy bases.
#include <gtest/gtest.h>

#include "battle/map/OutlineHighlighter.h"
#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

using Shape = KV::IBattleManager::Shape;
const Shape kOne{{1}};
const Shape kBlock{{1, 1}, {1, 1}};
constexpr float OriginX = -7.f;
constexpr float OriginZ = -18.f;

// The deploy-area template: a marker whose sign child carries a highlighter.
std::shared_ptr<engine::GameObject> MarkerTemplate() {
    std::shared_ptr<engine::GameObject> marker = engine::GameObject::CreateTemplate("AssignDenyObject");
    std::unique_ptr<engine::GameObject> sign = engine::GameObject::CreateTemplate("Sign");
    sign->AddComponent<KV::OutlineHighlighter>();
    marker->AddTemplateChild(std::move(sign));
    return marker;
}

class GridTest : public testing_support::ChallengeFieldTest {
protected:
    void SetUp() override {
        ChallengeFieldTest::SetUp();
        KV::Source::Battle::AssignPrefabs.emplace()["AssignDenyObject"] = MarkerTemplate();
    }
    void TearDown() override {
        KV::Define::Setting::DefaultEnemyBaseDenyArea = 0;
        ChallengeFieldTest::TearDown();
        KV::Source::Battle::AssignPrefabs.reset();
    }
    glm::ivec2 Index(const KV::ChallengeBattleManager& manager, glm::vec3 p) const {
        glm::ivec2 c;
        manager.LocationIndex(p, c.x, c.y);
        return c;
    }
    static glm::vec3 World(float x, float z) { return {OriginX + x, 0.f, OriginZ + z}; }
};

TEST_F(GridTest, TheEdgeCasesOfTheGrid) {
    // Before the first fight map is set up the dynamic tests let anything be built.
    KV::ChallengeBattleManager& first = StartBattle();
    EXPECT_TRUE(first.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(World(-30.f, 90.f), kBlock));
    EXPECT_TRUE(first.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(World(-30.f, 90.f), kBlock));
    LeaveAndReenter();

    // Map group 34: plain ground, no deploy areas, no presets.
    KV::ChallengeBattleManager& manager = Deploy(34);
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::ivec2 cell; // LocationIndex
        bool block;      // a 2 x 2 footprint passes IsBuildAvailableWithDeny there
    };
    const Case cases[] = {
        {"on a column line", World(3.f, 0.f), {3, 0}, true},
        {"0.005 before a line: the test's 0.01 moves it on", World(11.995f, 0.f), {11, 0}, true},
        {"a 2 x 2 footprint at column 12 fits", World(12.f, 0.f), {12, 0}, true},
        {"at column 13 it does not", World(12.995f, 0.f), {12, 0}, false},
        {"the top row takes no 2 x 2 footprint", World(0.f, 1.5f * 23.f), {0, 23}, false},
        {"off the grid", World(-0.5f, 3.f), {-1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Index(manager, c.position), c.cell);
        EXPECT_EQ(manager.IsBuildAvailableWithDeny(c.position, kBlock), c.block);
    }

    EXPECT_FLOAT_EQ(manager.SnapMapX(OriginX + 2.5f), OriginX + 3.f);
    EXPECT_FLOAT_EQ(manager.SnapMapX(OriginX + 2.49f), OriginX + 2.f);
    const glm::vec3 centre = manager.LocationPositionGridCenter(4, 10, 2);
    EXPECT_NEAR(centre.x, OriginX + 5.01f, 1e-4f);
    EXPECT_NEAR(centre.z, OriginZ + 16.51f, 1e-4f);
    EXPECT_FALSE(manager.InInBattle(World(14.f, 0.f)));
    EXPECT_TRUE(manager.InInBattle(World(13.9f, 35.9f)));

    // Without deploy areas every free cell passes; the closed rows hold as set.
    const glm::vec3 row22 = manager.LocationPosition(5, 22);
    const glm::vec3 row23 = manager.LocationPosition(5, 23);
    EXPECT_TRUE(manager.IsBuildAvailableWithDeny(manager.LocationPosition(5, 0), kOne));
    EXPECT_TRUE(manager.IsBuildAvailableWithDeny(row23, kOne));
    manager.Grid().upUnControlArea = 2;
    EXPECT_FALSE(manager.IsBuildAvailableWithDeny(row22, kOne));
    EXPECT_FALSE(manager.IsBuildAvailableWithDeny(row23, kOne));
    EXPECT_TRUE(manager.IsBuildAvailableWithNoDeny(row22, kOne));
    EXPECT_TRUE(manager.IsBuildAvailableWithNoDeny(row23, kOne));
    EXPECT_FALSE(manager.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(row22, kOne));
    EXPECT_EQ(manager.upUnControlArea(), 2);
}

TEST_F(GridTest, DeployAreasHoldPlacementAndTheirMarkersGrayOnlyInTheFight) {
    KV::ChallengeBattleManager& manager = Deploy(31);
    ASSERT_TRUE(manager.Grid().DeployAreas());
    // The area covers rows 0 to 7: a cell one past its last row fails.
    EXPECT_TRUE(manager.IsBuildAvailableWithDeny(manager.LocationPosition(1, 7), kOne));
    EXPECT_FALSE(manager.IsBuildAvailableWithDeny(manager.LocationPosition(1, 8), kOne));
    EXPECT_TRUE(manager.IsBuildAvailableWithNoDeny(manager.LocationPosition(1, 8), kOne));

    const auto* markers = manager.Markers().DeployAreas();
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->size(), 1u);
    engine::GameObject* marker = markers->front();
    EXPECT_EQ(marker->transform().localScale(), glm::vec3(14.f, 1.f, 8.f));
    // A troop card's drag flashes the markers; its end grays them only in the fight.
    manager.FlashDeployArea();
    auto* highlighter = marker->GetComponentInChildren<KV::OutlineHighlighter>(true);
    ASSERT_NE(highlighter, nullptr);
    EXPECT_TRUE(highlighter->flashingOn());
    const glm::vec4 start(0.f, 0x92 / 255.f, 1.f, 1.f), end(1.f, 0.f, 0xCD / 255.f, 1.f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(highlighter->flashStartColor()[i], start[i], 1e-4f);
        EXPECT_NEAR(highlighter->flashEndColor()[i], end[i], 1e-4f);
    }
    manager.GrayDeployArea();
    EXPECT_TRUE(marker->activeSelf());
    Troop(manager);
    manager.StartFight();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(GridTest, AnEnemyBaseClosesItsSurroundingsInTheDynamicMap) {
    KV::Define::Setting::DefaultEnemyBaseDenyArea = 1;
    // The elite map's second base stands at (2, 19): columns 1 to 4, rows 18 to 21.
    KV::ChallengeBattleManager& manager = Deploy(33);
    const auto& deny = manager.Markers().DenyAreas();
    ASSERT_EQ(deny.size(), 2u);
    for (std::int32_t x = 0; x <= 5; ++x) {
        for (std::int32_t z = 17; z <= 22; ++z) {
            const bool closed = x >= 1 && x <= 4 && z >= 18 && z <= 21;
            const bool nearFirst = x >= 5 && z >= 21; // the base at (6, 22) closes (5..9, 21..24)
            EXPECT_EQ(
                manager.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(manager.LocationPosition(x, z), kOne),
                !closed && !nearFirst)
                << x << "," << z;
        }
    }
    const std::uint64_t second = manager.enemyBases()[1];
    ASSERT_EQ(deny.count(second), 1u);
    EXPECT_EQ(deny.at(second)->transform().localScale(), glm::vec3(4.f, 0.05f, 4.f));
    // A destroyed base opens its surroundings again.
    manager.DestroyBuilding(Unit(second));
    EXPECT_EQ(deny.count(second), 0u);
    for (glm::ivec2 cell : {glm::ivec2(2, 19), glm::ivec2(1, 18), glm::ivec2(4, 21)})
        EXPECT_TRUE(manager.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(
            manager.LocationPosition(cell.x, cell.y), kOne));
}

TEST_F(GridTest, ARescanRunsItsStepOnlyWhileTheManagerIsTakenFromThePool) {
    KV::ChallengeBattleManager& manager = Deploy(31);
    int runs = 0;
    // The path weights are not modified in this battle: the rescan's step runs at once.
    manager.ReScanMapSetMapAndRePath([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    manager.SetActive(false);
    manager.ReScanMapSetMapAndRePath([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    manager.SetActive(true);
}

} // namespace
