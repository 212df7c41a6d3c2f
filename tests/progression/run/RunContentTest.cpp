/*
 * Runs tree generation, reward rolls and the shop over the packaged tables, so a faulty table row
 * fails here even when the code is right. Each test loops over many seeds, because one seed shows
 * a single outcome of the weighted draws, and puts the world, stage or seed into the message so
 * that a failure can be repeated. Shop tests first generate a tree and select a node, since a shop
 * writes its slots into the current node.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "core/define/Define.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Reward.h"
#include "progression/run/Shop.h"
#include "progression/run/TreeGenerator.h"
#include "support/NullServices.h"

namespace {

// The run's tree, offers and shop over the packaged tables, with the default line-up.
class RunContentTest : public testing_support::RunTest {
protected:
    void SetUp() override {
        // Goes past RunTest::SetUp on purpose: that would write the small test tables. The
        // packaged folder has to be set before Start, which loads the tables.
        StoreTest::SetUp();
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        Start();
        // Start fills in the fixture's own line-up, so the default one can only be set after it.
        manager.troop.hero = KV::Define::Setting::DefaultDeployHero;
        manager.troop.military = KV::Define::Setting::DefaultDeployMilitary;
        manager.troop.buildings = KV::Define::Setting::DefaultDeployBuildings;
        manager.troop.delivers = KV::Define::Setting::DefaultDeploySkillDelivers;
        testing_support::NullLevelEntries& levels = testing_support::TestLevelEntries();
        // Start also installs level answers that speak of the small tables' units 1030, 1050 and
        // 110. They are removed here so that they don't apply to packaged units.
        levels.hasEntry = {};
        levels.rejections = {};
    }
};

TEST_F(RunContentTest, EveryStageTreeIsWellFormedAndStoresFaithfully) {
    const auto& maps = KV::Singleton<KV::MapVODictionary>::Dock().m_MapMapVO;
    // An empty table would let the loops below pass without checking a tree.
    ASSERT_NE(maps.begin(), maps.end());
    for (const KV::MapVO& map : maps) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            KV::RandomHelper::Seed(seed);
            const KV::NodeTree tree =
                KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(map.WorldID, map.StageTreeID);
            const std::string where = "world " + std::to_string(map.WorldID) + " stage " +
                                      std::to_string(map.StageTreeID) + " seed " + std::to_string(seed);
            ASSERT_EQ(tree.layerCnt, map.Layers) << where;
            ASSERT_EQ(*tree.layerNodesCnt.get(1), 1) << where;
            // The nodes come in id order, so comparing with a running number proves that ids start
            // at 1 and have no gaps.
            std::int32_t expected = 1;
            for (const auto& [id, node] : tree.nodes) {
                ASSERT_EQ(id, expected++) << where;
                // Only nodes of the highest layer may be chosen at the start. A run goes from
                // there down to the single node of layer 1, so a parent lies one layer higher than
                // its child.
                ASSERT_EQ(node.nodePhase == KV::NodePhaseType::Optional, node.layer == tree.layerCnt) << where;
                if (node.layer == tree.layerCnt) continue;
                ASSERT_FALSE(node.parentIds.empty()) << where << " node " << id;
                for (std::int32_t parent : node.parentIds) ASSERT_EQ(tree.GetNode(parent)->layer, node.layer + 1);
            }
            // The tree is written, parsed and written again. Equal texts mean that nothing Write
            // stores was lost or changed on the way back.
            const std::string text = KV::NodeTreeJson::Write(tree);
            const auto back = KV::NodeTreeJson::Parse(text);
            ASSERT_TRUE(back) << where;
            ASSERT_EQ(KV::NodeTreeJson::Write(*back), text) << where;
        }
    }
}

TEST_F(RunContentTest, EveryNodeOfEveryStageTreeHasAKindThatNoLinkedNodeRepeats) {
    const auto& maps = KV::Singleton<KV::MapVODictionary>::Dock().m_MapMapVO;
    for (const KV::MapVO& map : maps) {
        // Gathered over all seeds of one map, because a single tree need not hold every kind.
        std::set<std::int32_t> kinds;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            KV::RandomHelper::Seed(seed);
            const KV::NodeTree tree =
                KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(map.WorldID, map.StageTreeID);
            const std::string where = "world " + std::to_string(map.WorldID) + " stage " +
                                      std::to_string(map.StageTreeID) + " seed " + std::to_string(seed);
            for (const auto& [id, node] : tree.nodes) {
                ASSERT_TRUE(KV::TreeGenerator::IsPlayableKind(node.type)) << where << " node " << id;
                kinds.insert(node.type);
                // The stage's end fight takes no repeat rule: its parents may share its kind.
                if (node.layer == 1) continue;
                // A node must differ in kind from each parent, so a player never meets the same
                // kind twice in a row before the end fight.
                for (std::int32_t parent : node.parentIds)
                    EXPECT_NE(tree.GetNode(parent)->type, node.type) << where << " node " << id << " parent " << parent;
            }
            // Node 1 is the only node of layer 1, the end of the stage, and must be of kind 7 for
            // every map.
            EXPECT_EQ(tree.GetNode(1)->type, 7) << where;
        }
        // World 1's fights and its shop turn up somewhere.
        if (map.WorldID != 1) continue;
        for (std::int32_t kind : {1, 2, 4, 7}) EXPECT_TRUE(kinds.count(kind)) << map.StageTreeID << " " << kind;
    }
}

// Unlike the check of world 1, which adds up kinds over many seeds, this one wants kinds 3 and 6
// in each single tree, so the generator must place them and not leave them to chance.
TEST_F(RunContentTest, EveryStageTreeOfWorldTwoHoldsACraftsmanAndATreasureBox) {
    for (std::int32_t stage : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            KV::RandomHelper::Seed(seed);
            const KV::NodeTree tree = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(2, stage);
            std::multiset<std::int32_t> kinds;
            for (const auto& [id, node] : tree.nodes) kinds.insert(node.type);
            EXPECT_GE(kinds.count(3), 1u) << "stage " << stage << " seed " << seed;
            EXPECT_GE(kinds.count(6), 1u) << "stage " << stage << " seed " << seed;
        }
    }
}

TEST_F(RunContentTest, EveryStageRewardRollsAndEveryShopOpens) {
    const auto& rewards = KV::Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs;
    ASSERT_NE(rewards.begin(), rewards.end());
    std::set<std::int32_t> shopGroups;
    for (const KV::StageRewardVO& record : rewards) {
        // Types from 10 up are shop slots, which InitRewardByRewardID is not asked to roll. Their
        // groups are collected once each and opened as shops below.
        if (record.Type >= 10) {
            shopGroups.insert(record.RewardGroup);
            continue;
        }
        // The slot's type has to fit what its drop holds: a unit package over a drop of
        // coins, or one whose every unit the default line-up already fields, offers nothing.
        int offers = 0;
        // One empty roll is allowed, since a draw may hit only filtered outcomes. A record fails
        // when all five seeds offer nothing.
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            KV::RandomHelper::Seed(seed);
            if (auto offer = KV::Reward::InitRewardByRewardID(record.DropID, record.Type, KV::RewardGetDelay::Delay)) {
                ++offers;
                offer->Clear();
            }
        }
        EXPECT_GT(offers, 0) << "reward group " << record.RewardGroup << " drop " << record.DropID << " slot type "
                             << record.Type;
    }
    KV::RandomHelper::Seed(1);
    // CreateShop stores its slots on the current node, so the tree needs a selected node before
    // the first shop opens.
    Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
    Tree().SelectFirstNode();
    for (std::int32_t group : shopGroups) {
        KV::Shop::CreateShop(group);
        ASSERT_NE(KV::Shop::Obj(), nullptr);
        EXPECT_EQ(KV::Shop::Obj()->shops.size(), static_cast<std::size_t>(KV::Shop::slotCount));
        // The node's copy must follow each newly created shop, or a reloaded run would show other
        // goods than the shop did.
        EXPECT_EQ(Tree().GetCurNode()->dropDetailId, KV::Shop::Obj()->shops);
    }
    KV::Shop::Clear();
}

TEST_F(RunContentTest, WorldOnesShopHasNoUnitToSellYetAndThatIsNoFault) {
    // The expectation rests on the save having reached world 1 only; with a later world the slot
    // could hold a unit.
    ASSERT_EQ(KV::Model::SaveObject().MaxMap, 1);
    KV::RandomHelper::Seed(1);
    Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 2);
    Tree().SelectFirstNode();
    // Starts after the tree is made, so only lines logged by opening shops count.
    engine::log::Capture log;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        KV::RandomHelper::Seed(seed);
        KV::Shop::CreateShop(110);
        ASSERT_NE(KV::Shop::Obj(), nullptr);
        // Every unit of the slot unlocks in world 1, so none is offered before world 2.
        EXPECT_EQ(KV::Shop::Obj()->shops.front().shType, KV::ShopType::ShopUnit) << seed;
        // The slot stays in the list and is marked as empty through its drop detail id, so the
        // number of slots does not change.
        EXPECT_EQ(KV::Shop::Obj()->shops.front().dropDetailId, KV::Shop::NullDropDetailId) << seed;
    }
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
    KV::Shop::Clear();
}

// A deliverer cannot deliver while the tuning switch StageSkillTurn is off, so no unit
// package and no shop hands one out then; with the switch on the same rolls offer it
// (the shipped unit drop 4002 holds the deliverer 4001 among its cards).
TEST_F(RunContentTest, NoUnitPackageOrShopOffersADelivererWhileTheSwitchIsOff) {
    // The drop's slot type in the stage rewards is 1, a unit package.
    constexpr std::int32_t Deliverer = 4001, UnitDrop = 4002, UnitPackageSlot = 1, UnitShop = 110;
    // Opens later worlds. At world 1 the unit slot of shop 110 would be empty, and the pass with
    // the switch on could not find the deliverer there.
    KV::Model::SaveObject().MaxMap = 3;
    KV::RandomHelper::Seed(1);
    Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 2);
    Tree().SelectFirstNode();
    for (bool on : {false, true}) {
        KV::Define::Setting::StageSkillTurn = on;
        bool inPackage = false, inShop = false;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            KV::RandomHelper::Seed(seed);
            if (auto offer = KV::Reward::InitRewardByRewardID(UnitDrop, UnitPackageSlot, KV::RewardGetDelay::Delay)) {
                // The unit list may be absent, in which case an empty one is walked. The ids are
                // read before Clear hands the units back.
                for (const KV::IUnit* unit : offer->RewardedUnits.value_or(KV::Reward::Units{}))
                    inPackage = inPackage || (unit && unit->VO().ID == Deliverer);
                offer->Clear();
            }
            KV::Shop::CreateShop(UnitShop);
            ASSERT_NE(KV::Shop::Obj(), nullptr);
            for (const KV::ShopVo& slot : KV::Shop::Obj()->shops) inShop = inShop || slot.uid == Deliverer;
        }
        // The switch is a global setting, so it is put back before the checks and does not leak
        // into later tests.
        KV::Define::Setting::StageSkillTurn = false;
        // Works in both directions: with the switch off none of the 40 seeds may show the
        // deliverer, and with it on at least one must, which proves that the roll can reach it.
        EXPECT_EQ(inPackage, on) << "switch " << on;
        EXPECT_EQ(inShop, on) << "switch " << on;
    }
    KV::Shop::Clear();
}

} // namespace
