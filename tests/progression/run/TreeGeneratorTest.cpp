/*
 * Checks the node tree of a run as TreeGenerator builds it: the layers, the links between
 * neighbouring layers and the kind each node gets. Generate runs the whole generation for a stage,
 * while Sized only creates the nodes, so that a test can set the link counts by hand and call
 * LinkLayers itself. Ids count up from 1 at the end node towards the outermost layer; parentIds
 * lead one layer outwards and childIds lead back. Where the draw may vary, a test loops over many
 * seeds and asserts what must hold for each of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "engine/core/Log.h"
#include "progression/run/TreeGenerator.h"

namespace {

using KV::NodePhaseType;
using KV::NodeTree;
using KV::TreeGenerator;
using Ids = std::vector<std::int32_t>;

class TreeGeneratorTest : public testing_support::RunTest {
protected:
    // World 1 throughout; the stage picks the shape. Stage 1 has layers of 1, 2 and 2 nodes, stage
    // 2 puts three nodes under five, stage 3 has single nodes down to a last layer of three.
    NodeTree Generate(std::int32_t stage) { return KV::Singleton<TreeGenerator>::Dock().GenerateTree(1, stage); }

    // A tree of the given layer sizes (layer 1 first) whose nodes of layer `layer`
    // have the given link counts; node 1 links to every node of layer 2.
    static NodeTree Sized(const Ids& sizes) {
        // Makes no links: the caller sets parentNum on the inner nodes and then calls LinkLayers.
        // Sizes {1, 3, 5} give id 1, ids 2 to 4 and ids 5 to 9.
        NodeTree tree;
        tree.layerCnt = static_cast<std::int32_t>(sizes.size());
        // Layer 0 is an empty layer ending at id 0, which lets the ids of layer 1 start at 1.
        tree.layerNodesCnt.try_emplace(0, 0);
        tree.layerIndex.try_emplace(0, 0);
        for (std::size_t k = 0; k < sizes.size(); ++k) tree.layerNodesCnt.try_emplace(static_cast<int>(k) + 1, sizes[k]);
        TreeGenerator::CreateNodes(tree);
        return tree;
    }
};

TEST_F(TreeGeneratorTest, ThreeLayersOfTwoNumberLinkAndTypeTheNodes) {
    KV::RandomHelper::Seed(3);
    const NodeTree tree = Generate(1);
    ASSERT_EQ(tree.layerCnt, 3);
    ASSERT_EQ(tree.nodes.size(), 5u);
    const Ids layers = {1, 2, 2, 3, 3};
    for (std::int32_t id = 1; id <= 5; ++id) {
        const KV::Node& node = *tree.GetNode(id);
        EXPECT_EQ(node.layer, layers[id - 1]) << id;
        EXPECT_EQ(node.nodePhase, id >= 4 ? NodePhaseType::Optional : NodePhaseType::Wait) << id;
    }
    EXPECT_EQ(tree.GetNode(1)->parentIds, (Ids{2, 3}));
    // The outermost layer has no layer beyond it, so its nodes ask for no links.
    EXPECT_EQ(tree.GetNode(4)->parentNum, 0);
    EXPECT_EQ(tree.GetNode(5)->parentNum, 0);
    // layerIndex holds the last id of a layer: sizes 1, 2 and 2 end at 1, 3 and 5.
    EXPECT_EQ(*tree.layerIndex.get(2), 3);
    EXPECT_EQ(*tree.layerIndex.get(3), 5);
    EXPECT_EQ(tree.progressNode, 0);
    EXPECT_EQ(tree.GetCurNode(), nullptr);
    // Rule 1 types the whole outermost layer as battles of reward group 10, whose
    // two slots give icons 1 and 2 over drops 500 and 501.
    for (std::int32_t id : {4, 5}) {
        const KV::Node& node = *tree.GetNode(id);
        EXPECT_EQ(node.type, 1);
        EXPECT_EQ(node.reward, 10);
        EXPECT_EQ(node.mapGroup, 3);
        EXPECT_EQ(node.mapBirthArea, 2);
        EXPECT_EQ(node.monsterGroupLevel, 4);
        EXPECT_EQ(node.icons, (Ids{1, 2}));
        EXPECT_EQ(node.rewardIds, (Ids{500, 501}));
        ASSERT_TRUE(node.unlockPermission);
        EXPECT_EQ(node.unlockPermission->UnitPermission, (Ids{1010, 1}));
    }
    // Rule 2 picks the end node; it gives no extra permissions.
    EXPECT_EQ(tree.GetNode(1)->type, 7);
    EXPECT_FALSE(tree.GetNode(1)->unlockPermission);
}

TEST_F(TreeGeneratorTest, NodesTheRulesLeaveWithoutAKindTakeTheNearestRulesKindAndSaySo) {
    // The message about nodes without a kind is logged below warn, so the level has to be lowered
    // to capture it. The last line of the test raises it again for the tests that follow.
    engine::log::SetLevel(spdlog::level::info);
    engine::log::Capture log;
    KV::RandomHelper::Seed(3);
    const NodeTree tree = Generate(1);
    // No rule reaches layer 2: the outer layer's fight is as near as the end fight and
    // comes first, although it repeats the parents' kind.
    for (std::int32_t id : {2, 3}) {
        const KV::Node& node = *tree.GetNode(id);
        EXPECT_EQ(node.type, 1) << id;
        EXPECT_EQ(node.monsterGroupLevel, 4) << id;
        EXPECT_EQ(node.icons, (Ids{1, 2})) << id;
    }
    EXPECT_EQ(log.Count("left node(s) 2, 3 without a kind"), 1);
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());

    // Given one by one, a node's kind avoids its neighbours' where a rule allows it.
    NodeTree bare = Generate(1);
    for (auto& [id, node] : bare.nodes) node.type = 0;
    // Node 2 now has a neighbour of type 1 and the other types are cleared. Type 1 would repeat
    // node 1, so the call settles on 7, the kind of the end rule.
    bare.GetNode(1)->type = 1;
    EXPECT_TRUE(TreeGenerator::GiveKind(bare, 2, 1, 1));
    EXPECT_EQ(bare.GetNode(2)->type, 7);
    // Two refusals: a world and stage without a record, then an id the tree does not have.
    EXPECT_FALSE(TreeGenerator::GiveKind(bare, 2, 9, 9));
    EXPECT_FALSE(TreeGenerator::GiveKind(bare, 99, 1, 1));
    engine::log::SetLevel(spdlog::level::warn);
}

TEST_F(TreeGeneratorTest, EqualLayersLinkOncePerNodeOrOneNodeTwice) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        KV::RandomHelper::Seed(seed);
        const NodeTree tree = Generate(1);
        const int total = tree.GetNode(2)->parentNum + tree.GetNode(3)->parentNum;
        // Counts of 1 and 1 make 2, and 1 and 2 make 3. Two nodes of two links each would make 4,
        // which must not occur.
        EXPECT_TRUE(total == 2 || total == 3) << seed;
        for (std::int32_t id : {2, 3}) EXPECT_GE(tree.GetNode(id)->parentNum, 1) << seed;
    }
}

TEST_F(TreeGeneratorTest, MiddleNodeBetweenTwoAndTwoLinksTakesTheOneLeft) {
    // Ids 2 to 4 with link counts 2, 1, 2 over ids 5 to 9: L = 7, R = 7, F = 1.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        KV::RandomHelper::Seed(seed);
        NodeTree tree = Sized({1, 3, 5});
        tree.GetNode(1)->parentNum = 3;
        const Ids counts = {2, 1, 2};
        for (int i = 0; i < 3; ++i) tree.GetNode(2 + i)->parentNum = counts[i];
        TreeGenerator::LinkLayers(tree);
        EXPECT_EQ(tree.GetNode(2)->parentIds, (Ids{5, 6}));
        // The last node of a layer links from the high end downwards, hence 9 before 8. With 5, 6,
        // 8 and 9 taken, only 7 is left for node 3 under every seed.
        EXPECT_EQ(tree.GetNode(4)->parentIds, (Ids{9, 8}));
        EXPECT_EQ(tree.GetNode(3)->parentIds, (Ids{7})) << seed;
        EXPECT_EQ(tree.GetNode(7)->childIds, (Ids{3}));
        EXPECT_EQ(tree.GetNode(1)->parentIds, (Ids{2, 3, 4}));
    }
}

TEST_F(TreeGeneratorTest, MiddleNodeOfTwoLinksLinksFromEitherSide) {
    std::set<Ids> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        KV::RandomHelper::Seed(seed);
        NodeTree tree = Sized({1, 3, 4});
        tree.GetNode(1)->parentNum = 3;
        const Ids counts = {1, 2, 1};
        for (int i = 0; i < 3; ++i) tree.GetNode(2 + i)->parentNum = counts[i];
        TreeGenerator::LinkLayers(tree);
        EXPECT_EQ(tree.GetNode(2)->parentIds, (Ids{5}));
        EXPECT_EQ(tree.GetNode(4)->parentIds, (Ids{8}));
        // Ids 5 and 8 go to the outer two nodes, so node 3 gets 6 and 7 in either order. The set
        // keeps the order of linking, and the check after the loop needs both orders to turn up
        // within the 40 seeds.
        seen.insert(tree.GetNode(3)->parentIds);
    }
    EXPECT_EQ(seen, (std::set<Ids>{{6, 7}, {7, 6}}));
}

TEST_F(TreeGeneratorTest, EveryInnerNodeKeepsALinkWhenTheBoundRunsOut) {
    // Three nodes under five: once the first nodes took most links, the bound of the
    // draw for the last ones falls below 1.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        KV::RandomHelper::Seed(seed);
        const NodeTree tree = Generate(2);
        for (const auto& [id, node] : tree.nodes) {
            // The outermost layer is skipped, as its nodes rightly have no links.
            if (node.layer == tree.layerCnt) continue;
            ASSERT_GE(node.parentNum, 1) << "seed " << seed << " node " << id;
            ASSERT_FALSE(node.parentIds.empty()) << "seed " << seed << " node " << id;
            for (std::int32_t parent : node.parentIds) ASSERT_EQ(tree.GetNode(parent)->layer, node.layer + 1);
        }
    }
}

TEST_F(TreeGeneratorTest, SingleNodeMiddleLayersLinkEachParentOnce) {
    KV::RandomHelper::Seed(5);
    const NodeTree tree = Generate(3);
    ASSERT_EQ(tree.nodes.size(), 6u);
    EXPECT_EQ(tree.GetNode(2)->parentIds, (Ids{3}));
    // Node 3 is alone in its layer, so it has to take all three nodes beyond it; none of them
    // could be reached otherwise.
    EXPECT_EQ(tree.GetNode(3)->parentIds, (Ids{4, 5, 6}));
    EXPECT_EQ(tree.GetNode(4)->childIds, (Ids{3}));
}

TEST_F(TreeGeneratorTest, LargerTreesLinkOnlyNeighbourLayersBothWays) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        KV::RandomHelper::Seed(seed);
        const NodeTree tree = Generate(4);
        for (const auto& [id, node] : tree.nodes) {
            for (std::int32_t parent : node.parentIds) {
                const KV::Node& p = *tree.GetNode(parent);
                ASSERT_EQ(p.layer, node.layer + 1);
                // Each link must be known at both ends, so the parent has to list this node among
                // its childIds.
                ASSERT_NE(std::find(p.childIds.begin(), p.childIds.end(), id), p.childIds.end());
            }
            if (node.layer < tree.layerCnt) {
                ASSERT_FALSE(node.parentIds.empty()) << seed << " " << id;
            }
        }
    }
}

TEST_F(TreeGeneratorTest, MissingStageRecordGivesAnEmptyTreeAndSaysSo) {
    engine::log::Capture log;
    const NodeTree tree = KV::Singleton<TreeGenerator>::Dock().GenerateTree(9, 9);
    EXPECT_TRUE(tree.nodes.empty());
    EXPECT_EQ(tree.layerCnt, 0);
    EXPECT_TRUE(log.Contains("world 9 has no stage tree 9"));
}

TEST_F(TreeGeneratorTest, ChooseNodeTakesAllNoneOrSomeOfThePickable) {
    // Indexed by node id, so entry 0 stands for no node. Id 1 is pickable but lies outside the
    // range 2 to 5 of the first three calls.
    const std::vector<bool> pickable = {false, true, true, false, true, true};
    EXPECT_EQ(TreeGenerator::ChooseNode(2, 5, -1, pickable), (Ids{2, 4, 5}));
    // A count of -1 asks for all; 3 is just as many as the range holds, so the result is the same.
    EXPECT_EQ(TreeGenerator::ChooseNode(2, 5, 3, pickable), (Ids{2, 4, 5}));
    EXPECT_TRUE(TreeGenerator::ChooseNode(2, 5, 0, pickable).empty());
    KV::RandomHelper::Seed(11);
    const Ids two = TreeGenerator::ChooseNode(1, 5, 2, pickable);
    // An ASSERT, because the next line indexes both entries.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (std::int32_t id : two) EXPECT_TRUE(pickable[id]);
}

} // namespace
