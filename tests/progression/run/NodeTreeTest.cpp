/*
 * Checks how a run moves through its node tree and what a node remembers of the rewards offered
 * there. A small seeded tree is generated for each test: nodes 4 and 5 are the open first layer,
 * and the ids fall towards node 1, the last. Selecting a node closes its siblings, completing it
 * opens its children, and recorded offers keep it in the Reward phase until then. Offers are
 * flattened into integer lists by kind, and those layouts are what gets saved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Reward.h"
#include "progression/run/TreeGenerator.h"

namespace {

using KV::NodePhaseType;
using KV::RecordType;
using KV::Reward;
using KV::RewardType;
using Ids = std::vector<std::int32_t>;

class NodeTreeTest : public testing_support::RunTest {
protected:
    // The seed is set before the tree is generated, since tests name nodes by id and rely on the
    // same shape each time.
    void SetUp() override {
        RunTest::SetUp();
        KV::RandomHelper::Seed(7);
        Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
    }
    // Lists the phases in the order of the tree's nodes, so the first entry belongs to node 1 and
    // the last to node 5.
    std::vector<NodePhaseType> Phases() {
        std::vector<NodePhaseType> out;
        for (const auto& [id, node] : Tree().nodes) out.push_back(node.nodePhase);
        return out;
    }
    // An empty list is passed on as no value at all, so a test only names the lists its kind of
    // offer carries. The record type and amount stay unset; wealth offers are therefore built by
    // hand.
    std::shared_ptr<Reward> Offer(RewardType type, std::int32_t source, Ids units = {}, Ids props = {}, Ids targets = {},
                                  Ids magics = {}) {
        auto given = [](const Ids& ids) { return ids.empty() ? std::nullopt : std::optional<Ids>(ids); };
        return std::make_shared<Reward>(type, source, given(units), given(props), given(targets), given(magics),
                                        RecordType::None, 0);
    }
};

TEST_F(NodeTreeTest, SelectingAnOpenNodeClosesItsLayerAndSavesTheTree) {
    using P = NodePhaseType;
    Tree().SelectNode(5);
    EXPECT_EQ(Tree().progressNode, 5);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Wait, P::Wait, P::Wait, P::Forbid, P::Prepare}));
    EXPECT_TRUE(Tree().CanStartNode(5));
    EXPECT_FALSE(Tree().CanStartNode(4));
    // Selecting stores the tree by itself; the test makes no call to Save.
    EXPECT_EQ(KV::Model::SaveObject().NodeTree, KV::NodeTreeJson::Write(Tree()));
    // A closed or unreachable node is not entered.
    Tree().SelectNode(4);
    // Node 4 was closed by the choice of 5, and node 2 is still waiting for a parent to be
    // finished.
    Tree().SelectNode(2);
    EXPECT_EQ(Tree().progressNode, 5);
}

TEST_F(NodeTreeTest, ChoosingNodesMinusOneAndZeroChangesNothing) {
    const std::string before = KV::NodeTreeJson::Write(Tree());
    for (std::int32_t id : {-1, 0}) {
        Tree().SelectNode(id);
        EXPECT_FALSE(Tree().CanStartNode(id));
    }
    EXPECT_EQ(KV::NodeTreeJson::Write(Tree()), before);
    EXPECT_EQ(Tree().GetCurNode(), nullptr);
    // Without a current node the node operations answer empty.
    EXPECT_FALSE(Tree().HasRecord());
    EXPECT_FALSE(Tree().HasReShop());
    // Starts at 0 so that the -1 seen afterwards must have been written by the call.
    std::int32_t type = 0;
    EXPECT_EQ(Tree().GetRewardDropId(0, type), -1);
    EXPECT_EQ(type, -1);
    // Neither call may touch the tree while no node is current; the text comparison below would
    // show any change.
    Tree().SetCurNodeComplete();
    Tree().SelectNextNode();
    EXPECT_EQ(KV::NodeTreeJson::Write(Tree()), before);
}

TEST_F(NodeTreeTest, CompletingNodesWalksTheTreeToItsEnd) {
    Tree().SelectFirstNode();
    ASSERT_EQ(Tree().progressNode, 5);
    Tree().RecordRewards({Offer(RewardType::Magic, 3, {}, {}, {}, {7})});
    EXPECT_EQ(Tree().GetCurNode()->nodePhase, NodePhaseType::Reward);
    EXPECT_TRUE(Tree().HasRecord());
    // A node with recorded rewards can still be entered, so a player can return to an offer not
    // yet taken.
    EXPECT_TRUE(Tree().CanStartNode(5));
    Tree().SetCurNodeComplete();
    const KV::Node& done = *Tree().GetNode(5);
    EXPECT_EQ(done.nodePhase, NodePhaseType::Finish);
    EXPECT_FALSE(Tree().HasRecord());
    for (std::int32_t child : done.childIds) EXPECT_EQ(Tree().GetNode(child)->nodePhase, NodePhaseType::Optional);
    Tree().SelectNode(done.childIds.front());
    Tree().SetCurNodeComplete();
    Tree().SelectNode(1);
    // Standing on the last node is not the end of the tree; it is clear only once that node is
    // completed.
    EXPECT_TRUE(Tree().IsInLastNode());
    EXPECT_FALSE(Tree().IsTreeClear());
    Tree().SetCurNodeComplete();
    EXPECT_TRUE(Tree().IsTreeClear());
    EXPECT_EQ(Tree().GetNode(1)->nodePhase, NodePhaseType::Finish);
}

TEST_F(NodeTreeTest, NextNodeIsTheLowerIdTheFinishedNodeOpened) {
    // Two nodes a layer: the id right below the first node is its closed sibling.
    Tree().SelectFirstNode();
    // The first node is 5, and subtracting one would lead to its closed sibling 4, so the next
    // node has to come from the links.
    const std::int32_t first = Tree().progressNode;
    Tree().SelectNextNode();  // not finished yet: stays
    EXPECT_EQ(Tree().progressNode, first);
    std::int32_t steps = 0;
    // The step limit ends the loop should the walk stop making progress.
    while (!Tree().IsInLastNode() && ++steps < 20) {
        // The reference stays with the finished node while progressNode moves on, which lets the
        // checks compare the new node with the children of the old one.
        const KV::Node& node = *Tree().GetCurNode();
        Tree().SetCurNodeComplete();
        Tree().SelectNextNode();
        ASSERT_NE(Tree().progressNode, node.nodeId) << "stuck on finished node " << node.nodeId;
        const auto& opened = node.childIds;
        EXPECT_NE(std::find(opened.begin(), opened.end(), Tree().progressNode), opened.end());
        EXPECT_EQ(Tree().GetCurNode()->nodePhase, NodePhaseType::Prepare);
    }
    EXPECT_TRUE(Tree().IsInLastNode());
}

TEST_F(NodeTreeTest, RewardDropIdFollowsTheNodeIcons) {
    Tree().SelectNode(4);
    std::int32_t type = -1;
    EXPECT_EQ(Tree().GetRewardDropId(1, type), 501);
    EXPECT_EQ(type, 1);
    // Past the node's icons both results are -1, so the type 1 left by the call before is
    // overwritten.
    EXPECT_EQ(Tree().GetRewardDropId(2, type), -1);
    EXPECT_EQ(type, -1);
}

TEST_F(NodeTreeTest, CraftsmanStopHealsTheCampByTheRunsRecovery) {
    KV::doubles::RunUnit camp(KV::UnitVO{});
    // The manager is given a plain pointer to this local, which has to live until the node has
    // been selected.
    manager.camp = &camp;
    ASSERT_TRUE(Magics().AddNewMagic(13, 1));
    KV::RecordCentre::SetRecord(RecordType::BattleCampHPMax, 100, 1);
    KV::RecordCentre::SetRecord(RecordType::BattleCampHP, 80, 1);
    // The type is changed before the selection because entering the node is what heals. The camp
    // goes from 80 to its maximum of 100.
    Tree().GetNode(4)->type = static_cast<std::int32_t>(KV::NodeType::Tinker);
    Tree().SelectNode(4);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(RecordType::BattleCampHP, 1), 100);
}

TEST_F(NodeTreeTest, OffersAreRecordedByKind) {
    Tree().SelectNode(4);
    auto wealth = std::make_shared<Reward>(RewardType::Wealth, 500, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, RecordType::BattleStar, 11);
    auto challenge = std::make_shared<Reward>(RewardType::ChallengeWealth, 508, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt, RecordType::Coin, 5);
    auto first = Offer(RewardType::UnitPackage, 11, {1010, 1020});
    auto second = Offer(RewardType::UnitPackage, 12, {1030});
    auto props = Offer(RewardType::UnitCompPackage, 503, {}, {31, 32}, {1010, 2001});
    auto loose = Offer(RewardType::UnitCompPackage2, 504, {}, {33});
    auto magics = Offer(RewardType::Magic, 502, {}, {}, {}, {7, 8});
    KV::doubles::RunUnit* tower = Own(2001);
    tower->position = {3.5f, 0.f, 4.6f};
    tower->mounted = {31, 35};
    auto fix = std::make_shared<Reward>(RewardType::FixTower, Reward::Units{tower});
    // Kinds are mixed on purpose: each offer has to find its own list whatever its place, and the
    // Box offer adds to none of the lists checked.
    Tree().RecordRewards({wealth, first, second, props, loose, magics, fix, challenge, Offer(RewardType::Box, 9)});
    const KV::Node& node = *Tree().GetCurNode();
    // Wealth is stored as source, record type and amount, without a closing 0.
    EXPECT_EQ(node.rewardWealth, (Ids{500, 7, 11}));
    // Packages of one kind share a list, each as its source, its ids and a 0 to end it: 11, 1010,
    // 1020, 0 and then 12, 1030, 0.
    EXPECT_EQ(node.rewardUnits, (Ids{11, 1010, 1020, 0, 12, 1030, 0}));
    EXPECT_EQ(node.rewardProps, (Ids{503, 31, 32, 0, 504, 33, 0}));
    // Runs parallel to the props, package by package. The package without targets gets -100 in
    // their place, so both lists keep the same number of groups.
    EXPECT_EQ(node.rewardPropsToUnitsID, (Ids{503, 1010, 2001, 0, 504, -100, 0}));
    EXPECT_EQ(node.rewardMagics, (Ids{502, 7, 8, 0}));
    // Starts with the tower's id and ends with its mounted props 31 and 35 and the closing 0.
    EXPECT_EQ(node.rewardFixs, (Ids{2001, 3, 3, 31, 35, 0}));
    EXPECT_EQ(node.rewardChallengeWealth, (Ids{508, 2, 5}));
    EXPECT_EQ(node.nodePhase, NodePhaseType::Reward);
    // Recording again replaces what was recorded.
    Tree().RecordRewards({second});
    EXPECT_EQ(Tree().GetCurNode()->rewardUnits, (Ids{12, 1030, 0}));
    EXPECT_TRUE(Tree().GetCurNode()->rewardWealth.empty());
    Tree().StoreShopItem({KV::ShopVo(KV::ShopType::ShopMagic, 301, 5, -1, 1)});
    EXPECT_TRUE(Tree().HasReShop());
    // Clears the shop slots as well as the recorded rewards, unlike the replay in the next test.
    Tree().ClearRecord();
    EXPECT_FALSE(Tree().HasRecord());
    EXPECT_FALSE(Tree().HasReShop());
}

TEST_F(NodeTreeTest, ReplayForgetsTheLostFightAndItsOffers) {
    KV::Node node(3, 2);
    node.isFinish = 2;
    node.rewardMagics = {1, 2, 0};
    node.dropDetailId = {KV::ShopVo(KV::ShopType::ShopUnit, 901, 2, 1030, 1)};
    node.RecoverPlayResult();
    EXPECT_EQ(node.isFinish, 0);
    // The shop slot is kept for the replay, and it does not count as a record: HasRecords is false
    // although dropDetailId still holds one item.
    EXPECT_FALSE(node.HasRecords());
    EXPECT_EQ(node.dropDetailId.size(), 1u);
}

} // namespace
