/*
 * Runs the call popup against the real battle controller, from the stored offer to the effect of a
 * click. A click on a paid or video button goes through the controller, which places the unit on
 * the field or puts it on the bench, takes the stars and draws a new offer that the open page then
 * shows. The tests read the outcome from both sides: the page's items and the controller's stars,
 * bench and history. The star record, the tables and the offer are shared state, so each test sets
 * its stars before it opens the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/SDK.h"
#include "progression/levels/LevelSystem.h"
#include "support/battle/ControllerTest.h"
#include "support/battle/FixtureCreatures.h"
#include "tests/ui/battle/call/CallPagesUi.h"
#include "ui/battle/call/UIBattleSetter_Call.h"
#include "uikit/root/WQUIRoot.h"
#include "ui/battle/call/CallPage.h"

namespace {

using KV::UIBattleSetter_Call;
using call_pages_test::CallPagesUi;
using namespace testing_support::probe;

// The star record is kept per battle type; Stars has to write under this tag for the controller's
// star check to see the amount.
constexpr std::int32_t kTag = static_cast<std::int32_t>(KV::BattleType::NormalBattle);

// The call popup over a normal battle in its deploy phase: the real manager and input
// controller, a field whose bottom eight rows are a deploy area, three placement
// permissions, warriors 1010, 1030 and 1100 of which only 1030 is unlocked for new
// offers, and the stored offer "1010 for 10, 1010 for 10, 1100 by video".
class CallPopupTest : public testing_support::ControllerTest {
protected:
    // The order matters: the base fixture comes first, the table texts are written before their
    // dictionaries are docked, and the stored offer is in the save before the battle starts.
    void SetUp() override {
        ControllerTest::SetUp();
        Write("Language.json", R"({"Data":[
            {"ID":930103,"CS":"Free call","CH":"Free call","EN":"Free call","JP":"Free call"},
            {"ID":900117,"CS":"No video","CH":"No video","EN":"No video","JP":"No video"},
            {"ID":10010101,"CS":"Swordsman","CH":"Swordsman","EN":"Swordsman","JP":"Swordsman"}]})");
        // The single unlock row names 1030. A newly drawn offer therefore consists of 1030 alone,
        // which lets the tests tell it from the stored one.
        Write("LevelUp.json", R"({"Data":[{"ID":1,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":1}]})");
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        clock.Step(2);
        KV::Singleton<KV::LevelSystem>::Dock().Active();
        KV::UnitFactory::RegisterKind(KV::UnitKind::Warrior,
                                      std::make_unique<KV::doubles::FixtureKindFactory<KV::doubles::ScriptedCreature>>());
        KV::doubles::AddCreatureTemplate("FixtureCreature", 2.f);
        // The icon equals the id, so the portrait of 1010 is expected as "troop_1010".
        for (std::int32_t id : {1010, 1030, 1100}) {
            Record(id).CostNum = 1;
            Record(id).Icon = id;
            Record(id).Appearance = "FixtureCreature";
        }
        // The name is a key into the language table above, where it reads "Swordsman".
        Record(1010).Name = 10010101;
        Save().MaxMap = 3;
        // Each entry is a unit id and its price, and -1 stands for a video: two calls of 1010 for
        // 10 stars and one of 1100 by video.
        Save().TroopDeployControllerCallCache = "CC|1010:10|1010:10|1100:-1";

        StartOnOpenField("BA|0>0>14>8");
        Controller().SetMode(KV::ControllerMode::Deploy);
        ui = std::make_unique<CallPagesUi>();
    }
    void TearDown() override {
        // The UI goes first, while the battle it was opened over still stands.
        ui.reset();
        ControllerTest::TearDown();
    }

    // Hands out a reference into the shared dictionary, so what a test sets here is what the
    // controller and the page read.
    static KV::UnitVO& Record(std::int32_t id) { return KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[id]; }
    static void Stars(std::int32_t stars) { KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, stars, kTag); }
    UIBattleSetter_Call& Open() {
        // Passes the controller's own cached offer, so the page starts from the entries stored in
        // the save.
        auto* page = KV::WQUIPage::ShowPage<UIBattleSetter_Call>(*Controller().DeployCallUnitsCached());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // (unit id, price or -1) of the offer.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Pairs(const KV::IBattleController::CallUnitList& offer) {
        // Copies the numbers out of the shared entries, so a list taken before a click can still
        // be compared after the controller has drawn a new offer.
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const auto& p : offer) pairs.emplace_back(p->Key, p->Value);
        return pairs;
    }
    // Unit ids of the page's items, in order.
    static std::vector<std::int32_t> Items(const UIBattleSetter_Call& page) {
        // The order comes from itemOrder and the unit id from the map keyed by the item's object;
        // an item missing from the map throws.
        std::vector<std::int32_t> ids;
        for (engine::GameObject* item : page.itemOrder) ids.push_back(page.itemUIGOs.at(item));
        return ids;
    }
    engine::GameObject* Part(const UIBattleSetter_Call& page, std::size_t item, const std::string& path) {
        return At(page.itemOrder.at(item), path);
    }
    // A unit placed on the field adds an entry to this history, while a benched one does not, so
    // the size tells the two outcomes apart.
    std::size_t FieldTroops() { return Controller().SetTroopsHistory().size(); }
    bool OnBench(std::int32_t unitId) {
        // An empty bench place holds a null entry, which has to be skipped before its key is read.
        for (auto& [place, entry] : *Controller().DeployCachedDataDic())
            if (entry && entry->Key == unitId) return true;
        return false;
    }

    std::unique_ptr<CallPagesUi> ui;
};

TEST_F(CallPopupTest, TheOfferShowsPaidAndVideoItemsAndSharesPreviewUnitsByUnitId) {
    Stars(20);
    UIBattleSetter_Call& page = Open();
    ASSERT_EQ(Items(page), (std::vector<std::int32_t>{1010, 1010, 1100}));
    // The text may be missing, so its object is taken only when it exists.
    EXPECT_EQ(TextOf(page.StarCountText ? &page.StarCountText->gameObject() : nullptr), "20");
    EXPECT_EQ(page.itemUnits.size(), 2u) << "two pairs of 1010 share one preview unit";
    EXPECT_EQ(page.itemViewGOs.size(), 3u) << "but each item has its preview model";
    EXPECT_EQ(KV::WQUIRoot::PreviewCount(), 3u);
    EXPECT_EQ(TextOf(Part(page, 0, "Name")), "Swordsman");
    EXPECT_EQ(SpriteOf(Part(page, 0, "Portrait")), "troop_1010");
    for (std::size_t i : {0u, 1u}) {
        EXPECT_TRUE(Part(page, i, "CallButton")->activeSelf());
        EXPECT_FALSE(Part(page, i, "AdCallButton")->activeSelf());
        EXPECT_EQ(TextOf(Part(page, i, "CallButton/Price")), "10");
        // 20 stars cover the price of 10, so neither paid button is grey.
        EXPECT_FALSE(CallPagesUi::Grey(Part(page, i, "CallButton")));
    }
    engine::GameObject* ad = Part(page, 2, "AdCallButton");
    EXPECT_FALSE(Part(page, 2, "CallButton")->activeSelf());
    ASSERT_TRUE(ad->activeSelf());
    EXPECT_EQ(TextOf(Part(page, 2, "AdCallButton/Text")), "Free call");
    EXPECT_TRUE(KV::UIBaseTrigger::Get(ad)->enabled());
    EXPECT_FALSE(CallPagesUi::Grey(ad));
    // Without a video the button stays in place but changes its text, stops taking clicks and
    // turns grey.
    page.SetAdBtnState(false);
    EXPECT_EQ(TextOf(Part(page, 2, "AdCallButton/Text")), "No video");
    EXPECT_FALSE(KV::UIBaseTrigger::Get(ad)->enabled());
    EXPECT_TRUE(CallPagesUi::Grey(ad));

    // The body and the items scale in over 0.2 s.
    EXPECT_EQ(page.bg->transform().localScale(), engine::Vector3(0.f));
    // A little more than the 0.2 s, so the end of the scaling is surely reached.
    clock.Advance(0.25f);
    EXPECT_EQ(page.bg->transform().localScale(), engine::Vector3(1.f));
    EXPECT_EQ(page.itemOrder.front()->transform().localScale(), engine::Vector3(1.f));

    // Closing destroys the items and recycles the preview units.
    ui->Click(page.closeButton.get());
    EXPECT_FALSE(page.isActive());
    EXPECT_TRUE(page.itemOrder.empty());
    EXPECT_TRUE(page.itemUnits.empty());
    EXPECT_EQ(KV::WQUIRoot::PreviewCount(), 0u);
}

TEST_F(CallPopupTest, ACallPlacesWhileAPermissionIsLeftAndBenchesOtherwisePayingOnceEachTime) {
    // One placement and 20 stars are enough for exactly two calls at 10: the first uses up the
    // permission, the second finds none and goes to the bench. The stars run 20, 10, 0.
    Manager().PushUnitSetPermission(0, 1);
    Stars(20);
    UIBattleSetter_Call& page = Open();
    ui->Click(Part(page, 0, "CallButton"));
    EXPECT_EQ(FieldTroops(), 1u) << "placed on the field";
    EXPECT_FALSE(OnBench(1010));
    EXPECT_EQ(Manager().QueryUnitSetPermission(0), 0);
    EXPECT_EQ(Controller().CheckTempBattleStar(), 10);

    // The offer was drawn anew from the unlocked units and the list shows it.
    EXPECT_EQ(Items(page), (std::vector<std::int32_t>{1030, 1030, 1030}));
    EXPECT_EQ(Pairs(*Controller().DeployCallUnitsCached()).front().first, 1030);

    std::size_t paid = 0;
    // The new offer may mix paid and video items, so the loop searches for a paid one. It stops
    // after one click, because that click rebuilds the items.
    for (std::size_t i = 0; i < 3 && paid == 0; ++i)
        if (Part(page, i, "CallButton")->activeSelf()) {
            ui->Click(Part(page, i, "CallButton"));
            ++paid;
        }
    ASSERT_EQ(paid, 1u);
    EXPECT_EQ(FieldTroops(), 1u);
    EXPECT_TRUE(OnBench(1030)) << "no permission left: the bench takes it";
    EXPECT_EQ(Controller().CheckTempBattleStar(), 0);
}

TEST_F(CallPopupTest, ShortStarsGreyThePaidButtonsAndRefuseTheCall) {
    // One star short of the price of 10, the closest amount that must still be refused.
    Stars(9);
    UIBattleSetter_Call& page = Open();
    engine::GameObject* call = Part(page, 0, "CallButton");
    EXPECT_TRUE(CallPagesUi::Grey(call));
    auto* price = Part(page, 0, "CallButton/Price")->GetComponent<engine::Text>();
    EXPECT_EQ(price->color(), engine::Vector4(1.f, 0.f, 0.f, 1.f));
    // Taken before the click, to show that a refused call does not draw a new offer.
    const auto before = Pairs(*Controller().DeployCallUnitsCached());
    ui->Click(call);
    EXPECT_EQ(Controller().CheckTempBattleStar(), 9);
    EXPECT_FALSE(OnBench(1010));
    EXPECT_EQ(Pairs(*Controller().DeployCallUnitsCached()), before) << "no new offer";

    // With 10 the call leaves 0 and the new list is grey.
    Stars(10);
    // The record changed while the page was open, so the page is redrawn with the same offer to
    // judge its buttons by the new amount. Exactly 10 is enough for a price of 10.
    page.RefreshView(*Controller().DeployCallUnitsCached(), false);
    ui->Click(Part(page, 0, "CallButton"));
    EXPECT_EQ(Controller().CheckTempBattleStar(), 0);
    // No permission was granted in this test, so the unit goes to the bench.
    EXPECT_TRUE(OnBench(1010));
    // With 0 stars left, each paid button of the new list has to be grey; video items are passed
    // over.
    for (std::size_t i = 0; i < page.itemOrder.size(); ++i)
        if (Part(page, i, "CallButton")->activeSelf()) {
            EXPECT_TRUE(CallPagesUi::Grey(Part(page, i, "CallButton")));
        }
}

TEST_F(CallPopupTest, WithNoPermissionAndAFullBenchNothingIsPaidOrPlaced) {
    Stars(20);
    // The entry is a reference into the controller's bench, so this fills the real places, with
    // 1100 in each.
    for (auto& [place, entry] : *Controller().DeployCachedDataDic())
        entry = std::make_shared<KV::Pair<std::int32_t, std::string>>(1100, "0");
    const std::size_t places = Controller().DeployCachedDataDic()->size();
    UIBattleSetter_Call& page = Open();
    const auto before = Pairs(*Controller().DeployCallUnitsCached());

    ui->Click(Part(page, 0, "CallButton"));
    // Goes past the button straight to the video call, which must refuse a full bench too. The
    // bench holds 1100 anyway, so the unchanged number of places is what shows the refusal.
    page.AdCall(1100);
    EXPECT_EQ(Controller().CheckTempBattleStar(), 20);
    EXPECT_EQ(FieldTroops(), 0u);
    EXPECT_EQ(Controller().DeployCachedDataDic()->size(), places) << "no overflow holder was made";
    EXPECT_FALSE(OnBench(1010));
    EXPECT_EQ(Pairs(*Controller().DeployCallUnitsCached()), before);

    // A permission left with no free cell on the field does not pay either.
    Manager().PushUnitSetPermission(0, 1);
    // Now a permission exists but no cell can take a unit. The call must leave both the 20 stars
    // and the permission untouched.
    Manager().SetAllUnitBuildAvailableFalse();
    ui->Click(Part(page, 0, "CallButton"));
    EXPECT_EQ(Controller().CheckTempBattleStar(), 20);
    EXPECT_EQ(Manager().QueryUnitSetPermission(0), 1);

    // A free stage takes the next call again.
    Controller().DeployCachedDataDic()->begin()->second = nullptr;
    ui->Click(Part(page, 0, "CallButton"));
    EXPECT_TRUE(OnBench(1010));
    EXPECT_EQ(FieldTroops(), 0u);
    EXPECT_EQ(Controller().CheckTempBattleStar(), 10);
}

TEST_F(CallPopupTest, AVideoCallBringsTheUnitForNoStarsAndCountsTheView) {
    // With no stars at all, a call that went through cannot have been paid for.
    Stars(0);
    UIBattleSetter_Call& page = Open();
    KV::DesktopDeviceBridge* bridge = KV::Singleton<KV::SDK>::Dock().DesktopBridge();
    ASSERT_NE(bridge, nullptr);
    // Cleared so that the log read below holds only calls made from here on.
    bridge->ClearCalls();
    ui->Click(Part(page, 2, "AdCallButton"));
    EXPECT_TRUE(OnBench(1100));
    EXPECT_EQ(Controller().CheckTempBattleStar(), 0);
    EXPECT_EQ(Items(page), (std::vector<std::int32_t>{1030, 1030, 1030})) << "a new offer";
    // The calls are joined into one text, so the two event names are found whichever call carries
    // them.
    std::string sent;
    for (const auto& call : bridge->Calls()) sent += call.LogText() + "\n";
    EXPECT_NE(sent.find("ADClickCount"), std::string::npos) << sent;
    EXPECT_NE(sent.find("SuccesLookAd"), std::string::npos) << sent;
}

TEST_F(CallPopupTest, TheControllerRefreshesTheOpenPopupWithoutTheScaleInAndClosesIt) {
    Stars(20);
    // A separate object from the installed service, and yet it sees the same popup: whether the
    // popup is shown is read from the page, not kept in this object.
    KV::CallPage screens;
    EXPECT_FALSE(screens.CallPageShown());
    UIBattleSetter_Call& page = Open();
    // Lets the opening animation finish, so that a refreshed item at full size with no further
    // time passed proves the scale-in was skipped.
    clock.Advance(0.25f);
    EXPECT_TRUE(screens.CallPageShown());
    // This list is handed to the page and not stored in the controller, so opening by name later
    // brings back 1010, 1010 and 1100.
    KV::IBattleController::CallUnitList offer = {std::make_shared<KV::Pair<std::int32_t, std::int32_t>>(1030, 10)};
    screens.RefreshCallPage(offer, false);
    ASSERT_EQ(Items(page), (std::vector<std::int32_t>{1030}));
    EXPECT_EQ(page.itemOrder.front()->transform().localScale(), engine::Vector3(1.f));
    screens.CloseCallPage();
    EXPECT_FALSE(screens.CallPageShown());
    EXPECT_TRUE(page.itemUnits.empty());

    // Shown by name, the popup takes the controller's current offer.
    KV::WQUIPage::ShowPageByName("UIBattleSetter_Call");
    EXPECT_EQ(Items(page), (std::vector<std::int32_t>{1010, 1010, 1100}));
}

} // namespace
