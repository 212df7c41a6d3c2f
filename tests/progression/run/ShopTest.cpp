#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Shop.h"
#include "progression/run/TreeGenerator.h"

namespace {

using KV::Shop;
using KV::ShopType;
using KV::ShopVo;

// A run standing on a node, the shop of group 20 open: slot 1 a magic for 5 stars,
// slot 2 a unit component for 3 (two to sell), slot 3 a base heal for 4.
class ShopTest : public testing_support::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        KV::RandomHelper::Seed(5);
        Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
        Tree().SelectNode(4);
    }
    void TearDown() override {
        Shop::Clear();
        RunTest::TearDown();
    }
    const std::vector<ShopVo>& Slots() { return Shop::Obj()->shops; }
    const std::vector<ShopVo>& Stored() { return Tree().GetCurNode()->dropDetailId; }
};

TEST_F(ShopTest, EachSlotIsRolledByItsTypeAndStoredInTheNode) {
    Shop::CreateShop(20);
    ASSERT_NE(Shop::Obj(), nullptr);
    EXPECT_EQ(Shop::Obj()->rewardGroupId, 20);
    ASSERT_EQ(Slots().size(), 3u);
    const ShopVo& magic = Slots()[0];
    EXPECT_EQ(magic.shType, ShopType::ShopMagic);
    EXPECT_TRUE((std::set<std::int32_t>{301, 302, 303, 304}).count(magic.dropDetailId));
    EXPECT_EQ(magic.price, 5);
    EXPECT_EQ(magic.uid, -1);
    // A record without a count sells once.
    EXPECT_EQ(magic.ShoppingCount, 1);
    const ShopVo& component = Slots()[1];
    EXPECT_EQ(component.shType, ShopType::ShopUnitCom);
    EXPECT_EQ(component.ShoppingCount, 2);
    // The component fits the unit it is for: 31 a type-1 slot, 32 a type-2 slot.
    const std::map<std::int32_t, std::set<std::int32_t>> fits = {
        {2001, {401}}, {1010, {401, 402}}, {1020, {402}}, {3001, {401}}};
    ASSERT_TRUE(fits.count(component.uid)) << component.uid;
    EXPECT_TRUE(fits.at(component.uid).count(component.dropDetailId));
    EXPECT_EQ(Slots()[2].shType, ShopType::ShopComHeal);
    EXPECT_TRUE((std::set<std::int32_t>{801, 802}).count(Slots()[2].dropDetailId));
    EXPECT_EQ(Stored(), Slots());
    EXPECT_EQ(KV::Model::SaveObject().NodeTree, KV::NodeTreeJson::Write(Tree()));
}

TEST_F(ShopTest, TheSameSeedRollsTheSameShop) {
    std::vector<std::vector<ShopVo>> rolls;
    for (int i = 0; i < 2; ++i) {
        KV::RandomHelper::Seed(42);
        Shop::CreateShop(20);
        rolls.push_back(Slots());
    }
    EXPECT_EQ(rolls[0], rolls[1]);
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        KV::RandomHelper::Seed(seed);
        Shop::CreateShop(20);
        seen.insert(Slots()[2].dropDetailId);
        // Two heal slots never offer the same heal, and the refresh replaces the slots.
        EXPECT_EQ(Stored(), Slots());
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{801, 802}));
}

TEST_F(ShopTest, BuyingTwiceSellsTheSlotOutHereInTheNodeAndInTheSave) {
    Shop::CreateShop(20);
    SetStars(10);
    EXPECT_TRUE(Shop::Buy(2));
    EXPECT_TRUE(Shop::Buy(2));
    EXPECT_EQ(Stars(), 4);
    EXPECT_EQ(Slots()[1].ShoppingCount, 0);
    EXPECT_EQ(Stored()[1].ShoppingCount, 0);
    const auto saved = KV::NodeTreeJson::Parse(KV::Model::SaveObject().NodeTree);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetCurNode()->dropDetailId[1].ShoppingCount, 0);
    // Sold out: no third sale, and no stars taken for it.
    EXPECT_FALSE(Shop::CanBuy(2));
    EXPECT_FALSE(Shop::Buy(2));
    EXPECT_EQ(Stars(), 4);
    // Entering the node again shows the lowered count, not a new roll.
    const std::vector<ShopVo> before = Stored();
    Shop::Clear();
    EXPECT_EQ(Shop::Obj(), nullptr);
    EXPECT_EQ(Stored(), before);
    ASSERT_TRUE(Tree().HasReShop());
    Shop::RebuildShop(20);
    EXPECT_EQ(Slots(), before);
}

TEST_F(ShopTest, StarsExactlyThePriceBuyAndLeaveNone) {
    Shop::CreateShop(20);
    SetStars(4);
    EXPECT_FALSE(Shop::CanBuy(1));
    EXPECT_FALSE(Shop::Buy(1));
    EXPECT_EQ(Stars(), 4);
    SetStars(5);
    EXPECT_TRUE(Shop::CanBuy(1));
    EXPECT_TRUE(Shop::Buy(1));
    EXPECT_EQ(Stars(), 0);
}

TEST_F(ShopTest, SlotsOutsideTheShopAreRefused) {
    Shop::CreateShop(20);
    SetStars(100);
    EXPECT_EQ(Shop::CheckUnitPrice(2), 3);
    for (std::int32_t slot : {-1, 0, 4, 6}) {
        EXPECT_EQ(Shop::CheckUnitPrice(slot), -1) << slot;
        EXPECT_FALSE(Shop::CanBuy(slot)) << slot;
        EXPECT_FALSE(Shop::Buy(slot)) << slot;
    }
    EXPECT_EQ(Stars(), 100);
    Shop::Clear();
    EXPECT_EQ(Shop::CheckUnitPrice(1), -1);
    EXPECT_FALSE(Shop::Buy(1));
}

TEST_F(ShopTest, AMagicSlotWithNothingLeftIsStoredEmptyAndNotSold) {
    ASSERT_TRUE(Magics().AddNewMagic(7, 2));
    ASSERT_TRUE(Magics().AddNewMagic(9, 1));
    ASSERT_TRUE(Magics().AddNewMagic(10, 1));
    Shop::CreateShop(20);
    EXPECT_EQ(Slots()[0], ShopVo(ShopType::ShopMagic, Shop::NullDropDetailId, 5, -1, 1));
    SetStars(50);
    EXPECT_FALSE(Shop::CanBuy(1));
    EXPECT_FALSE(Shop::Buy(1));
    EXPECT_EQ(Stars(), 50);
}

TEST_F(ShopTest, SlotsWithoutPossibleGoodsEndEmpty) {
    KV::Model::SaveObject().MaxMap = 2;
    Shop::CreateShop(21);
    ASSERT_EQ(Slots().size(), 3u);
    EXPECT_EQ(Slots()[0].shType, ShopType::ShopHeroCom);
    EXPECT_EQ(Slots()[0].uid, 110);
    // Only unit 1030 is unlocked and no hero.
    EXPECT_EQ(Slots()[1], ShopVo(ShopType::ShopUnit, 901, 2, 1030, 1));
    // A slot type the shop does not sell.
    EXPECT_EQ(Slots()[2].dropDetailId, Shop::NullDropDetailId);
    EXPECT_FALSE(Shop::CanBuy(3));

    // No hero for a hero component, and no line-up unit with a free slot.
    manager.troop.hero = -1;
    for (std::int32_t id : {1010, 1020, 2001, 3001}) manager.Presets()[id] = {31, 32};
    Shop::CreateShop(21);
    EXPECT_EQ(Slots()[0].dropDetailId, Shop::NullDropDetailId);
    Shop::CreateShop(20);
    EXPECT_EQ(Slots()[1].dropDetailId, Shop::NullDropDetailId);
    EXPECT_EQ(Slots()[1].uid, -1);
    EXPECT_FALSE(Shop::Buy(2));
}

TEST_F(ShopTest, RecordsOfNoWeightAndMissingDropsLeaveTheirSlotsEmpty) {
    engine::log::Capture log;
    Shop::CreateShop(22);
    ASSERT_EQ(Slots().size(), 3u);
    for (const ShopVo& slot : Slots()) EXPECT_EQ(slot.dropDetailId, Shop::NullDropDetailId);
    EXPECT_TRUE(log.Contains("9999 drop not found"));
    EXPECT_EQ(log.Count("the slot is empty"), 3);
}

} // namespace
