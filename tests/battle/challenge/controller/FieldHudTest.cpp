#include "tests/battle/challenge/controller/ChallengeFieldHudTest.h"

#include "battle/core/controller/BattleControllerNew.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "support/NullServices.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace {

using challenge_test::ChallengeFieldHudTest;

// The deployment gives every troop of the world's table its own placements, and a tap
// on a bench troop opens its sheet without placing it.
TEST_F(ChallengeFieldHudTest, TheWorldsTableGivesEachTroopItsPlacementsAndABenchTapOpensTheSheet) {
    Deploy();
    EXPECT_EQ(Permissions(1010), 3);
    EXPECT_EQ(Permissions(1030), 3);
    EXPECT_EQ(Manager().QueryUnitSetCount(1010), 5);
    PutOnStage(0, 1010, "1");
    Touch({StagePoint(0)});
    EXPECT_EQ(testing_support::InstalledNullUnitSheets()->Names(), std::vector<std::string>{"ShowUnitSheet"});
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_TRUE(controller->SetTroopsHistory().empty());
    EXPECT_EQ(Permissions(1010), 3);
}

// Decided: a component sold over the troop button is paid for, as the button shows:
// 6 x 2^quality battle stars, granted at once with the bench's confirmation.
TEST_F(ChallengeFieldHudTest, AComponentSoldOverTheTroopButtonGrantsTheValueItShows) {
    KV::doubles::FixtureTables::Component(40, {}).Quality = 2;
    Deploy();
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 0, kTag);
    PutOnStage(0, -40, "0");
    engine::GameObject* call = page->Deploy().CallTroopGO.get();
    ASSERT_NE(call, nullptr);
    const float frame = clock.Frame();
    float at = engine::Time::unscaledTime() + frame;
    feed->Down(at, ScreenOf(StagePoint(0)));
    feed->Move(at += frame, ScreenOf(OnCorner(6, 6)));
    feed->Move(at += frame, ScreenCentre(call));
    feed->Up(at += frame, ScreenCentre(call));
    while (!feed->Finished()) clock.Step();
    clock.Step();
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(Stars(), 24);
    EXPECT_FALSE(page->Deploy().isTroopSellable);
}

// A component dropped on a bench troop with a slot of its kind is written into the
// troop's save text ("^SP," and then the ids), which the one plug reader reads back.
TEST_F(ChallengeFieldHudTest, AComponentDroppedOnABenchTroopIsPluggedIntoItsSaveText) {
    KV::doubles::FixtureTables::Component(40, {}).Type = 5;
    KV::UnitVO& record = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
    record.ComponentSlot = {5};
    record.ComponentMax = 2;
    Deploy();
    PutOnStage(1, 1010, "1");
    for (const char* expected : {"1010:1^SP,40", "1010:1^SP,40,40"}) {
        PutOnStage(0, -40, "0");
        Drag(StagePoint(0), StagePoint(1));
        EXPECT_EQ(Stage(0), "");
        EXPECT_EQ(Stage(1), expected);
    }
    const auto entry = controller->Bench().EntryOf(stages[1]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(KV::BattleControllerNew::GetPluggedComponents(entry->Value), (std::vector<std::int32_t>{40, 40}));
    // The slots are full: the component and the troop change stages, with the tip.
    PutOnStage(0, -40, "0");
    Drag(StagePoint(0), StagePoint(1));
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{940212});
    EXPECT_EQ(Stage(0), "1010:1^SP,40,40");
    EXPECT_EQ(Stage(1), "-40:0");
}

TEST_F(ChallengeFieldHudTest, BattleStarChecksAlwaysPassAndTheBenchTakesAnyTroop) {
    Deploy();
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 0, kTag);
    EXPECT_TRUE(controller->InFinishTempBattleStar(1000));
    controller->ChangeTempBattleStar(-50);
    EXPECT_EQ(controller->CheckTempBattleStar(), 0);
    controller->ClearTempBattleStar();
    EXPECT_EQ(Stars(), 0);
    for (std::size_t i = 0; i < stages.size(); ++i) PutOnStage(i, 1010, "1");
    EXPECT_TRUE(controller->RequestUnitCachePermission());
    EXPECT_EQ(controller->DeployPlatformFirstGO(), nullptr);
}

} // namespace

namespace {

using Troops = std::vector<std::pair<std::int32_t, glm::ivec2>>;

TEST_F(ChallengeFieldHudTest, ABenchDragPlacesOnceForOneChargeAndOnePermissionAndBackGivesItBack) {
    Deploy();
    PutOnStage(0, 1010, "1");
    Drag(StagePoint(0), OnCorner(5, 3));
    EXPECT_EQ(Placed(), (Troops{{1010, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(Qi(), 17) << "one charge of 3";
    EXPECT_EQ(Permissions(1010), 2) << "one of the unit's own placements";
    EXPECT_EQ(Total(), 5) << "and one of the battle's";
    EXPECT_EQ(Positions(), (Troops{{1010, {5, 3}}}));

    // Back onto a stage: the permission comes back and nothing is refunded or charged.
    Drag(OnCorner(5, 3), StagePoint(1));
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(Stage(1).rfind("1010:", 0), 0u) << Stage(1);
    EXPECT_EQ(Permissions(1010), 3);
    EXPECT_EQ(Total(), 6);
    EXPECT_EQ(Qi(), 17);
    EXPECT_TRUE(Positions().empty());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ChallengeFieldHudTest, AGroupMovesSwapsAndSwapsBackWithoutChargesOrPermissions) {
    Deploy();
    PlaceAt(1010, {2, 2});
    PlaceAt(1030, {8, 4});
    const std::int32_t qi = Qi();
    ASSERT_EQ(Total(), 4);

    Drag(OnCorner(2, 2), OnCorner(11, 6));
    EXPECT_EQ(Placed(), (Troops{{1030, {8, 4}}, {1010, {11, 6}}}));
    Drag(OnCorner(11, 6), OnCorner(8, 4));
    EXPECT_EQ(Placed(), (Troops{{1010, {8, 4}}, {1030, {11, 6}}})) << "swapped";
    Drag(OnCorner(8, 4), OnCorner(11, 6));
    EXPECT_EQ(Placed(), (Troops{{1010, {11, 6}}, {1030, {8, 4}}})) << "and back";
    EXPECT_EQ(Qi(), qi);
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(Permissions(1010), 2);
    EXPECT_EQ(Permissions(1030), 2);
    EXPECT_EQ(Positions(), (Troops{{1010, {11, 6}}, {1030, {8, 4}}}));
}

// A like troop (same unit, same star level) is another troop in a challenge battle:
// a bench troop dropped on it swaps with it, and a dragged troop shows no sale.
TEST_F(ChallengeFieldHudTest, LikeTroopsSwapInsteadOfMergingAndNoTroopShowsASale) {
    Deploy();
    PlaceAt(1010, {5, 3});
    PutOnStage(0, 1010, "1");
    const std::int32_t qi = Qi();
    Drag(StagePoint(0), OnCorner(5, 3));
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed().front().second, glm::ivec2(5, 3));
    EXPECT_EQ(Stage(0).rfind("1010:", 0), 0u) << "the field's troop went to the stage";
    EXPECT_EQ(Qi(), qi - 3) << "the bench troop placed is paid once";
    EXPECT_EQ(Permissions(1010), 2);

    PutOnStage(1, 1030, "1");
    feed->Down(engine::Time::unscaledTime() + clock.Frame(), ScreenOf(StagePoint(1)));
    feed->Move(engine::Time::unscaledTime() + 2 * clock.Frame(), ScreenOf(OnCorner(9, 3)));
    clock.Step(3);
    EXPECT_NE(page->Deploy().CurTroopButtonState, KV::UIBattleSetter::TroopButtonState::Sell);
    EXPECT_FALSE(page->Deploy().isTroopSellable);
    feed->Up(engine::Time::unscaledTime() + clock.Frame(), ScreenOf(OnCorner(9, 3)));
    clock.Step(2);
    EXPECT_EQ(Placed().size(), 2u);
}

// A placed group dragged onto a stage whose troop cannot be built (a unit id without a
// record or a placement) keeps its place: it is built again where it came from, with its
// permission, and the stage keeps its entry.
TEST_F(ChallengeFieldHudTest, AGroupSwappedWithABenchTroopThatCannotBeBuiltGoesBackWhereItCameFrom) {
    Deploy();
    PlaceAt(1010, {5, 3});
    const std::int32_t qi = Qi();
    PutOnStage(0, 1999, "1");
    Drag(OnCorner(5, 3), StagePoint(0));
    EXPECT_EQ(Placed(), (Troops{{1010, {5, 3}}}));
    EXPECT_EQ(Stage(0), "1999:1");
    EXPECT_EQ(Stage(1), "");
    EXPECT_EQ(Permissions(1010), 2);
    EXPECT_EQ(Qi(), qi);
    EXPECT_EQ(Positions(), (Troops{{1010, {5, 3}}}));
}

} // namespace
