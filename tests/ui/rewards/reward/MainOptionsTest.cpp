/*
 * Exercises the main options of the reward page: how offers become options, what a tap grants, and
 * when the node finishes and the page closes. The cases build offers, show them through the
 * fixture and step its clock, since shrinking, closing and the bound diamond view all take time.
 * An offer is one shared object held by the case, the option and the battle's list, while the node
 * keeps a flat record of it for a resumed run. Further cases cover the database writes, the pay,
 * give-up and refresh buttons, and the label and picture of an option.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/store/DataBase.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Log.h"
#include "data/store/SaveObject.h"
#include "engine/ui/Image.h"
#include "progression/run/NodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/top/UITop.h"
#include "ui/rewards/reward/RewardPageTest.h"

using namespace KV;

namespace reward_test {
namespace {

using Offers = UIReward::RewardList;

// Taps through the offers one by one and follows each grant to the record it belongs to. The tag
// is part of that address: stars and permissions count under Normal, coins and diamonds under 0,
// and toShowTags lists the same tags in option order.
TEST_F(RewardPageTest, EachWealthOfferIsGrantedOnceToItsRecordAndTagThenTheNodeCloses) {
    struct Case {
        RecordType type;
        std::int32_t amount;
        std::int32_t tag;
    };
    const std::vector<Case> cases{{RecordType::Coin, 7, 0},
                                  {RecordType::BattleStar, 9, Normal},
                                  {RecordType::BattleMilitaryPermission, 2, Normal},
                                  {RecordType::Diamond, 3, 0}};
    Offers offers;
    // The growing size gives the offers the ids 100, 101, 102 and 103, so no two of them share
    // one.
    for (const Case& c : cases) offers.push_back(Wealth(c.type, c.amount, 100 + static_cast<std::int32_t>(offers.size())));
    // A wealth offer of no record makes no option.
    offers.push_back(Wealth(RecordType::None, 5));
    UIReward& page = Show(offers);
    ASSERT_EQ(page.RewardMainActionItems.size(), cases.size());
    EXPECT_EQ(page.toShowTags, (std::vector<std::int32_t>{0, Normal, Normal, 0}));
    EXPECT_TRUE(Active(page.MainPanel.get()));
    // The military permission's option says so with its amount.
    const std::string permission = Text("Button/Text", Option(page, offers[2]));
    EXPECT_NE(permission.find('2'), std::string::npos) << permission;
    EXPECT_EQ(permission.find('#'), std::string::npos) << permission;

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(RecordTypes::Name(c.type));
        const std::int32_t before = Record(c.type, c.tag);
        Tap(page, offers[i]);
        // The second tap comes with no time passed, while the option is still shrinking, and must
        // grant nothing more.
        Tap(page, offers[i]);
        EXPECT_EQ(Record(c.type, c.tag), before + c.amount) << "granted at once, once";
        // Of five offers, four are left after the first grant and one after the last. The one that
        // stays is the offer of no record, which has no option and so does not hold the node open.
        EXPECT_EQ(Manager().Rewards().size(), offers.size() - 1 - i) << "the offer left the battle's list";
        // The extra 0.05 s steps safely past the end of the shrinking instead of landing on its
        // edge.
        clock.Advance(UIReward::OptionShrinkTime + 0.05f);
        EXPECT_EQ(Option(page, offers[i]), nullptr);
    }
    // The last option gone, the node is done and the page closes 0.4 s later.
    EXPECT_EQ(node->nodePhase, NodePhaseType::Finish);
    EXPECT_TRUE(page.isActivated);
    clock.Advance(UIReward::ClearDelay + 0.05f);
    EXPECT_FALSE(page.isActivated);
    EXPECT_TRUE(Shown<UINodeTreeSingleLineProceed>()) << "the battle stands by at the run map";
}

// With no option to wait for, the node finishes as soon as the page is shown, and just the closing
// is delayed. The clock stops 0.1 s before the delay ends, then goes 0.1 s beyond it.
TEST_F(RewardPageTest, NoOfferCompletesTheNodeAndClosesThePageAfterTheDelay) {
    UIReward& page = Show({});
    EXPECT_EQ(node->nodePhase, NodePhaseType::Finish);
    EXPECT_FALSE(page.Trigger(E_UITrigger::ViewBattle_Reward_UIReward)->enabled());
    EXPECT_FALSE(page.Trigger(E_UITrigger::ViewMagic_Reward_UIReward)->enabled());
    clock.Advance(UIReward::ClearDelay - 0.1f);
    EXPECT_TRUE(page.isActivated);
    clock.Advance(0.2f);
    EXPECT_FALSE(page.isActivated);
}

// Reads the database file itself to prove that the coins and the node's record are written as one
// unit. The long ids make the searched text, such as "73101,2,7", unlikely to turn up elsewhere in
// the stored tree.
TEST_F(RewardPageTest, ATakenOfferAndItsGrantReachTheStoreTogether) {
    auto first = Wealth(RecordType::Coin, 7, 73101);
    auto second = Wealth(RecordType::Coin, 5, 73102);
    UIReward& page = Show({first, second});
    DataBase& db = Singleton<DataBase>::Dock();
    // Flush comes first because the rows are read through Peek on the file, past the pending
    // writes. No row yet counts as 0 coins.
    auto storedCoins = [this, &db] {
        db.Flush();
        DbRows rows = Peek(DbFile())->Query("select Count from Record where recordType = 2");
        return rows.rows.empty() ? 0 : rows.rows[0][0].integer;
    };
    auto storedTree = [this, &db] {
        db.Flush();
        DbRows rows = Peek(DbFile())->Query("select Value from Save where Property = 'NodeTree'");
        return rows.rows.empty() ? std::string() : rows.rows[0][0].text;
    };
    Tap(page, first);
    // At once, before the option has shrunk: the grant and the node without the offer.
    EXPECT_EQ(node->rewardWealth, (std::vector<std::int32_t>{73102, static_cast<std::int32_t>(RecordType::Coin), 5}));
    EXPECT_EQ(storedCoins(), 7);
    EXPECT_EQ(storedTree().find("73101,2,7"), std::string::npos) << "the stored node offers the taken one again";
    EXPECT_NE(storedTree().find("73102,2,5"), std::string::npos);

    // A store that refuses the tree refuses the grant with it: a restart neither finds
    // coins without the node's record nor grants the offer a second time.
    for (const char* when : {"INSERT", "UPDATE"})
        db.ExecuteNoQuery(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                          " ON Save WHEN NEW.Property = 'NodeTree' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The triggers abort writes of the tree's row in Save and do not touch Record. Coins written
    // on their own would therefore reach 7 + 5 = 12; staying at 7 shows that the grant fell with
    // the tree.
    Tap(page, second);
    EXPECT_EQ(storedCoins(), 7);
    EXPECT_NE(storedTree().find("73102,2,5"), std::string::npos);
}

TEST_F(RewardPageTest, ThePayButtonFollowsTheDiamondsWhileThePageIsShown) {
    UIReward& page = Show({Wealth(RecordType::Coin, 1)});
    UIBaseTrigger* pay = page.Trigger(E_UITrigger::Pay_Reward_UIReward);
    ASSERT_NE(pay, nullptr);
    // 11 and 12 stand on both sides of the price, and the amounts go up and down so that the
    // button has to switch in both directions.
    for (const auto& [diamonds, usable] : std::vector<std::pair<std::int32_t, bool>>{{11, false}, {12, true}, {0, false}, {40, true}}) {
        RecordCentre::SetRecord(RecordType::Diamond, diamonds, 0);
        // The bound view counts to the new amount.
        clock.Advance(0.4f);
        EXPECT_EQ(pay->enabled(), usable) << diamonds;
        auto* image = pay->gameObject().GetComponent<engine::Image>();
        // A material on the image is the grey look, so it must be set exactly when the button
        // cannot be used.
        EXPECT_EQ(image->material() != nullptr, !usable) << "grey while unusable";
    }
}

TEST_F(RewardPageTest, GivingAPackageUpGrantsFiftyStarsToTheRunAndRunsTheCardsStepOnce) {
    UIReward& page = Show({Wealth(RecordType::Coin, 1), Wealth(RecordType::Coin, 2)});
    int steps = 0;
    // Stands in for the step a package card would leave on the page, and counts its runs.
    page.GiveUpEvent = [&steps] { ++steps; };
    const std::int32_t before = Record(RecordType::BattleStar, Normal);
    ASSERT_TRUE(page.giveUpBtn);
    Click(UIBaseTrigger::Get(&page.giveUpBtn->gameObject()));
    EXPECT_EQ(steps, 1);
    // The step is cleared once it has run, so a later click has nothing left to repeat.
    EXPECT_FALSE(page.GiveUpEvent);
    EXPECT_EQ(Record(RecordType::BattleStar, Normal), before + 50);
    EXPECT_EQ(Record(RecordType::BattleStar, 0), 0) << "the run's stars, not another tag";
}

// Follows one refresh through the three places that hold the offer: the shared object, the node's
// wealth record and the node's refresh marks. The offer goes from 3 stars to 10, and a rebuild
// from the node must bring back 10, not 3.
TEST_F(RewardPageTest, ARefreshByVideoRollsTheOfferAgainAndIsMarkedOnTheNode) {
    auto offer = Wealth(RecordType::BattleStar, 3, StarDrop);
    auto other = Wealth(RecordType::Coin, 4, 0);
    UIReward& page = Show({offer, other});
    // The main options start the node's refresh marks.
    EXPECT_EQ(node->rewardRefreshTags, (std::vector<RefreshTag>{{StarDrop, 0}, {0, 0}}));
    // The case skips the package view, so it names the offer to refresh itself, then enables the
    // button and makes it visible before clicking.
    page.mReward = offer;
    page.SetAdBtnState(true);
    ASSERT_TRUE(page.NewBtn);
    page.NewBtn->gameObject().SetActive(true);
    Click(UIBaseTrigger::Get(&page.NewBtn->gameObject()));
    // The same offer, shared with the option and the battle, holds the new roll.
    EXPECT_EQ(offer->RewardWealthValue, 10);
    EXPECT_EQ(Manager().Rewards().front(), offer);
    EXPECT_FALSE(page.NewBtn->gameObject().activeSelf());
    EXPECT_EQ(node->rewardRefreshTags.front(), (RefreshTag{StarDrop, 1}));
    // Two offers of three numbers each make 6, and index 2 is the amount of the first. The new
    // roll replaces the old triple; it is not appended as a third.
    EXPECT_EQ(node->rewardWealth.size(), 6u);
    EXPECT_EQ(node->rewardWealth[2], 10) << "recorded for a resumed run";
    // The mark stays when the run comes back to the node.
    page.RebuildReward();
    clock.Step(2);
    EXPECT_EQ(node->rewardRefreshTags.front(), (RefreshTag{StarDrop, 1}));
    ASSERT_EQ(Manager().Rewards().size(), 2u);
    EXPECT_EQ(Manager().Rewards().front()->RewardWealthValue, 10);
}

TEST_F(RewardPageTest, TheAdAnswerSwitchesTheRefreshButton) {
    UIReward& page = Show({Wealth(RecordType::Coin, 1), Wealth(RecordType::Coin, 2)});
    ASSERT_TRUE(page.NewBtn);
    UIBaseTrigger* button = UIBaseTrigger::Get(&page.NewBtn->gameObject());
    for (const bool available : {false, true}) {
        page.SetAdBtnState(available);
        EXPECT_EQ(button->enabled(), available);
        EXPECT_EQ(Text("Text", &page.NewBtn->gameObject()), Language(available ? 900096 : 900117));
    }
    // The platform's answer reaches the button through the page's handler.
    page.SetAdBtnState(false);
    Singleton<SDK>::Dock().IsHaveAd();
    EXPECT_TRUE(button->enabled());
}

// The icon list is shown empty, so the offer's place in it is out of range. The option must still
// appear, with the default picture and the label of its kind.
TEST_F(RewardPageTest, AMissingIconShowsTheDefaultLookAndIsLogged) {
    auto offer = std::make_shared<Reward>(RewardType::UnitPackage, 777, std::vector<std::int32_t>{1010}, std::nullopt,
                                          std::nullopt, std::nullopt, RecordType::None, 0);
    auto coin = Wealth(RecordType::Coin, 1);
    // The level has to let warnings through, or the capture would have nothing to find.
    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    UIReward& page = Show({offer, coin}, {});
    EXPECT_TRUE(log.Contains("no icon")) << "the out-of-range icon is said";
    engine::GameObject* option = Option(page, offer);
    ASSERT_NE(option, nullptr);
    auto* face = option->transform().Find("Button/Face")->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(face->sprite());
    EXPECT_EQ(face->sprite()->name(), "icon_Reward_Troops");
    EXPECT_EQ(Text("Button/Text", option), Language(930203));
}

} // namespace
} // namespace reward_test

namespace reward_test {
namespace {

// The package slots of the packaged reward table, each shown as the battle's win shows
// it (the node keeps the slot's drop and icon): the option reads its label and picture
// from the page's icon table.
TEST_F(RewardPageTest, EveryPackageSlotOfThePackagedRewardTableShowsItsLabelAndPicture) {
    // The packaged table replaces the fixture's file before Init reads it, and the frames after
    // Init give the loading time to finish.
    std::filesystem::copy_file(testing_support::SourceDir() / "content/Config/StageReward.json",
                               Packaged() / "Config/StageReward.json", std::filesystem::copy_options::overwrite_existing);
    auto& slots = Singleton<StageRewardVODictionary>::Dock();
    slots.Init("/StageReward.json");
    clock.Step(3);
    // A table that failed to load would leave the loop below with nothing to check, so the case
    // stops here.
    ASSERT_GT(slots.m_StageShopVOs.size(), 10u) << "the packaged reward slots loaded";
    struct Look {
        RewardType kind;
        std::int32_t text;
        std::string sprite;
    };
    const std::map<std::int32_t, Look> looks{{1, {RewardType::UnitPackage, 930203, "reward_icon_unit"}},
                                             {3, {RewardType::UnitCompPackage, 930204, "reward_icon_unit_comp"}}};
    int troopSlots = 0;
    for (const StageRewardVO& slot : slots.m_StageShopVOs) {
        const auto look = looks.find(slot.Type);
        // Slots of other types are passed over, as they are not packages with a look in this
        // table.
        if (look == looks.end()) continue;
        SCOPED_TRACE("reward slot " + std::to_string(slot.ID));
        const bool troops = look->second.kind == RewardType::UnitPackage;
        troopSlots += troops ? 1 : 0;
        // The kind decides which list the offer carries: units for a troop package, an empty
        // component list for the other.
        auto offer = std::make_shared<Reward>(look->second.kind, slot.DropID,
                                              troops ? std::optional<Reward::IdList>(Reward::IdList{1010}) : std::nullopt,
                                              troops ? std::nullopt : std::optional<Reward::IdList>(Reward::IdList{}),
                                              std::nullopt, std::nullopt, RecordType::None, 0);
        auto coin = Wealth(RecordType::Coin, 5, 100);
        node->reward = slot.RewardGroup;
        // Ids and icons run in step with the offers shown: the coin has id 100 and icon 1, the
        // package comes second with the slot's drop and icon. Out of step, the package would take
        // the coin's picture.
        node->rewardIds = {100, slot.DropID};
        node->icons = {1, slot.Icon};
        UIReward& page = Show({coin, offer}, node->icons);
        engine::GameObject* option = Option(page, offer);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(Text("Button/Text", option), Language(look->second.text));
        // Two empty texts would also compare equal, so the label must have some content.
        EXPECT_FALSE(Language(look->second.text).empty());
        auto* face = option->transform().Find("Button/Face")->gameObject().GetComponent<engine::Image>();
        ASSERT_TRUE(face && face->sprite());
        EXPECT_EQ(face->sprite()->name(), look->second.sprite);
    }
    // Counting the troop slots keeps the loop honest: a table whose types no longer match the
    // looks would otherwise pass unchecked.
    EXPECT_EQ(troopSlots, 3) << "the troop package slots of groups 101, 102 and 104";
}

} // namespace
} // namespace reward_test
