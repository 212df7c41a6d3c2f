/*
 * Checks the progress reward popup: which reward of the chain it offers, what a claim grants and
 * saves, and how its items and buttons look. A test sets the progress in the save, opens the popup
 * and reads the panel back as one line of text. For claims it takes a snapshot of the holdings,
 * works out the expected ones from the popup's current drops, taps a button and compares. Further
 * checks read the store's file, to see that the grants and the claimed mark arrive together.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/top/UITop.h"
#include "ui/lobby/world/WorldPageTest.h"
#include "ui/rewards/world/UIWorldReward.h"
#include "ui/rewards/world/WorldRewardPagesRegistration.h"

using namespace KV;

namespace {

// Path of the lobby's reward marker, whose visibility must agree with the panel.
constexpr const char* Marker = "World/Map_Container_UILobby/Name/Reward/HaveReword";

// For currencies `value` is the amount, so Drop(3, 50) is 50 coins. For card types 6 and 17
// `value` is the unit and `value2` the number of cards, so Drop(17, 1010, 5) is five cards of unit
// 1010.
DropDetailVO Drop(std::int32_t type, std::int32_t value, std::int32_t value2 = 0) {
    DropDetailVO d;
    d.RewardType = type;
    d.RewardValue = value;
    d.RewardValue2 = value2;
    return d;
}

// The progress reward popup over the lobby and the packaged tables: rewards 1 (world 1,
// stage 2), 2 (1, 5), 3 (1, 9), 4 (2, 3), 5 (2, 11); drop 4011 rolls coins, diamonds or
// equipment fragments, 4012 evolution cards or equipment.
class WorldRewardTest : public testing_support::WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        Model::LinkCurrentSave();
        Singleton<DropVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        // The level entries of the packaged level-up rows, for the card grants.
        Singleton<LevelSystem>::Dock().Active();
        RegisterWorldRewardPages();
    }
    // Writes straight into the live save. Call it before ShowReward, since the popup picks its
    // reward from these fields when it opens. The chosen world follows the highest one reached.
    static void Progress(std::int32_t lastClaimed, std::int32_t maxMap, std::int32_t maxMission) {
        SaveObject& save = Normal();
        save.LastStageRewardID = lastClaimed;
        save.MaxMap = maxMap;
        save.MaxMission = maxMission;
        save.MapID = maxMap;
    }
    // Stores the page in `reward`, which At, On, Tap and Panel read, so it has to run before any
    // of them.
    UIWorldReward& ShowReward() {
        reward = WQUIPage::ShowPage<UIWorldReward>();
        EXPECT_NE(reward, nullptr);
        return *reward;
    }
    engine::Transform* At(const std::string& path) const { return reward->transform()->Find(path); }
    // A node under a hidden parent counts as off, even if it is active itself.
    bool On(const std::string& path) const {
        engine::Transform* t = At(path);
        return t && t->gameObject().activeInHierarchy();
    }
    std::string TextAt(engine::Transform* root, const std::string& path) const {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        // A missing node or text gives a readable mismatch in the comparison instead of a null
        // access.
        return text ? text->text() : "<none>";
    }
    void Tap(const std::string& path) {
        engine::Transform* t = At(path);
        ASSERT_NE(t, nullptr) << path;
        // Fires the click event directly, so it also reaches a button that is hidden or whose
        // trigger is disabled.
        UIBaseTrigger::Get(&t->gameObject())->onClick.Invoke(&t->gameObject());
    }
    // What the panel shows: "empty", or the reward's stage text and whether its buttons
    // are there.
    std::string Panel() const {
        // Both conditions are needed: with the notice and the content shown together, the panel is
        // not reported as empty.
        if (On("RewardPanel/Empty") && !On("RewardPanel/Content")) return "empty";
        // The first text holds the world, the second the stage and the world's stage count, as in
        // "world 1, stage 2 /9".
        std::string seen = "world " + TextAt(At("RewardPanel"), "Content/LevelContent/Image/Text") + ", stage " +
                           TextAt(At("RewardPanel"), "Content/LevelContent/tongGuan/Text");
        // The two claim buttons must come and go together; a lone one gives a text that no test
        // expects.
        const bool claim = On("RewardPanel/Content/Button/NormalBtn"), video = On("RewardPanel/Content/Button/ADBtn");
        if (claim != video) return seen + ", one button only";
        return seen + (claim ? ", claimable" : ", not reached");
    }
    engine::Transform* Item(int i) const { return At("RewardPanel/Content/Reward")->GetChild(i); }
    // What the shown items grant, as record amounts, equipment and cards.
    struct Holdings {
        // Amounts by position: Held fills them in the same order in which Expected looks them up.
        std::vector<std::int32_t> records;
        std::size_t equipment = 0;
        // Evolution cards of unit 1010 and unit-level cards of unit 1030; cards of other units
        // stay outside the comparison.
        std::int32_t cards1010 = 0, cards1030 = 0;
        bool operator==(const Holdings&) const = default;
        // Found by GoogleTest through the argument's type, so a failed comparison prints amounts
        // instead of raw bytes.
        friend void PrintTo(const Holdings& h, std::ostream* os) {
            for (std::int32_t r : h.records) *os << r << " ";
            *os << "equipment " << h.equipment << " cards " << h.cards1010 << "/" << h.cards1030;
        }
    };
    static Holdings Held() {
        Holdings h;
        for (RecordType t : {RecordType::Coin, RecordType::Diamond, RecordType::Key, RecordType::EquipFrag0,
                             RecordType::EquipFrag1, RecordType::EquipFrag2, RecordType::HeroFrag, RecordType::Physical,
                             RecordType::Silver})
            h.records.push_back(RecordCentre::CheckRecord(t, 0));
        h.equipment = Singleton<EquipSystem>::Dock().AllWeapons().size();
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        // A unit without a level entry counts as holding zero cards.
        if (LevelStruct* e = levels.GetLevelUpByID(1010, LevelStruct::EvolutionLevel)) h.cards1010 = e->Card;
        if (LevelStruct* e = levels.GetLevelUpByID(1030, LevelStruct::UnitLevel)) h.cards1030 = e->Card;
        return h;
    }
    // `before` plus what `drops` grant `times` over.
    static Holdings Expected(Holdings before, const std::vector<DropDetailVO>& drops, std::int32_t times) {
        // With `times` 2, Drop(3, 50) adds 100 coins, Drop(17, 1010, 5) adds 10 evolution cards
        // and Drop(18, 1, 1) adds two pieces of equipment.
        for (const DropDetailVO& d : drops) {
            // Cards and equipment translate to None, which matches no entry of `order`, so they
            // are counted by the type checks further down.
            const RecordType type = UIWorldReward::TranslateType(d.RewardType);
            // Must list the same records in the same order as Held, or an amount would be added to
            // the wrong one.
            const std::vector<RecordType> order{RecordType::Coin,       RecordType::Diamond,    RecordType::Key,
                                                RecordType::EquipFrag0, RecordType::EquipFrag1, RecordType::EquipFrag2,
                                                RecordType::HeroFrag,   RecordType::Physical,   RecordType::Silver};
            for (std::size_t i = 0; i < order.size(); ++i)
                if (order[i] == type) before.records[i] += d.RewardValue * times;
            // One piece for each grant, whatever the drop's values are.
            if (d.RewardType == 18) before.equipment += static_cast<std::size_t>(times);
            if (d.RewardType == 17 && d.RewardValue == 1010) before.cards1010 += d.RewardValue2 * times;
            if (d.RewardType == 6 && d.RewardValue == 1030) before.cards1030 += d.RewardValue2 * times;
        }
        return before;
    }

    // Null until ShowReward runs. The page belongs to the page system and is not freed here.
    UIWorldReward* reward = nullptr;
};

TEST_F(WorldRewardTest, ThePanelShowsTheNextRewardOfTheChainAndTheLobbyMarkerFollowsIt) {
    struct Case {
        std::int32_t lastClaimed, maxMap, maxMission;
        std::string panel;
        bool marker;
    };
    // Progress is compared by world first. World 3 stage 0 reaches the reward at world 2 stage 3,
    // while world 2 stage 99 does not reach the one at world 3 stage 3. After reward 9 the chain
    // has ended.
    const std::vector<Case> cases{
        {0, 1, 1, "world 1, stage 2 /9, not reached", false},
        {0, 1, 2, "world 1, stage 2 /9, claimable", true},
        {3, 2, 2, "world 2, stage 3 /11, not reached", false},
        {3, 3, 0, "world 2, stage 3 /11, claimable", true},
        {5, 2, 99, "world 3, stage 3 /11, not reached", false},
        {9, 4, 99, "empty", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claimed " << c.lastClaimed << ", world " << c.maxMap << " stage "
                                        << c.maxMission);
        Progress(c.lastClaimed, c.maxMap, c.maxMission);
        // Set to the opposite of the expected value, so the check passes only if opening the popup
        // really writes the flag.
        page->RewardBoxShake = !c.marker;
        ShowReward();
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(static_cast<bool>(page->RewardBoxShake), c.marker);
        EXPECT_EQ(Shown(Marker), c.marker);
        // Every reward also gives a draw of the line-up's unit cards.
        if (c.panel != "empty") EXPECT_EQ(reward->drops.size(), c.lastClaimed == 4 ? 3u : 2u);
        else EXPECT_TRUE(reward->drops.empty());
        // Closed so that the next case opens the popup afresh and reads the new progress.
        WQUIPage::ClosePage(reward);
    }
}

TEST_F(WorldRewardTest, AClaimGrantsTheItemsOnScreenOnceSavesAtOnceAndMovesTheChainOnByOne) {
    Open();
    // World 2 stage 11 reaches both reward 4 (stage 3) and reward 5 (stage 11), so two claims can
    // follow each other without reopening.
    Progress(3, 2, 11);
    ShowReward();
    ASSERT_EQ(Panel(), "world 2, stage 3 /11, claimable");
    for (int claim = 0; claim < 2; ++claim) {
        SCOPED_TRACE(claim);
        // A copy, because the claim replaces the popup's drops with those of the next reward.
        const std::vector<DropDetailVO> shown = reward->drops;
        ASSERT_EQ(shown.size(), claim == 0 ? 2u : 3u) << "reward 5 has three items";
        // Worked out before the tap, while Held still gives the amounts without the grant.
        const Holdings expected = Expected(Held(), shown, 1);
        Tap("RewardPanel/Content/Button/NormalBtn");
        EXPECT_EQ(Held(), expected);
        // The mark moves from 3 to 4 and then to 5, one for each claim.
        EXPECT_EQ(Stored().LastStageRewardID, 4 + claim) << "saved at once";
        if (claim == 0) {
            EXPECT_EQ(Panel(), "world 2, stage 11 /11, claimable");
            EXPECT_TRUE(page->RewardBoxShake);
        }
    }
    // The next reward lies in world 3, which is not reached.
    EXPECT_EQ(Panel(), "world 3, stage 3 /11, not reached");
    EXPECT_FALSE(page->RewardBoxShake);
    EXPECT_FALSE(Shown(Marker));
    // Nothing is claimable any more, whatever is tapped.
    const Holdings after = Held();
    // Called on the page itself, as the buttons are hidden by now: the refusal has to come from
    // the claim, not from the missing button.
    reward->OnClaim();
    reward->OnClaimByVideo();
    EXPECT_EQ(Held(), after);
    EXPECT_EQ(Normal().LastStageRewardID, 5);
}

// The grants and the "claimed" mark of a claim reach the file in one write: when the
// mark cannot be written (a full disk), none of the grants is in the file either, so
// the next start offers the reward again instead of having paid it without its mark.
TEST_F(WorldRewardTest, AClaimWhoseMarkCannotBeWrittenLeavesNoGrantInTheFile) {
    Open();
    Progress(3, 2, 11);
    ShowReward();
    ASSERT_EQ(Panel(), "world 2, stage 3 /11, claimable");
    DataBase& db = Singleton<DataBase>::Dock();
    // Text of the rows in the three tables that grants are written to, so that two moments can be
    // compared as strings.
    auto file = [&db] {
        // Queued writes must be through before reading, or the comparison would miss what is still
        // on its way.
        Flush();
        std::string rows;
        for (const char* table : {"Record", "LevelUp", "Equip"}) {
            // A table that does not exist yet adds no rows.
            if (!db.IsExitTable(table)) continue;
            for (const auto& row : db.SelectFullTableData(table)) {
                rows += table;
                for (const auto& cell : row) rows += " " + cell.AsText();
                rows += "\n";
            }
        }
        return rows;
    };
    const std::string before = file();
    const std::int32_t mark = Stored().LastStageRewardID;
    // Both kinds of write to the Save table are refused, so the mark fails whether its row is new
    // or already there.
    for (const char* when : {"INSERT", "UPDATE"})
        db.ExecuteNoQuery(std::string("CREATE TRIGGER refuse") + when + " BEFORE " + when +
                          " ON Save BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    const Holdings expected = Expected(Held(), reward->drops, 1);
    Tap("RewardPanel/Content/Button/NormalBtn");
    // In memory the player has the items all the same; it is the file that must stay as it was.
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(Stored().LastStageRewardID, mark);
    // Removed so that later writes to the Save table, such as those while the test is torn down,
    // go through again.
    for (const char* when : {"INSERT", "UPDATE"}) db.ExecuteNoQuery(std::string("DROP TRIGGER refuse") + when);
}

TEST_F(WorldRewardTest, ARewardNotYetReachedCannotBeClaimed) {
    Open();
    // Reward 2 stands at stage 5 of world 1, so stage 4 is one short.
    Progress(1, 1, 4);
    ShowReward();
    ASSERT_EQ(Panel(), "world 1, stage 5 /9, not reached");
    const Holdings before = Held();
    // Both ways of claiming are called directly, because the panel shows no buttons for a reward
    // that is not reached.
    reward->OnClaim();
    reward->OnClaimByVideo();
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Normal().LastStageRewardID, 1);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIPopUp>()) << "no video was asked for";
}

TEST_F(WorldRewardTest, EveryKindOfItemIsGrantedOnceByTheClaimAndTwiceAfterTheVideo) {
    const std::vector<DropDetailVO> items{Drop(3, 50), Drop(17, 1010, 5), Drop(18, 1, 1), Drop(6, 1030, 3),
                                          Drop(12, 4), Drop(19, 7)};
    Open();
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "doubled" : "plain");
        // World 2 stage 0 puts all of world 1 behind the player, so rewards 1, 2 and 3 are
        // reached. The plain round claims reward 1, the doubled round reward 2.
        Progress(video ? 1 : 0, 2, 0);
        ShowReward();
        // Replaces the rolled drops, so that each kind of item is present whatever the roll gave.
        // The row has to be drawn again to match.
        reward->drops = items;
        reward->ShowDropItems();
        const Holdings expected = Expected(Held(), items, video ? 2 : 1);
        Tap(video ? "RewardPanel/Content/Button/ADBtn" : "RewardPanel/Content/Button/NormalBtn");
        // Checked without a frame in between, so the advert's answer and the doubled grant both
        // arrive within the tap. Doubled, the silver grows by 14 and the cards of unit 1030 by 6.
        EXPECT_EQ(Held(), expected);
        EXPECT_EQ(Stored().LastStageRewardID, video ? 2 : 1);
        EXPECT_FALSE(WQUIPage::GetPageStatus<UIPopUp>()) << "the waiting indicator went with the video";
        EXPECT_EQ(Panel(), video ? "world 1, stage 9 /9, claimable" : "world 1, stage 5 /9, claimable");
        WQUIPage::ClosePage(reward);
    }
}

TEST_F(WorldRewardTest, EachItemShowsItsPictureTitleAndCountAndOnlyUnitCardsTakeTheSmallIcon) {
    Open();
    Progress(0, 1, 2);
    ShowReward();
    // The template's icon size and place as the popup remembers them, to which a reused child must
    // return.
    const engine::Vector2 oldSize = reward->oldSize, oldPos = reward->oldPos;
    auto& language = Singleton<LanguageVODictionary>::Dock();
    const std::string equipName = language.GetLanguageByTextID(15000011);
    struct Case {
        DropDetailVO drop;
        std::string sprite, title, count;
        bool equipment, small;
    };
    // The count comes from the second value for cards and from the first for currencies: Drop(6,
    // 1010, 3) shows "3", Drop(3, 50) shows "50". Type 4 has no picture or title and shows "0" in
    // spite of its value 9.
    const std::vector<Case> cases{
        {Drop(6, 1010, 3), "troop_1010_show", language.GetLanguageByTextID(920108), "3", false, true},
        {Drop(3, 50), "icon_Coin", language.GetLanguageByTextID(920102), "50", false, false},
        {Drop(18, 1, 1), "equip_11", equipName, "1", true, false},
        {Drop(17, 1010, 2), "fragments-1010", language.GetLanguageByTextID(920108), "2", false, false},
        {Drop(15, 2), "icon_HeroFrag", language.GetLanguageByTextID(920109), "2", false, false},
        {Drop(4, 9), "-", "", "0", false, false},
    };
    // Every item in the first row child in turn: a child reused after a unit card gets
    // the template's icon size and place back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite + " " + c.count);
        // A second item goes along in each case, to show that the next child is filled
        // independently of the first.
        reward->drops = {c.drop, Drop(9, 5)};
        reward->ShowDropItems();
        engine::Transform* item = Item(0);
        // Size and anchored position exist only on the rect transform, while Find returns the base
        // type.
        auto* icon = dynamic_cast<engine::RectTransform*>(item->Find("reward/Icon"));
        ASSERT_NE(icon, nullptr);
        const auto* sprite = icon->gameObject().GetComponent<engine::Image>()->sprite().get();
        EXPECT_EQ(sprite ? sprite->name() : std::string("-"), c.sprite);
        EXPECT_EQ(TextAt(item, "title"), c.title);
        EXPECT_EQ(TextAt(item, "reward/Num"), c.count);
        // The quality frame and the tag belong to equipment; on a child reused from an equipment
        // item they must go away again.
        EXPECT_EQ(item->Find("reward/Quality")->gameObject().activeSelf(), c.equipment);
        EXPECT_EQ(item->Find("reward/Tag")->gameObject().activeSelf(), c.equipment);
        EXPECT_EQ(icon->sizeDelta(), c.small ? engine::Vector2(92.f, 92.f) : oldSize);
        EXPECT_EQ(icon->anchoredPosition(), c.small ? engine::Vector2(0.f, 23.8f) : oldPos);
        EXPECT_TRUE(Item(1)->gameObject().activeSelf());
        EXPECT_EQ(TextAt(Item(1), "reward/Num"), "5");
    }
    // Looked up before the row is drawn again; the pointer stays good because children are reused
    // and not rebuilt.
    auto* quality = Item(0)->Find("reward/Quality")->gameObject().GetComponent<engine::Image>();
    reward->drops = {Drop(18, 1, 1)};
    reward->ShowDropItems();
    EXPECT_EQ(quality->sprite()->name(), "equitBg_02");
    EXPECT_FALSE(Item(1)->gameObject().activeSelf()) << "rows beyond the items are hidden";
}

TEST_F(WorldRewardTest, TheVideoButtonFollowsTheAdvertsAvailabilityAndTheBackgroundClosesWithTheShrink) {
    Open();
    Progress(0, 1, 2);
    ShowReward();
    engine::Transform* ad = At("RewardPanel/Content/Button/ADBtn");
    auto& language = Singleton<LanguageVODictionary>::Dock();
    EXPECT_EQ(TextAt(ad, "Text"), language.GetLanguageByTextID(900403)) << "a video is available from the start";
    EXPECT_TRUE(ad->gameObject().GetComponent<UIBaseTrigger>()->enabled());
    // Off first and then on again, so the second round proves that the picture, the trigger and
    // the text all recover.
    for (const bool available : {false, true}) {
        reward->SetAdBtnState(available);
        // An unavailable video is marked by a material on the button's picture; an available one
        // has none.
        EXPECT_EQ(ad->gameObject().GetComponent<engine::Image>()->material() == nullptr, available);
        EXPECT_EQ(ad->gameObject().GetComponent<UIBaseTrigger>()->enabled(), available);
        EXPECT_EQ(TextAt(ad, "Text"), language.GetLanguageByTextID(available ? 900403 : 900117));
    }
    // The wealth bar takes no pointer input while the popup is open.
    WQUIPage::ClosePage(reward);
    auto* top = WQUIPage::ShowPage<UITop>();
    ShowReward();
    ASSERT_TRUE(top && top->gameObject());
    EXPECT_FALSE(top->gameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    Tap("BG");
    // The second tap falls into the running shrink and must neither start it again nor delay the
    // close.
    Tap("BG");
    Seconds(0.2f);
    EXPECT_TRUE(reward->isActivated);
    // The close comes between 0.2 s and 0.4 s after the tap.
    Seconds(0.2f);
    EXPECT_FALSE(reward->isActivated);
    EXPECT_TRUE(reward->drops.empty());
    // The bar has to get its input back, or it would stay dead after the popup has gone.
    EXPECT_TRUE(top->gameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    // Reopened, it grows in again with a fresh roll.
    ShowReward();
    EXPECT_EQ(reward->drops.size(), 2u);
    Seconds(0.5f);
    // The panel object is the one that shrank on closing, so full size here shows that the shrink
    // left nothing behind.
    EXPECT_FLOAT_EQ(At("RewardPanel")->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(At("RewardPanel/Content/Button/NormalBtn")->localScale().x, 1.f);
}

TEST_F(WorldRewardTest, RewardTypesMapToTheirRecordsAndOthersToNone) {
    struct Case {
        std::int32_t rewardType;
        RecordType record;
    };
    // Types 6 (unit cards) and 18 (equipment) are granted without a record, so they map to None,
    // just like the undefined type 0.
    for (const Case c : {Case{2, RecordType::BattleStar}, Case{3, RecordType::Coin}, Case{5, RecordType::Key},
                         Case{7, RecordType::BattleCampBullet}, Case{8, RecordType::Physical},
                         Case{9, RecordType::Diamond}, Case{12, RecordType::EquipFrag0}, Case{13, RecordType::EquipFrag1},
                         Case{14, RecordType::EquipFrag2}, Case{15, RecordType::HeroFrag}, Case{19, RecordType::Silver},
                         Case{6, RecordType::None}, Case{18, RecordType::None}, Case{0, RecordType::None}})
        EXPECT_EQ(UIWorldReward::TranslateType(c.rewardType), c.record) << c.rewardType;
}

} // namespace
