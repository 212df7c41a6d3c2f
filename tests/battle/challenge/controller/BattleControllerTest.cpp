#include "tests/battle/challenge/controller/ChallengeHudTest.h"

#include "data/tables/item/ComponentVODictionary.h"
#include "support/NullServices.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace {

using challenge_test::ChallengeHudTest;
using Position = testing_support::DeployField::Position;
using Positions = std::vector<Position>;

TEST_F(ChallengeHudTest, ABenchTapOpensTheSheetAndABenchDragPlacesOnceForOneChargeAndOnePermission) {
    Deploy();
    PutOnStage(0, 1010, "1");
    Touch({StagePoint(0)});
    EXPECT_EQ(testing_support::InstalledNullUnitSheets()->Names(), std::vector<std::string>{"ShowUnitSheet"});
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_TRUE(controller->SetTroopsHistory().empty());

    Drag(StagePoint(0), OnCorner(5, 3));
    EXPECT_EQ(Placed(), (Troops{{1010, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(Qi(), 17) << "one charge of 3";
    EXPECT_EQ(field.pool, 2) << "one permission";
    EXPECT_EQ(field.positions, (Positions{{1010, {5, 3}}}));

    // Back onto a stage: the permission comes back and nothing is refunded or charged.
    Drag(OnCorner(5, 3), StagePoint(1));
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(Stage(1).rfind("1010:", 0), 0u) << Stage(1);
    EXPECT_EQ(field.pool, 3);
    EXPECT_EQ(Qi(), 17);
    EXPECT_TRUE(field.positions.empty());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ChallengeHudTest, AGroupMovesSwapsAndSwapsBackWithoutChargesOrPermissions) {
    Deploy();
    PlaceAt(1010, {2, 2});
    PlaceAt(1030, {8, 4});
    const std::int32_t qi = Qi();
    ASSERT_EQ(field.pool, 1);

    Drag(OnCorner(2, 2), OnCorner(11, 6));
    EXPECT_EQ(Placed(), (Troops{{1030, {8, 4}}, {1010, {11, 6}}}));
    Drag(OnCorner(11, 6), OnCorner(8, 4));
    EXPECT_EQ(Placed(), (Troops{{1010, {8, 4}}, {1030, {11, 6}}})) << "swapped";
    Drag(OnCorner(8, 4), OnCorner(11, 6));
    EXPECT_EQ(Placed(), (Troops{{1010, {11, 6}}, {1030, {8, 4}}})) << "and back";
    EXPECT_EQ(Qi(), qi);
    EXPECT_EQ(field.pool, 1);
    EXPECT_EQ(field.positions, (Positions{{1010, {11, 6}}, {1030, {8, 4}}}));
}

// A like troop (same unit, same star level) is another troop in a challenge battle:
// a bench troop dropped on it swaps with it, and a dragged troop shows no sale.
TEST_F(ChallengeHudTest, LikeTroopsSwapInsteadOfMergingAndNoTroopShowsASale) {
    Deploy();
    PlaceAt(1010, {5, 3});
    PutOnStage(0, 1010, "1");
    const std::int32_t qi = Qi();
    Drag(StagePoint(0), OnCorner(5, 3));
    EXPECT_TRUE(field.merges.empty());
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed().front().second, glm::ivec2(5, 3));
    EXPECT_EQ(Stage(0).rfind("1010:", 0), 0u) << "the field's troop went to the stage";
    EXPECT_EQ(Qi(), qi - 3) << "the bench troop placed is paid once";
    EXPECT_EQ(field.pool, 2);

    controller->Bench().SetEntry(stages[1], Troop(1030, "1"));
    engine::GameObject* call = page->CallTroopGO.get();
    ASSERT_NE(call, nullptr);
    feed->Down(engine::Time::unscaledTime() + clock.Frame(), ScreenOf(StagePoint(1)));
    feed->Move(engine::Time::unscaledTime() + 2 * clock.Frame(), ScreenOf(OnCorner(9, 3)));
    clock.Step(3);
    EXPECT_NE(page->CurTroopButtonState, KV::UIBattleSetter::TroopButtonState::Sell);
    EXPECT_FALSE(page->isTroopSellable);
    feed->Up(engine::Time::unscaledTime() + clock.Frame(), ScreenOf(OnCorner(9, 3)));
    clock.Step(2);
    EXPECT_EQ(Placed().size(), 2u);
}

// A placed group dragged onto a stage whose troop cannot be built (a unit id without a
// record) keeps its place: it is built again where it came from, with its permission,
// and the stage keeps its entry.
TEST_F(ChallengeHudTest, AGroupSwappedWithABenchTroopThatCannotBeBuiltGoesBackWhereItCameFrom) {
    Deploy();
    PlaceAt(1010, {5, 3});
    const std::int32_t qi = Qi();
    PutOnStage(0, 1999, "1");
    Drag(OnCorner(5, 3), StagePoint(0));
    EXPECT_EQ(Placed(), (Troops{{1010, {5, 3}}}));
    EXPECT_EQ(Stage(0), "1999:1");
    EXPECT_EQ(Stage(1), "");
    EXPECT_EQ(field.pool, 2);
    EXPECT_EQ(Qi(), qi);
    EXPECT_EQ(field.positions, (Positions{{1010, {5, 3}}}));
}

} // namespace
