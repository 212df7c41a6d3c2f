/*
 * Runs the static map-weight scan over a real grid graph with fake units and pieces, and checks
 * the tags it leaves on the nodes. The base fixture builds the graph and a battle in the Playing
 * state but leaves the modifier off, so a test that wants it on calls Start. The derived fixture
 * starts it and lays out overlapping outlines. A scan is spread over frames and ends with a
 * callback, so tests raise a counter in the callback and run frames until it moves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/model/ModelFakes.h"
#include "engine/path/GraphUpdateComponent.h"
#include "engine/path/PathService.h"
#include "support/FrameworkTest.h"
#include "tests/battle/map/MapWeightFakes.h"

using KV::MapWeightModifier;
using testing_support::AddBorder;
using testing_support::FakeWeightPlusUnit;
using testing_support::FakeWeightUnit;

namespace {

constexpr const char* Inner = MapWeightModifier::InnerBorderName;
constexpr const char* Outer = MapWeightModifier::OuterBorderName;

// The 14 x 24 battlefield graph, one node per world unit: node (x, z) lies at
// (x + 0.5, z + 0.5). The scene holds the base graph-update object.
class MapWeightTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        path = std::make_unique<engine::PathService>();
        engine::GridGraphSettings settings;
        settings.width = 14;
        settings.depth = 24;
        // Half the width and half the depth, so the grid begins at the world origin and a node's
        // index is the whole part of its world x and z.
        settings.center = {7.f, 0.f, 12.f};
        settings.collision.collisionCheck = false;
        graph = &path->AddGridGraph(settings);
        path->Scan();
        base = engine::GameObject::Create(MapWeightModifier::BaseObjectName);
        base->AddComponent<engine::GraphUpdateComponent>()->updatePhysics = false;
        // Model and battle point at each other, and the model is then published as the current
        // battle. It is a member of the fixture, so TearDown has to clear that pointer before the
        // fixture dies.
        model.manager = &battle;
        battle.JoinRun(&model);
        KV::Model::Battle(&model);
        battle.state = KV::BattleManagerMode::Playing;
    }
    void TearDown() override {
        // The modifier is static and outlives the fixture. It is stopped first, while the graph
        // and the battle still exist, so that a scan left half done by a test cannot run on into
        // the next one.
        MapWeightModifier::Stop();
        KV::Model::Battle(nullptr);
        path.reset();
        FrameworkTest::TearDown();
    }
    std::uint32_t Tag(int x, int z) const { return graph->node(x, z).tag; }
    // A terrain piece of a type whose appearance is given, at its anchor cell.
    KV::IBattleManager::EvaPairPtr Piece(int x, int z, std::int32_t type, std::int32_t appearance,
                                          engine::GameObject*& go) {
        // Appearance is stored by type, not by piece: a second piece of the same type would
        // overwrite the value for the first. Layouts with different pieces therefore use different
        // types, such as 7 and 8.
        KV::Singleton<KV::MapData>::Dock().Tiles().MassifAppearancesMap[type] = appearance;
        // The same shared key goes into the battle's list and back to the caller, which later uses
        // it to name the piece to the modifier.
        auto key = std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(x, z), type);
        go = engine::GameObject::Create("Piece");
        battle.Massifs().TryAdd(x, z, std::make_shared<KV::Pair<std::int32_t, engine::GameObject*>>(type, go));
        battle.hasPieces = true;
        battle.pieces.push_back(key);
        return key;
    }
    // Frames until the callback count rises; false when it never does.
    bool RunScan(const int& calls, int before) {
        // Gives up after 40 frames, 0.8 s of game time. It stops at the first rise, so a caller
        // that wants to rule out a second callback has to run more frames itself.
        for (int i = 0; i < 40 && calls == before; ++i) Frames(1, 0.02f);
        return calls > before;
    }

    std::unique_ptr<engine::PathService> path;
    engine::GridGraph* graph = nullptr;
    engine::GameObject* base = nullptr;
    testing_support::FakeWeightBattle battle;
    KV::doubles::FakeBattleModel model{KV::BattleType::NormalBattle};
};

TEST_F(MapWeightTest, OffRescansOnTheNextTickAndIgnoresRegistrations) {
    ASSERT_FALSE(MapWeightModifier::Active());
    FakeWeightUnit tower;
    AddBorder(*tower.go, Inner, 2.f, 2.f, 5.f, 5.f);
    engine::GameObject* pieceGO = nullptr;
    auto piece = Piece(3, 3, 7, 2, pieceGO);
    AddBorder(*pieceGO, Inner, 2.f, 2.f, 5.f, 5.f);

    // Tag 9 is a marker: a rescan of the graph resets it to 0, so reading the node tells whether a
    // rescan has happened.
    graph->node(4, 4).tag = 9;
    int rebuilt = 0, rescanned = 0;
    MapWeightModifier::MapWeightReBuild([&] { ++rebuilt; });
    MapWeightModifier::ReScanAllWeight([&] { ++rescanned; });
    // With the modifier off, ReScanAllWeight calls back before it returns and leaves the graph
    // alone, while the rebuild's callback waits for a later frame.
    EXPECT_EQ(rescanned, 1);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(Tag(4, 4), 9u);
    Frames(2, 0.02f);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Tag(4, 4), 0u) << "the rebuild rescans the graph";

    // The rebuild wiped the marker, so it is set again. Finding it intact after the calls below
    // and five frames shows that none of them led to a rescan.
    graph->node(4, 4).tag = 9;
    MapWeightModifier::RegisterMapWeightUnit(&tower);
    MapWeightModifier::RegisterMapWeightEva(piece, pieceGO);
    MapWeightModifier::RemoveMapWeightEva(piece);
    MapWeightModifier::RemoveUnitMapWeight(&tower);
    MapWeightModifier::Clear();
    MapWeightModifier::ResetMapWeight();
    Frames(5, 0.02f);
    EXPECT_FALSE(MapWeightModifier::HasUnitOutlines(&tower, false));
    EXPECT_FALSE(MapWeightModifier::IsInScanning());
    EXPECT_EQ(battle.rescans, 0);
    EXPECT_EQ(Tag(4, 4), 9u);
    EXPECT_EQ(rebuilt, 1);
}

TEST(MapWeightFinalTag, FollowsTheRingsAndTheFlagTable) {
    struct Case {
        int x, z;
        std::uint32_t tag, flags, expected;
    };
    // Columns are x, z, tag, flags and expected tag. On inner nodes the flags turn the tag into a
    // combined class: tag 6 becomes 10 with 32 | 8 and 12 with 32 | 2, but stays 6 with 32 | 16.
    // The rings are the two outermost columns on each side and the two last rows; rows 0 and 1 are
    // not part of them and keep 0.
    const Case cases[] = {
        {0, 5, 6, 32 | 8, 14},  {13, 5, 0, 0, 14},  {5, 23, 2, 2, 14},  // outer ring whatever the flags
        {1, 5, 0, 0, 15},       {12, 5, 0, 0, 15},  {5, 22, 0, 0, 15},  // second ring without a class
        {1, 5, 6, 32 | 2, 12},  {5, 0, 0, 0, 0},    {5, 1, 0, 0, 0},    // a class on the second ring; the near rows
        {5, 5, 6, 32 | 8, 10},  {5, 5, 6, 32 | 2 | 1, 12}, {5, 5, 5, 16 | 8, 9}, {5, 5, 5, 16 | 2, 11},
        {5, 5, 4, 8 | 2, 8},    {5, 5, 4, 8 | 1, 13},       {5, 5, 2, 2 | 4, 7},  {5, 5, 6, 32 | 16, 6},
        {5, 5, 4, 8 | 4, 4},    {5, 5, 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapWeightModifier::FinalTag(c.x, c.z, 14, 24, c.tag, c.flags), c.expected)
            << c.x << "," << c.z << " tag " << c.tag << " flags " << c.flags;
}

// Water piece A with inner [3, 6] and outer [2, 7] outlines; a tower whose inner outline
// [5, 8] overlaps it; water piece B at [9, 12] x [10, 13] taken over by an ice unit.
class MapWeightScanTest : public MapWeightTest {
protected:
    void SetUp() override {
        MapWeightTest::SetUp();
        MapWeightModifier::Start();
        engine::GameObject* a = nullptr;
        pieceA = Piece(3, 3, 7, 2, a);
        AddBorder(*a, Inner, 3.f, 3.f, 6.f, 6.f);
        AddBorder(*a, Outer, 2.f, 2.f, 7.f, 7.f);
        engine::GameObject* b = nullptr;
        pieceB = Piece(9, 10, 8, 2, b);
        AddBorder(*b, Inner, 9.f, 10.f, 12.f, 13.f);
        ice = std::make_unique<FakeWeightPlusUnit>(KV::EvaPlusType::Ice);
        AddBorder(*ice->go, Inner, 9.f, 10.f, 12.f, 13.f);
        // The ice unit's outline is the same rectangle as piece B's, so the tag 4 expected at node
        // (10, 11) means that ice replaced the water there, not that just one of the two covers
        // the node.
        battle.plusList[pieceB] = 1;
        battle.AddPlus(pieceB, *ice);
        tower = std::make_unique<FakeWeightUnit>();
        AddBorder(*tower->go, Inner, 5.f, 5.f, 8.f, 8.f);
        battle.Add(*tower);
    }
    // Nodes are judged by their centres. Node (5, 5) at 5.5 lies in both the water's inner outline
    // and the tower's, giving 12; node (7, 7) at 7.5 is past the water's outer edge at 7 and
    // inside the tower alone, giving 6.
    void ExpectClasses() {
        EXPECT_EQ(Tag(4, 4), 2u) << "water";
        EXPECT_EQ(Tag(2, 2), 1u) << "water border";
        EXPECT_EQ(Tag(5, 5), 12u) << "water under an obstacle";
        EXPECT_EQ(Tag(7, 7), 6u) << "obstacle";
        EXPECT_EQ(Tag(10, 11), 4u) << "the ice unit's piece lost its water outlines";
        EXPECT_EQ(Tag(0, 4), 14u);
        EXPECT_EQ(Tag(1, 10), 15u);
        EXPECT_EQ(Tag(6, 0), 0u);
        // Classes are carried by tags alone, so penalties must stay 0. The assert ends at the
        // first bad node instead of reporting up to 336 of them.
        for (const auto& node : graph->nodes()) ASSERT_EQ(node.penalty, 0u);
    }

    KV::IBattleManager::EvaPairPtr pieceA, pieceB;
    // Made in SetUp, after the scene is reset.
    std::unique_ptr<FakeWeightPlusUnit> ice;
    std::unique_ptr<FakeWeightUnit> tower;
};

TEST_F(MapWeightScanTest, RebuildClassifiesTheNodesOverSeveralFrames) {
    int done = 0;
    MapWeightModifier::MapWeightReBuild([&] { ++done; });
    // No frame has passed since the rebuild was asked for, so the outlines are gathered within the
    // call and just the work on the nodes is spread out.
    EXPECT_FALSE(MapWeightModifier::HasEvaOutlines(2, pieceB, false));
    EXPECT_TRUE(MapWeightModifier::HasEvaOutlines(2, pieceA, true));
    Frames(2, 0.02f);
    EXPECT_TRUE(MapWeightModifier::IsInScanning());
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(RunScan(done, 0));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(MapWeightModifier::IsInScanning());
    ExpectClasses();
    EXPECT_GT(battle.rescans, 0);
}

TEST_F(MapWeightScanTest, ARestartRunsOnlyTheSecondCallbackAndAStopRunsNone) {
    int rebuilt = 0;
    MapWeightModifier::MapWeightReBuild([&] { ++rebuilt; });
    ASSERT_TRUE(RunScan(rebuilt, 0));
    int first = 0, second = 0;
    MapWeightModifier::StartScan([&] { ++first; });
    // Three frames leave the first scan part way through; the assert after them makes sure the
    // second start really interrupts something.
    Frames(3, 0.02f);
    ASSERT_TRUE(MapWeightModifier::IsInScanning());
    MapWeightModifier::StartScan([&] { ++second; });
    ASSERT_TRUE(RunScan(second, 0));
    // Extra frames give a leftover of the first scan, or a second run of the callback, the time to
    // show up.
    Frames(10, 0.02f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectClasses();
    // After a rebuild and two starts the list still holds six steps, so starting again does not
    // append another set.
    EXPECT_EQ(MapWeightModifier::ScanProcessActions().size(), 6u);

    int stopped = 0;
    MapWeightModifier::StartScan([&] { ++stopped; });
    Frames(2, 0.02f);
    MapWeightModifier::Stop();
    EXPECT_FALSE(MapWeightModifier::IsInScanning());
    Frames(10, 0.02f);
    EXPECT_EQ(stopped, 0);
}

TEST_F(MapWeightTest, UnitRegistrationRules) {
    MapWeightModifier::Start();
    FakeWeightUnit innerOnly, bare, both;
    AddBorder(*innerOnly.go, Inner, 2.f, 2.f, 4.f, 4.f);
    AddBorder(*both.go, Inner, 2.f, 2.f, 4.f, 4.f);
    AddBorder(*both.go, Outer, 1.f, 1.f, 5.f, 5.f);

    MapWeightModifier::RegisterMapWeightUnit(&innerOnly);
    MapWeightModifier::RegisterMapWeightUnit(&innerOnly);
    EXPECT_EQ(battle.rescans, 1) << "a recorded inner outline makes the second call do nothing";
    MapWeightModifier::RemoveUnitMapWeight(&innerOnly);
    EXPECT_TRUE(MapWeightModifier::HasUnitOutlines(&innerOnly, false)) << "only units with an outer outline go";

    battle.rescans = 0;
    // This unit has no border, so nothing is recorded for it and the early return seen above does
    // not apply: both calls ask for a rescan.
    MapWeightModifier::RegisterMapWeightUnit(&bare);
    MapWeightModifier::RegisterMapWeightUnit(&bare);
    EXPECT_EQ(battle.rescans, 2);

    MapWeightModifier::RegisterMapWeightUnit(&both);
    EXPECT_TRUE(MapWeightModifier::HasUnitOutlines(&both, true));
    MapWeightModifier::RemoveUnitMapWeight(&both);
    EXPECT_FALSE(MapWeightModifier::HasUnitOutlines(&both, true));
    EXPECT_FALSE(MapWeightModifier::HasUnitOutlines(&both, false));

    // The outlines of this unit were removed just above, so the zero count below is due to the
    // battle state and not to an earlier registration.
    battle.state = KV::BattleManagerMode::None;
    battle.rescans = 0;
    MapWeightModifier::RegisterMapWeightUnit(&both);
    EXPECT_EQ(battle.rescans, 0) << "rescans are asked for only while the battle plays";
}

} // namespace
