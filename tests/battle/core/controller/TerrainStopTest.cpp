#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleMapHost.h"
#include "battle/map/FieldNavMesh.h"
#include "battle/map/MapData.h"
#include "battle/map/MapSaveStrings.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/Source.h"
#include "data/store/RecordCentre.h"
#include "engine/scene/TemplateLoader.h"
#include "progression/run/Node.h"
#include "support/EngineTest.h"
#include "engine/physics/Colliders.h"
#include "support/battle/ControllerTest.h"

namespace {

using testing_support::ControllerTest;

constexpr std::int32_t kWater = 2;
// Package 5 of the shipped map tables (world 2's first battlefield): water at (6, 13)
// and (7, 13), a row of tile-5 pieces at (4..9, 11), stones preset at (3, 12), (10, 12)
// and (6, 15), the enemy base at (6, 22) and the player's camp at (6, 1).
constexpr std::int32_t kPackage = 5;
constexpr std::int32_t kTerrainStopGroup = 107;
// Preset tiles from here on are stones and the like (below: camp, enemy base, birth points).
constexpr std::int32_t kFirstStoneTile = 9;
const glm::ivec2 kEnemyBase{6, 22};
const glm::ivec2 kCamp{6, 1};

std::filesystem::path ShippedConfig() { return testing_support::SourceDir() / "content" / "Config"; }

// The cost (10 a side step, 14 a corner step, no corner cut past a closed cell) of the
// cheapest walk from `from` to `to` over the cells the monsters may walk; none when cut.
std::optional<int> WalkCost(const KV::IntGrid& walkable, glm::ivec2 from, glm::ivec2 to) {
    const int cost = walkable.WalkCosts(from.x, from.y)(to.x, to.y);
    if (cost < 0) return std::nullopt;
    return cost;
}

// A terrain stop over a shipped battlefield: the shipped map, tile and price tables,
// the map linked from package 5 as the stop links it, the shipped piece templates of
// theme 2 in the view, the edit opened and the battle in Set state; the node in play
// is priced by the shipped terrain stop's group.
class TerrainStopTest : public ControllerTest {
protected:
    void WriteMoreTables() override {
        for (const char* name : {"MapPackage.json", "MapTile.json", "MapGround.json", "StageReward.json"})
            std::filesystem::copy_file(ShippedConfig() / name, Packaged() / "Config" / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void SetUp() override {
        ControllerTest::SetUp();
        // The map service reads the run's save and the battle as the game wires it.
        Map().SetHost(std::make_unique<KV::BattleMapHost>());
        // The shipped piece templates read as the battle's resources read them.
        engine::RegisterPhysicsComponents();
        auto& pieces = KV::Source::Battle::MassifPrefs.emplace();
        const auto titles = testing_support::SourceDir() / "content" / "Resources" / "Massifs" / "Titles" / "2";
        for (std::int32_t look = 2; look <= 9; ++look)
            pieces[look] = engine::TemplateLoader::LoadFile(titles / ("Title_" + std::to_string(look) + ".prefab.json"));
    }
    void TearDown() override {
        KV::Source::Battle::MassifPrefs.reset();
        ControllerTest::TearDown();
    }

    KV::NormalBattleManager& OpenStop(std::int32_t stars) {
        KV::NormalBattleManager& manager = StartBattle();
        KV::FlowProcess::Jump<testing_support::FixtureBattleFlow>();
        clock.Step(2);
        manager.Grid().SetOrigin(KV::BattleGrid::DefaultOrigin);
        KV::NodeTree& tree = Tree();
        tree.progressNode = *tree.layerIndex.get(tree.layerCnt);
        tree.GetCurNode()->reward = kTerrainStopGroup;
        Save().MapGroup = 0;
        Save().MapNodeID = kPackage;
        bool linked = false;
        manager.LinkMapData([&linked] { linked = true; });
        for (int i = 0; i < 10 && !linked; ++i) clock.Step();
        EXPECT_TRUE(linked);
        Map().StartModify();
        manager.RefreshView();
        manager.SetState(KV::BattleManagerMode::Set);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, stars, 1);
        return manager;
    }
    static KV::MapData& Map() { return KV::Singleton<KV::MapData>::Dock(); }
    glm::vec3 Middle(glm::ivec2 cell) { return Manager().LocationPosition(cell.x, cell.y) + glm::vec3(0.5f, 0.f, 0.75f); }
    // A finger on the piece at `from`, dragged over a neighbour cell to `to` and lifted.
    void DragPiece(glm::ivec2 from, glm::ivec2 to) {
        Touch({Middle(from), Middle({from.x, from.y - 1}), Middle(to), Middle(to)});
    }
    // The monsters' way from the enemy base to the camp over the map's cells, round the
    // water and the stones the map presets for the fight.
    std::optional<int> MonstersWay() {
        KV::IntGrid walkable = KV::FieldNavMesh::WalkableCells(*Map().Layout().CurViewMap, kWater, Map().Shape(kWater), {}, {});
        for (const KV::MapUnitItem& unit : KV::MapSaveStrings::ReadPreUnits(Battle().MapPreUnits()))
            if (unit.Tile >= kFirstStoneTile && walkable.InBounds(unit.X, unit.Y)) walkable(unit.X, unit.Y) = 0;
        return WalkCost(walkable, kEnemyBase, kCamp);
    }
    std::int32_t Stars() { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1); }
};

TEST_F(TerrainStopTest, AShippedMapsWaterPieceMovedAcrossTheWayLengthensItOnceTheEditIsApplied) {
    OpenStop(3);
    ASSERT_TRUE(Map().Layout().CurViewMap);
    ASSERT_EQ((*Map().Layout().CurViewMap)(6, 13), kWater);
    const std::optional<int> before = MonstersWay();
    ASSERT_TRUE(before);

    // From beside the other water piece to the other side of it: the two pieces and the
    // stone below them close the short way round.
    DragPiece({6, 13}, {5, 13});
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Stars(), 2) << "a water piece taken out of its place costs its shipped price, 1 star";
    EXPECT_TRUE(Map().ApplyModify());
    Manager().RefreshView();

    const KV::IntGrid& after = *Map().Layout().CurViewMap;
    EXPECT_EQ(after(5, 13), kWater);
    EXPECT_EQ(after(6, 13), KV::MapData::FreeCell);
    EXPECT_EQ(after(7, 13), kWater);
    EXPECT_FALSE(Map().IsModifyOpen());
    const std::optional<int> way = MonstersWay();
    ASSERT_TRUE(way);
    EXPECT_GT(*way, *before) << "the monsters walk round the moved water";
    EXPECT_EQ(Stars(), 2);
}

TEST_F(TerrainStopTest, APieceThatCannotMoveStaysOnTheMapAndKeepsTheStars) {
    struct Case {
        const char* what;
        std::int32_t stars;
        glm::ivec2 to;
        bool drag;
        bool tip;
    };
    const Case cases[] = {
        {"dropped onto another piece of the map", 3, {6, 11}, true, true},
        {"short of stars", 0, {5, 13}, true, false},
        {"only tapped", 3, {6, 13}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenStop(c.stars);
        const KV::IntGrid view = *Map().Layout().CurViewMap;
        const std::optional<int> before = MonstersWay();
        Tips().clear();
        if (c.drag) DragPiece({6, 13}, c.to);
        else Touch({Middle({6, 13})});
        EXPECT_EQ(*Map().Layout().CurViewMap, view);
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(Tips().empty(), !c.tip);
        EXPECT_TRUE(Map().Edit().EvaModifyList.empty());
        // Applying the untouched edit leaves the map and the way as they were.
        EXPECT_FALSE(Map().ApplyModify());
        EXPECT_EQ(*Map().Layout().CurViewMap, view);
        EXPECT_EQ(MonstersWay(), before);
        Battle().End();
        clock.Step();
        Map().Release();
    }
}

} // namespace
