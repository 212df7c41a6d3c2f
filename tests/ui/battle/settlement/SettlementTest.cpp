/*
 * Drives the settlement page over a running normal battle: the fixture writes small tables, starts
 * the battle and enters a node, and the tests then set records and save fields, show the page and
 * read back its labels, the records and the counted lobby jumps. Showing the page already works
 * out gates, world and outcome; ShowPassCustoms then pays and starts the reveal. A click on the
 * background afterwards leads to the stage chest, the given continuation or the lobby. Records,
 * save and tree live on through a whole test, so looping tests set again what each case depends
 * on.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/IBattleResultPage.h"
#include "contracts/ISettlementPage.h"
#include "contracts/Services.h"
#include "contracts/ILineUp.h"
#include "core/hub/FlowProcess.h"
#include "core/media/SpriteDictionary.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "progression/levels/LevelSystem.h"
#include "support/ScreenshotPixels.h"
#include "tutorial/GuideKey.h"
#include "ui/battle/result/BattleResultPage.h"
#include "ui/battle/result/ResultPagesRegistration.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/battle/run/RunPagesTest.h"
#include "support/NullServices.h"
#include "ui/battle/settlement/SettlementPage.h"
#include "ui/battle/settlement/SettlementPagesRegistration.h"
#include "ui/battle/settlement/UISettlement.h"
#include "ui/battle/result/AssignPanel.h"

using namespace KV;

namespace run_pages_test {
namespace {

// Stand for the battle and the lobby flow.
class SettlementBattleFlow : public AFlow {
public:
    // The state handed to the base is what FlowProcess::IsIn compares, so the battle flow counts
    // as entered once a jump here has been stepped.
    SettlementBattleFlow() : AFlow(GameState::BattleFlow) {}
};
class SettlementLobbyFlow : public AFlow {
public:
    // Jumping here leaves the battle flow, which lets a test show that a settlement outside it
    // asks for no lobby jump.
    SettlementLobbyFlow() : AFlow(GameState::LobbyFlow) {}
};

// The run's own coins are recorded per battle type, so BattleCoin is read and written with this
// tag here, while Coin and Silver use the default tag 0.
constexpr std::int32_t NormalTag = static_cast<std::int32_t>(BattleType::NormalBattle);

// The settlement page of the packaged template over the run pages' real normal battle
// (world 1: 5 coins a gate), its battle started and the first node entered, with a
// stage chest of world 1 priced 20 silver. The first entry is counted already unless
// a test clears it.
class SettlementTest : public RunPagesTest {
protected:
    // The order matters: table files are written before the dictionaries that read them are
    // docked, the page is registered before it is shown, and the battle starts last, once levels
    // and pages are ready.
    void SetUp() override {
        RunPagesTest::SetUp();
        // The chest test relies on two values of this row: Price 20.0 comes back as the page's
        // castValue of 20, and ID 16 is what the fake chest page records when the chest opens.
        Write("Recharge.json", R"({"Data":[{"ID":16,"RechargeID":100,"CostType":[3],"World":1,"Type":100,
            "Order":1,"Icon":100,"Amount":[4005],"Price":[20.0]}]})");
        // Type 0 entries for two units. The first-settlement test needs LevelSystem to hold such
        // an entry for the first unit of the line-up, because that entry receives the card.
        Write("LevelUp.json", R"({"Data":[{"ID":7,"Type":0,"Value":1010,"UnLockValue":1},
            {"ID":8,"Type":0,"Value":1030,"UnLockValue":1}]})");
        Write("Level.json", R"({"Data":[]})");
        Singleton<SpriteDictionary>::Dock();
        Singleton<RechargeVODictionary>::Dock();
        Singleton<LevelUpVODictionary>::Dock();
        Singleton<LevelVODictionary>::Dock();
        clock.Step(2);
        Singleton<LevelSystem>::Dock().Active();
        RegisterSettlementPages();
        Services::Install<ISettlementPage>(std::make_unique<SettlementPage>());
        // With this mark at 1 the first-settlement extras (a card, and coins for a lost run) stay
        // out of the sums the other tests check.
        DataBase::SetInt(GuideKey::FirstEnterGame, 1);
        StartBattle();
        // The run map would start its node by itself.
        WQUIPage::ClosePage<UINodeTree>();
        // Gives the tree a current node, which several tests change through GetCurNode() without
        // looking for null first.
        Tree().SelectFirstNode();
    }
    void TearDown() override {
        RunPagesTest::TearDown();
    }

    static std::int32_t Record(RecordType type, std::int32_t tag = 0) { return RecordCentre::CheckRecord(type, tag); }
    static void SetRecord(RecordType type, std::int32_t value, std::int32_t tag = 0) {
        RecordCentre::SetRecord(type, value, tag);
    }
    // The dictionary's row is const; the cast lets a test change Coin and Coin2 in place. The
    // change stays for the later cases of the same test, so a case that depends on a price must
    // set it itself.
    static WorldVO& World(std::int32_t id) {
        return const_cast<WorldVO&>(Singleton<WorldVODictionary>::Dock().GetWorldInfoById(id));
    }
    // The page shown with no page data and settled, as the battle's openers do it.
    UISettlement& Settle(bool won, UISettlement::Action then = {}) {
        UISettlement* page = WQUIPage::ShowPage<UISettlement>();
        EXPECT_NE(page, nullptr);
        // With nothing to pay the page closes and the continuation runs inside this call, so a
        // caller that expects this checks Shown and not the page's look.
        page->ShowPassCustoms(won, std::move(then));
        return *page;
    }
    static std::string Label(const engine::Ref<engine::GameObject>& go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The label sits two levels below its row, and it is the row that is switched on or off.
    // activeSelf reads the row's own flag, whatever state its parents are in.
    static bool RowShown(const engine::Ref<engine::GameObject>& label) {
        return label && label->transform().parent()->parent()->gameObject().activeSelf();
    }
    static UIBaseTrigger* Background(UISettlement& page) { return page.Trigger(E_UITrigger::bg_UISettlement_); }
    // The steps after the jump let the flow change before it is checked. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void EnterBattleFlow() {
        FlowProcess::Jump<SettlementBattleFlow>();
        clock.Step(2);
        ASSERT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    }
    // The reveal over, then the background's click.
    void Continue(UISettlement& page) {
        // One second outlasts the reveal. Before its end the background trigger is disabled, which
        // the assertion below guards against.
        clock.Advance(1.f);
        ASSERT_TRUE(Background(page)->enabled());
        Click(Background(page));
    }
    static std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }
};

// Payment happens while the page settles, before any click: the tagged BattleCoin is emptied into
// Coin, and silver is the world's Coin2 times the gates.
TEST_F(SettlementTest, PaysTheRunsCoinsAndTheSilverOfEveryClearedGate) {
    struct Case {
        std::int32_t worldCoin, worldSilver, gates, battleCoin;
        std::int32_t perGate;
    };
    // The first row pays 12 coins on top of 40, so 52, and 3 x 4 = 12 silver. The second shows
    // that the bracket is only a display: the run's 7 coins are paid although the label reads 1 x
    // 2.
    const std::vector<Case> cases = {
        {0, 3, 4, 12, 1},   // a world without coins per gate still shows 1
        {1, 0, 2, 7, 1},    // no silver: the silver row stays hidden
        {5, 2, 3, 15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coin " << c.worldCoin << " silver " << c.worldSilver << " gates " << c.gates);
        World(1).Coin = c.worldCoin;
        World(1).Coin2 = c.worldSilver;
        Save().MapFinishNodeCount = c.gates;
        // Starts from 0 in each case, so the 1 expected below proves that this settlement raised
        // it.
        Save().NeedStrength = 0;
        SetRecord(RecordType::BattleCoin, c.battleCoin, NormalTag);
        SetRecord(RecordType::Coin, 40);
        SetRecord(RecordType::Silver, 0);
        UISettlement& page = Settle(true, [] {});
        const std::int32_t silver = c.worldSilver * c.gates;
        EXPECT_EQ(Record(RecordType::Coin), 40 + c.battleCoin);
        EXPECT_EQ(Record(RecordType::Silver), silver);
        EXPECT_EQ(Record(RecordType::BattleCoin, NormalTag), 0);
        EXPECT_EQ(Save().NeedStrength, 1);
        // Checked twice on purpose: against PayLine, and below against the spelled-out text, so a
        // change inside PayLine itself is noticed too. The bytes C3 97 are the UTF-8
        // multiplication sign.
        EXPECT_EQ(Label(page.rewardCoinTextTF), UISettlement::PayLine(c.battleCoin, c.perGate, c.gates));
        EXPECT_EQ(Label(page.rewardCoinTextTF), std::to_string(c.battleCoin) +
                                                    " <color=#ffcaebfc><size=30>(" + std::to_string(c.perGate) +
                                                    " \xC3\x97 " + std::to_string(c.gates) + ")</size></color>");
        EXPECT_EQ(Label(page.rewardKeyTextTF), UISettlement::PayLine(silver, c.worldSilver, c.gates));
        EXPECT_TRUE(RowShown(page.rewardCoinTextTF));
        EXPECT_EQ(RowShown(page.rewardKeyTextTF), silver > 0);
        EXPECT_EQ(page.stageTF->text(), Text(UISettlement::StageText) + ":" + std::to_string(c.gates));
        EXPECT_EQ(Manager().State(), BattleManagerMode::Finish);
        WQUIPage::ClosePage(&page);
    }
}

TEST_F(SettlementTest, WonAndLostRunsShowTheirHeaderAndOnlyALossEndsTheRun) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // Set again in each round, since the lost round sets it to 0 and the gates are read from
        // it.
        Save().MapFinishNodeCount = 2;
        SetRecord(RecordType::BattleCoin, 10, NormalTag);
        UISettlement& page = Settle(won, [] {});
        EXPECT_EQ(page.headerText->activeSelf(), won);
        EXPECT_EQ(page.titleText->text(), Text(won ? UISettlement::WinTitle : UISettlement::LoseTitle));
        ASSERT_TRUE(page.titleBg->sprite());
        EXPECT_EQ(page.titleBg->sprite()->name(), won ? UISettlement::WinSprite : UISettlement::LoseSprite);
        // The mark is looked up by the page's own maxName below the stage text, so renaming the
        // child in the template fails at the assertion that follows.
        engine::Transform* mark = page.stageTF->transform().Find(page.maxName);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->gameObject().activeSelf(), won);
        // A loss clears the run before the panel shows; a win leaves that to its opener.
        EXPECT_EQ(Save().MapFinishNodeCount, won ? 2 : 0);
        WQUIPage::ClosePage(&page);
    }
}

TEST_F(SettlementTest, GatesComeFromTheStoredTreeWhenTheSaveCountsNone) {
    struct Case {
        std::int32_t layers, layer;
        NodePhaseType phase;
        std::optional<std::string> text;
        std::int32_t gates;
    };
    // Layers count down towards the end: 5 layers with the node in layer 2 leave 5 - 2 = 3 gates
    // passed, and a finished node adds its own, giving 4. The unreadable text must give 0; the
    // same tree stored properly would give 3 - 3 + 1 = 1.
    const std::vector<Case> cases = {
        {5, 2, NodePhaseType::Finish, std::nullopt, 4},
        {5, 2, NodePhaseType::Prepare, std::nullopt, 3},
        {3, 3, NodePhaseType::Prepare, std::nullopt, 0},
        {3, 3, NodePhaseType::Finish, std::string("{\"broken"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, node in layer " << c.layer);
        Tree().layerCnt = c.layers;
        Tree().GetCurNode()->layer = c.layer;
        Tree().GetCurNode()->nodePhase = c.phase;
        // Writes the tree into the save as text, so the broken text has to be put in after this
        // call or it would be overwritten.
        Tree().Save();
        if (c.text) Save().NodeTree = *c.text;
        // A count above 0 would be taken as it stands; only 0 sends the page to the stored tree.
        Save().MapFinishNodeCount = 0;
        UISettlement* page = WQUIPage::ShowPage<UISettlement>();
        EXPECT_EQ(page->FinishGate, c.gates);
        WQUIPage::ClosePage(page);
    }
}

TEST_F(SettlementTest, AWonRunWhoseSaveMovedOnSettlesThePreviousWorld) {
    Write("Map.json", R"({"Data":[
        {"ID":1,"WorldID":1,"StageTreeID":1,"StartNodeNum":2,"Layers":3,"NodeMin":2,"NodeMax":2},
        {"ID":3,"WorldID":2,"StageTreeID":1,"StartNodeNum":2,"Layers":3,"NodeMin":2,"NodeMax":2}]})");
    // The battle is already running when the new table is written, so the dictionary is told to
    // load it. Its two rows give worlds 1 and 2 a map each.
    Singleton<MapVODictionary>::Dock().InitMap("/Map.json");
    clock.Step(2);
    // With the save at 2, a win with MaxMap 1 means the save has already advanced, so world 2 - 1
    // = 1 is settled. A loss does not advance it, and with MaxMap 2 there is no further world to
    // advance to, so both settle world 2.
    struct Case {
        std::int32_t maxMap, cause, world;
    };
    // World 2 exists after MaxMap 1, none after MaxMap 2.
    const std::vector<Case> cases = {{1, 0, 1}, {1, 2, 2}, {2, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MaxMap " << c.maxMap << " cause " << c.cause);
        Save().MapID = 2;
        Save().MaxMap = c.maxMap;
        // The page takes its outcome from the node here, as ShowPassCustoms is not called: 0 is a
        // win, 2 a loss.
        Tree().GetCurNode()->isFinish = c.cause;
        UISettlement* page = WQUIPage::ShowPage<UISettlement>();
        EXPECT_EQ(page->isWin, c.cause == 0);
        EXPECT_EQ(page->worldId, c.world);
        WQUIPage::ClosePage(page);
    }
}

TEST_F(SettlementTest, WithNothingToPayTheRunGoesOnAtOnce) {
    struct Case {
        bool inBattleFlow, withContinuation;
        int lobbyJumps;
    };
    // The lobby jump is the fallback for a settlement in the battle flow without a continuation. A
    // given continuation replaces it, and outside the battle flow nothing is asked for.
    const std::vector<Case> cases = {{true, false, 1}, {true, true, 0}, {false, true, 0}, {false, false, 0}};
    bool entered = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "battle flow " << c.inBattleFlow << " continuation " << c.withContinuation);
        // Flows are switched only when a case needs the other one; the jump counter is cleared
        // after the switch, so each case counts its own jumps.
        if (c.inBattleFlow && !entered) {
            EnterBattleFlow();
            entered = true;
        }
        if (!c.inBattleFlow && entered) {
            FlowProcess::Jump<SettlementLobbyFlow>();
            clock.Step(2);
            entered = false;
        }
        testing_support::TestFlowJumps().jumps.clear();
        Save().MapFinishNodeCount = 3;
        // Zero run coins are enough to skip the panel, even with three gates counted.
        SetRecord(RecordType::BattleCoin, 0, NormalTag);
        SetRecord(RecordType::Silver, 0);
        int continued = 0;
        Settle(false, c.withContinuation ? UISettlement::Action([&continued] { ++continued; }) : nullptr);
        EXPECT_FALSE(Shown<UISettlement>());
        EXPECT_EQ(continued, c.withContinuation ? 1 : 0);
        EXPECT_EQ(LobbyJumps(), c.lobbyJumps);
        EXPECT_EQ(Record(RecordType::Silver), 0) << "nothing is paid";
        // Lets any delayed work run, then checks again that closing the page did not call the
        // continuation a second time.
        clock.Step(2);
        EXPECT_EQ(continued, c.withContinuation ? 1 : 0);
    }
}

TEST_F(SettlementTest, TheBackgroundContinuesOnceThePanelIsRevealedAndOnlyOnce) {
    // Settling without a continuation leads to the lobby only from the battle flow, so this must
    // come first.
    EnterBattleFlow();
    SetRecord(RecordType::BattleCoin, 30, NormalTag);
    SetRecord(RecordType::Silver, 0);
    Save().MapFinishNodeCount = 2;
    UISettlement& page = Settle(true);
    EXPECT_TRUE(Shown<UISettlement>());
    EXPECT_FALSE(Background(page)->enabled());
    EXPECT_EQ(page.rewardPanel->transform().localScale(), engine::Vector3(0.f));
    // The reward panel grows from scale 0 to 1. At 0.1 s it is still growing and a click must not
    // get through; at 1.1 s in total it is full size and clickable, yet nothing has continued by
    // itself.
    clock.Advance(0.1f);
    EXPECT_FALSE(Background(page)->enabled()) << "still growing";
    clock.Advance(1.f);
    EXPECT_TRUE(Background(page)->enabled());
    EXPECT_EQ(page.rewardPanel->transform().localScale(), engine::Vector3(1.f));
    EXPECT_EQ(LobbyJumps(), 0);
    Click(Background(page));
    EXPECT_FALSE(Shown<UISettlement>());
    EXPECT_EQ(LobbyJumps(), 1);
    // Closing drops the continuation: a later close runs nothing more.
    WQUIPage::ShowPage<UISettlement>();
    WQUIPage::ClosePage<UISettlement>();
    EXPECT_EQ(LobbyJumps(), 1);
}

TEST_F(SettlementTest, SilverCoveringTheChestOpensItAndTheContinuationWaitsForItsClose) {
    struct Case {
        std::int32_t silver;
        bool chest;
    };
    // The price of 20 is inclusive: 19 silver goes straight to the continuation, 20 opens the
    // chest.
    const std::vector<Case> cases = {{19, false}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "silver " << c.silver);
        // Fresh fakes for each case, so the chest list starts empty. The page pointer has to be
        // fetched after this call, as it belongs to the newly installed set.
        testing_support::InstallNullServices();
        testing_support::NullChestPage& chestPage = *testing_support::InstalledNullChestPage();
        SetRecord(RecordType::BattleCoin, 5, NormalTag);
        SetRecord(RecordType::Silver, c.silver);
        // Without silver per gate the settlement adds none, so the record stays at exactly 19 or
        // 20 when it is compared with the price.
        World(1).Coin2 = 0;
        int continued = 0;
        UISettlement& page = Settle(true, [&continued] { ++continued; });
        EXPECT_EQ(page.castValue, 20);
        Continue(page);
        EXPECT_FALSE(Shown<UISettlement>());
        EXPECT_EQ(chestPage.stageChests, c.chest ? std::vector<std::int32_t>{16} : std::vector<std::int32_t>{});
        EXPECT_EQ(continued, c.chest ? 0 : 1);
        // Set only when the chest was opened; calling it plays the chest page's closing. Either
        // way the continuation must have run exactly once by the end.
        if (chestPage.lastOnClose) chestPage.lastOnClose();
        EXPECT_EQ(continued, 1);
    }
}

namespace {

// The cards of the unit's level entry as the file holds them (-1: no row).
std::int32_t StoredCards(std::int32_t unit) {
    DataBase& db = Singleton<DataBase>::Dock();
    // Flushed first, so that the table read below includes the writes made so far. A missing table
    // gives -1, which cannot match an expected count of cards.
    db.Flush();
    if (!db.IsExitTable("LevelUp")) return -1;
    // Cell 1 is the unit, cell 2 the type and cell 4 the number of cards; rows with five cells or
    // fewer are passed over.
    for (const auto& row : db.SelectFullTableData("LevelUp"))
        if (row.size() > 5 && row[1].AsText() == std::to_string(unit) && row[2].AsText() == "0")
            return std::stoi(row[4].AsText());
    return -1;
}

} // namespace

TEST_F(SettlementTest, TheFirstSettlementEverCountsTheEntryGivesACardAndLeavesALostRunCoins) {
    // In the lost first run 30 coins end at 108, which is 100 + 8 and not 30 + 8. A lost run with
    // 500 coins gets just the 8, and so does a won run with 30.
    struct Case {
        bool won;
        std::int32_t coins, expected;
    };
    // The run pays 8 coins on top.
    const std::vector<Case> cases = {{false, 30, 108}, {false, 500, 508}, {true, 30, 38}};
    const auto* lineUp = dynamic_cast<const ILineUp*>(Manager().PlayerTroop());
    ASSERT_TRUE(lineUp && !lineUp->MilitaryIds().empty());
    const std::int32_t first = lineUp->MilitaryIds().front();
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    // Asserted once up front, since the loop reads the entry's Card without a check.
    ASSERT_NE(levels.GetLevelUpByID(first, 0), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.won ? "won" : "lost") << " with " << c.coins);
        // Cleared in each round, because the settlement sets the mark to 1 and the extras are
        // given only while it is 0.
        DataBase::SetInt(GuideKey::FirstEnterGame, 0);
        const std::int32_t cards = levels.GetLevelUpByID(first, 0)->Card;
        SetRecord(RecordType::Coin, c.coins);
        SetRecord(RecordType::BattleCoin, 8, NormalTag);
        Tree().GetCurNode()->isFinish = c.won ? 0 : 2;
        UISettlement& page = Settle(c.won, [] {});
        EXPECT_EQ(DataBase::GetInt(GuideKey::FirstEnterGame, 0), 1);
        EXPECT_EQ(Record(RecordType::Coin), c.expected);
        EXPECT_EQ(levels.GetLevelUpByID(first, 0)->Card, cards + 1);
        // The card is in the file with the entry's mark: a start after a kill here finds both.
        EXPECT_EQ(StoredCards(first), cards + 1);
        WQUIPage::ClosePage(&page);
        // A later settlement does neither.
        SetRecord(RecordType::Coin, 30);
        // The same purse and outcome as the first case, but the mark is now set: 30 + 8 = 38, and
        // no further card.
        SetRecord(RecordType::BattleCoin, 8, NormalTag);
        UISettlement& again = Settle(false, [] {});
        EXPECT_EQ(Record(RecordType::Coin), 38);
        EXPECT_EQ(levels.GetLevelUpByID(first, 0)->Card, cards + 1);
        WQUIPage::ClosePage(&again);
    }
}

TEST_F(SettlementTest, TheBattlesOpenersShowTheSettledRun) {
    RegisterResultPages();
    Services::Install<IAssignPanel>(std::make_unique<AssignPanel>());
    Services::Install<IBattleResultPage>(std::make_unique<BattleResultPage>());
    EnterBattleFlow();
    // The result page's home button after a loss: the settlement shows the loss, the run ends.
    SetRecord(RecordType::BattleCoin, 10, NormalTag);
    Save().MapFinishNodeCount = 2;
    Save().CanRePlayState = UIBattle::MaxReplays;
    // Marks the node as lost before the result page opens; the settlement opened later from its
    // home button must show the same outcome.
    Battle().SetCurNodeFinish(2);
    Services::Get<IBattleResultPage>().OnFail([] {});
    // Goes just past the delay of the home button before clicking it.
    clock.Advance(UIBattle::HomeDelay + 0.1f);
    UIBattle& result = *WQUIPage::GetPage<UIBattle>();
    Click(result.Trigger(E_UITrigger::Home_Fail_UIBattle));
    ASSERT_TRUE(Shown<UISettlement>());
    UISettlement& page = *WQUIPage::GetPage<UISettlement>();
    EXPECT_FALSE(page.headerText->activeSelf());
    // The page keeps the two gates it read before the loss cleared the run, which is why the save
    // shows 0 while the page still shows 2.
    EXPECT_EQ(page.FinishGate, 2);
    EXPECT_EQ(Save().MapFinishNodeCount, 0) << "the run was ended";
    EXPECT_EQ(LobbyJumps(), 0);
    Continue(page);
    EXPECT_EQ(LobbyJumps(), 1);

    // The manager's win path (a challenge win, the last node of a world).
    testing_support::TestFlowJumps().jumps.clear();
    Battle().SetCurNodeFinish(0);
    SetRecord(RecordType::BattleCoin, 10, NormalTag);
    SetRecord(RecordType::Coin, 0);
    Save().MapFinishNodeCount = 3;
    // No continuation is passed, so the click in Continue ends in a lobby jump, counted from 0
    // again.
    Services::Get<ISettlementPage>().ShowSettlement(true);
    ASSERT_TRUE(Shown<UISettlement>());
    // The reference taken at the loss is used again: the second show fills the same page object
    // with the new outcome.
    EXPECT_TRUE(page.isWin);
    EXPECT_TRUE(page.headerText->activeSelf());
    EXPECT_EQ(Record(RecordType::Coin), 10);
    Continue(page);
    EXPECT_EQ(LobbyJumps(), 1);
}

// The won run's panel as the player sees it once revealed, drawn by the software
// renderer: the win title on its gold plate, the stage line, the coin and silver rows.
// Set BASTION_SCREENSHOT_DIR to keep the picture.
TEST_F(SettlementTest, TheRevealedPanelShowsTheWinPlateAndBothRows) {
    engine::RenderPipeline::Instance().Reset();
    engine::UIRenderer::AddToPipeline();
    // 4 silver for each of 3 gates makes 12; with 0 the silver row would be hidden and the picture
    // would lack it.
    World(1).Coin2 = 4;
    Save().MapFinishNodeCount = 3;
    SetRecord(RecordType::BattleCoin, 15, NormalTag);
    UISettlement& page = Settle(true, [] {});
    clock.Advance(1.f);
    ASSERT_TRUE(RowShown(page.rewardCoinTextTF) && RowShown(page.rewardKeyTextTF));
    // Both rows have slid back to their places.
    for (const auto& label : {page.rewardCoinTextTF, page.rewardKeyTextTF}) {
        // A cast to a reference throws when the row is no RectTransform, so a changed template
        // fails the test here.
        auto& row = dynamic_cast<engine::RectTransform&>(*label->transform().parent()->parent());
        EXPECT_EQ(row.anchoredPosition().x, 0.f) << row.gameObject().name();
    }
    testing_support::TempDir dir;
    SDL_Surface* shot = testing_support::ShotScreen(dir.Path(), "settlement.png");
    ASSERT_NE(shot, nullptr);
    // The title plate's left edge carries the win sprite's gold.
    const testing_support::Rgb plate = testing_support::PixelAt(shot, 110, 300);
    // Each channel may be off by 12, which leaves room for small drawing differences but not for
    // another sprite's colour.
    EXPECT_NEAR(plate.r, 0xC8, 12);
    EXPECT_NEAR(plate.g, 0x90, 12);
    EXPECT_NEAR(plate.b, 0x2E, 12);
    // The coin row's icon, back in its place left of the panel's middle.
    const testing_support::Rgb coin = testing_support::PixelAt(shot, 175, 647);
    EXPECT_NEAR(coin.r, 0xF0, 12);
    EXPECT_NEAR(coin.g, 0xC8, 12);
    EXPECT_NEAR(coin.b, 0x3C, 12);
    // The surface is the test's to free. The colour checks use EXPECT, which does not return
    // early, so this line is reached even when they fail.
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace run_pages_test
