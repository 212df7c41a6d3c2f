/*
 * Checks the markers shown for deploy areas, deny areas and cells proposed for new units, against
 * areas computed by a real grid. The marker sets are cleared separately, and their prefabs come
 * from a global table that the fixture fills.
 */
#include "ManagerPartsTest.h"

#include "battle/core/BattleMarkers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace testing_support {
namespace {

class BattleMarkersTest : public ManagerPartsTest {
protected:
    void SetUp() override {
        ManagerPartsTest::SetUp();
        auto& prefabs = KV::Source::Battle::AssignPrefabs.emplace();
        prefabs["AssignDenyObject"] = engine::GameObject::CreateTemplate("AssignDenyObject");
        prefabs["AssignTowerObject"] = engine::GameObject::CreateTemplate("AssignTowerObject");
    }
    void TearDown() override {
        // Markers go before the prefab table is reset and the base fixture shuts down, so no
        // marker outlives what it was made from.
        markers.ClearDeployArea();
        markers.ClearDenyAreas();
        markers.ClearAllNewSetViews();
        KV::Source::Battle::AssignPrefabs.reset();
        ManagerPartsTest::TearDown();
    }
    KV::BattleMarkers markers;
};

TEST_F(BattleMarkersTest, DeployAreasGetOneScaledMarkerEach) {
    grid.AnalyzeDeployArea("BA|2>0>10>6|0>20>3>2");
    markers.ShowDeployArea(grid);
    ASSERT_TRUE(markers.DeployAreas());
    ASSERT_EQ(markers.DeployAreas()->size(), 2u);
    engine::GameObject* first = markers.DeployAreas()->front();
    const glm::vec3 at = grid.LocationPosition(2, 0);
    EXPECT_EQ(first->transform().position(), glm::vec3(at.x, 0.2f, at.z));
    // Scale counts cells, not world units: 6 rows give z = 6, though they span 9.
    EXPECT_EQ(first->transform().localScale(), glm::vec3(10.f, 1.f, 6.f));

    markers.GrayDeployArea();
    // Graying only deactivates the marker, so first stays valid until ClearDeployArea.
    EXPECT_FALSE(first->activeSelf());
    markers.FlashDeployArea();
    EXPECT_TRUE(first->activeSelf());
    markers.ClearDeployArea();
    EXPECT_FALSE(markers.DeployAreas());

    grid.AnalyzeDeployArea("");
    markers.ShowDeployArea(grid);
    EXPECT_FALSE(markers.DeployAreas());
}

TEST_F(BattleMarkersTest, DenyAreasAndProposedCellsAreMarked) {
    const auto areas = grid.ReBuildDynamicBuildAvailableWeight({{9, grid.LocationPosition(1, 10)}}, 2);
    markers.ShowDenyAreas(grid, areas);
    ASSERT_EQ(markers.DenyAreas().count(9), 1u);
    // The area is columns 0 to 5 and rows 8 to 14, ends excluded: 5 - 0 = 5 and 14 - 8 = 6.
    EXPECT_EQ(markers.DenyAreas().at(9)->transform().localScale(), glm::vec3(5.f, 0.05f, 6.f));
    markers.ShowDenyAreas(grid, {});
    EXPECT_TRUE(markers.DenyAreas().empty());

    markers.ViewNewSetPosition(grid, 1010, 5, 1);
    markers.ViewNewSetPosition(grid, 1010, 7, 1);
    EXPECT_EQ(markers.NewSetSigns().at(1010).front().second->transform().position(),
              grid.LocationPosition(5, 1) + glm::vec3(1.f, 0.f, 1.5f));
    markers.UnViewNewSetPosition(1010, 5, 1);
    // No sign exists for 1030; the call has no effect, and the sign of 1010 at (7, 1) stays.
    markers.UnViewNewSetPosition(1030, 5, 1);
    ASSERT_EQ(markers.NewSetSigns().at(1010).size(), 1u);
    EXPECT_EQ(markers.NewSetSigns().at(1010).front().first, KV::IBattleManager::Cell(7, 1));
    markers.ClearAllNewSetViews();
    EXPECT_TRUE(markers.NewSetSigns().empty());
}

} // namespace
} // namespace testing_support
