#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleMapHost.h"
#include "battle/map/MapData.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "contracts/IBattleController.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/battle/result/BattleResultPage.h"
#include "ui/battle/result/ResultPagesRegistration.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UINodeTree.h"
#include "uikit/popup/UIPopUp.h"
#include "ui/battle/result/AssignPanel.h"
#include "support/EngineTest.h"

using namespace KV;

namespace run_pages_test {
namespace {

// The battle page of the packaged content over the real normal battle of the run
// pages' fixture: the manager calls it at the fight's end, the run map opens its
// assign panel. Deployments are counted through the battle's deploy link.
// The battle HUD's deployment as far as these pages see it: it closes the run map and
// the result page, as the real HUD does; the deployments are counted.
class DeployingHud final : public IFightHud {
public:
    explicit DeployingHud(int& deployed) : deployed_(deployed) {}
    void OnDeploy() override {
        ++deployed_;
        WQUIPage::ClosePage<UINodeTree>();
        WQUIPage::ClosePage<UIBattle>();
    }
    void SetTimeCount(std::int32_t) override {}
    void CloseFightPages() override {}
    void ShowCampHp(std::int32_t) override {}
    void ShowAccelerate() override {}
    void ShowTreasureLoot(std::int32_t, std::int32_t, const glm::vec3&) override {}
    void ShowTip(std::int32_t) override {}

private:
    int& deployed_;
};

class BattlePageTest : public RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        RegisterResultPages();
        Services::Install<IAssignPanel>(std::make_unique<AssignPanel>());
        Services::Install<IBattleResultPage>(std::make_unique<BattleResultPage>());
        Services::Install<IFightHud>(std::make_unique<DeployingHud>(deployed));
    }

    UIBattle& Page() { return *WQUIPage::GetPage<UIBattle>(); }
    Node& Current() { return *Tree().GetCurNode(); }
    static std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Enabled(const engine::Ref<engine::GameObject>& go) {
        auto* trigger = go ? go->GetComponent<UIBaseTrigger>() : nullptr;
        return trigger && trigger->enabled();
    }
    static std::int32_t Record(RecordType type, std::int32_t tag = NormalTag) { return RecordCentre::CheckRecord(type, tag); }
    static void SetRecord(RecordType type, std::int32_t value, std::int32_t tag = NormalTag) {
        RecordCentre::SetRecord(type, value, tag);
    }
    static constexpr std::int32_t NormalTag = static_cast<std::int32_t>(BattleType::NormalBattle);

    // A battle standing by at the run map, then the deployment of its current node
    // and the page shown again for the fight.
    void Deploy() {
        StartBattle();
        Redeploy();
    }
    void Redeploy() {
        OpenAssign(UIBattle::AssignBattle);
        clock.Advance(1.f);
        ASSERT_FALSE(Shown<UIBattle>());
        Services::Get<IBattleResultPage>().OnBattleUI();
    }
    void OpenAssign(std::int32_t state) { UIBattle::OpenAssign(state); }
    // The fight lost for `cause`, as the manager ends it: the fail panel opens with
    // the manager's callback.
    void Lose(std::int32_t cause) {
        Battle().SetCurNodeFinish(cause);
        Manager().End(false);
        clock.Step(2);
        ASSERT_TRUE(Shown<UIBattle>());
        ASSERT_TRUE(On(Page().FailPanel));
    }

    int deployed = 0;
};

TEST_F(BattlePageTest, TheAssignPanelStartsTheNodesFightOneTickAfterOpening) {
    StartBattle();
    OpenAssign(UIBattle::AssignBattle);
    UIBattle& page = Page();
    ASSERT_TRUE(Shown<UIBattle>());
    EXPECT_EQ(page.CurAssignState(), UIBattle::AssignBattle);
    EXPECT_EQ(KV::AssignPanel().CurAssignState(), UIBattle::AssignBattle);
    EXPECT_EQ(Battle().Controller()->GetControllerMode(), ControllerMode::Setting);
    EXPECT_EQ(page.AssignTitleText->text(), Text(940201));
    EXPECT_TRUE(page.Trigger(E_UITrigger::GO_Assign_UIBattle)->gameObject().activeSelf());
    EXPECT_FALSE(page.Trigger(E_UITrigger::OK_Assign_UIBattle)->gameObject().activeSelf());
    // No perks in this run: no magic button.
    EXPECT_FALSE(page.Trigger(E_UITrigger::Magic_Assign_UIBattle)->gameObject().activeSelf());
    EXPECT_FALSE(On(page.AssignPanel));
    Model::ChallengeSave().Multiple = 3;

    // No click: the GO action runs by itself, the controls slide out, the deployment starts.
    clock.Advance(1.f);
    EXPECT_EQ(deployed, 1);
    EXPECT_EQ(Model::ChallengeSave().Multiple, 0);
    EXPECT_NE(Battle().Controller()->GetControllerMode(), ControllerMode::Setting);
    EXPECT_FALSE(On(page.AssignControls));
    // The GO action ran once and was cleared.
    page.OnAssignGO();
    clock.Advance(1.f);
    EXPECT_EQ(deployed, 1);
}

TEST_F(BattlePageTest, ANodeWithRecordedRewardsOpensTheRewardPageOutOfTheSettingPhase) {
    StartBattle();
    // One recorded wealth offer: source, record type, amount.
    Current().rewardWealth = {1, static_cast<std::int32_t>(RecordType::Coin), 10};
    ASSERT_TRUE(Tree().HasRecord());
    testing_support::NullRunNodePages& pages = testing_support::TestRunNodePages();

    OpenAssign(UIBattle::AssignBattle);
    clock.Advance(1.f);
    EXPECT_EQ(pages.opened, std::vector<std::string>{"reward rebuilt"});
    EXPECT_EQ(Manager().State(), BattleManagerMode::Settlement);
    EXPECT_EQ(Battle().Controller()->GetControllerMode(), ControllerMode::StandBy);
    EXPECT_EQ(deployed, 0);
}

TEST_F(BattlePageTest, TerrainAndReturnStatesFinishOnOk) {
    StartBattle();
    OpenAssign(UIBattle::AssignTerrain);
    UIBattle& page = Page();
    EXPECT_EQ(page.AssignTitleText->text(), Text(940701));
    ASSERT_TRUE(On(page.AssignTags));
    auto* group = page.AssignTags->GetComponent<engine::ToggleGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_FALSE(page.AssignTags->transform().GetChild(0)->gameObject().GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(page.AssignTags->transform().GetChild(1)->gameObject().GetComponent<engine::Toggle>()->isOn());
    const std::int32_t terrain = Tree().progressNode;
    Click(page.Trigger(E_UITrigger::OK_Assign_UIBattle));
    clock.Advance(1.f);
    // The node is done and the node map is back; the edit changed nothing, so it applied.
    EXPECT_EQ(Tree().GetNode(terrain)->nodePhase, NodePhaseType::Finish);
    EXPECT_FALSE(Shown<UIBattle>());
    EXPECT_TRUE(Shown<UINodeTree>());
    EXPECT_TRUE(group->allowSwitchOff);

    // The return state tucked away: OK finishes at once, without the slide-out.
    OpenAssign(UIBattle::AssignReturn);
    EXPECT_EQ(Page().AssignTitleText->text(), Text(940101));
    EXPECT_FALSE(On(Page().AssignTags));
    clock.Advance(0.5f);
    Click(Page().Trigger(E_UITrigger::OpenBagButton_Assign_UIBattle));
    EXPECT_TRUE(Page().isAssignOut);
    // An empty bag shows no count tip.
    EXPECT_EQ(Page().AssignBagTipTF->transform().localScale().x, 0.f);
    WQUIPage::ClosePage<UINodeTree>();
    Click(Page().Trigger(E_UITrigger::OK_Assign_UIBattle));
    EXPECT_FALSE(Shown<UIBattle>());
    EXPECT_TRUE(Shown<UINodeTree>());
    EXPECT_EQ(deployed, 0);
}

TEST_F(BattlePageTest, TheFailPanelShowsTheCauseOnceItHasFadedIn) {
    StartBattle();
    // The run map would start its node by itself.
    WQUIPage::ClosePage<UINodeTree>();
    Save().CanRePlayState = UIBattle::MaxReplays;
    struct Case {
        std::int32_t cause;
        std::int32_t text;
    };
    for (const Case& c : {Case{1, 940901}, Case{2, 940902}, Case{3, 940903}, Case{4, 940904}, Case{5, 940905},
                          Case{0, -1}, Case{9, -1}}) {
        SCOPED_TRACE(c.cause);
        UIBattle::OpenFail(c.cause);
        UIBattle& page = Page();
        EXPECT_TRUE(On(page.FailPanel));
        EXPECT_FALSE(On(page.WinPanel));
        EXPECT_EQ(page.FailCause->color().w, 0.f);
        clock.Advance(1.f);
        EXPECT_FALSE(Enabled(page.FailPanel));
        clock.Advance(1.1f);
        EXPECT_EQ(page.FailCause->text(), Text(c.text));
        EXPECT_EQ(page.FailCause->color().w, 1.f);
        // No replay left: the home button works from 2 s on.
        EXPECT_FALSE(On(page.ReplayPanel));
        EXPECT_TRUE(Enabled(page.FailPanel));
    }
}

TEST_F(BattlePageTest, TheWinPanelsHomeButtonRunsTheCallbackOnceFromTwoSeconds) {
    StartBattle();
    WQUIPage::ClosePage<UINodeTree>();
    int won = 0;
    Services::Get<IBattleResultPage>().OnWin([&] { ++won; });
    UIBattle& page = Page();
    EXPECT_TRUE(On(page.WinPanel));
    EXPECT_FALSE(On(page.FailPanel));
    clock.Advance(1.f);
    page.OnWinHome();
    EXPECT_EQ(won, 0);
    EXPECT_TRUE(On(page.WinPanel));
    clock.Advance(1.1f);
    Click(page.Trigger(E_UITrigger::Home_Win_UIBattle));
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(On(page.WinPanel));
    page.OnWinHome();
    EXPECT_EQ(won, 1);
}

TEST_F(BattlePageTest, ThreeLossesOfARunOfferTheFreeReplayThenPayOrVideoThenNothing) {
    StartBattle();
    // The page reads the camp life when it is shown for the fight.
    SetRecord(RecordType::BattleCampHP, 2);
    SetRecord(RecordType::BattleStar, 5);
    SetRecord(RecordType::Diamond, 11, 0);
    Redeploy();
    ASSERT_EQ(Save().CanRePlayState, 0);

    // First loss, the camp destroyed: the free replay only.
    Lose(2);
    SetRecord(RecordType::BattleCampHP, 0);
    UIBattle& page = Page();
    clock.Advance(2.1f);
    ASSERT_TRUE(On(page.ReplayPanel));
    EXPECT_TRUE(On(page.freeReplayBtnTF));
    EXPECT_FALSE(On(page.payReplayBtnTF));
    EXPECT_FALSE(On(page.AdReplayBtnTF));
    EXPECT_TRUE(On(page.waiveReplayBtnTF));
    EXPECT_EQ(page.FailRecoupNum->text(), "+ 40");
    EXPECT_FALSE(Enabled(page.FailPanel));
    const int before = deployed;
    Click(page.freeReplayBtnTF.get());
    EXPECT_EQ(Save().CanRePlayState, 1);
    EXPECT_EQ(Save().MapGroup, -1);
    EXPECT_TRUE(Manager().isRePlay());
    EXPECT_EQ(Record(RecordType::BattleStar), 45);
    EXPECT_EQ(Record(RecordType::BattleCampHP), 2);
    EXPECT_EQ(Current().isFinish, 0);
    EXPECT_FALSE(On(page.ReplayPanel));
    EXPECT_FALSE(On(page.FailPanel));
    EXPECT_EQ(page.CurAssignState(), UIBattle::AssignBattle);
    // The assign panel starts the node's fight again.
    clock.Advance(1.f);
    EXPECT_EQ(deployed, before + 1);
    Services::Get<IBattleResultPage>().OnBattleUI();

    // Second loss, by the clock: pay or video; 11 diamonds leave the pay button grey.
    SetRecord(RecordType::BattleCampHP, 1);
    Lose(3);
    // The manager's end asked for the node's own map; the pay replay keeps what is there.
    Save().MapGroup = 7;
    Manager().isRePlay(false);
    clock.Advance(2.1f);
    ASSERT_TRUE(On(page.ReplayPanel));
    EXPECT_FALSE(On(page.freeReplayBtnTF));
    EXPECT_TRUE(On(page.payReplayBtnTF));
    EXPECT_TRUE(On(page.AdReplayBtnTF));
    EXPECT_TRUE(Enabled(page.AdReplayBtnTF));
    EXPECT_EQ(page.AdReplayBtnTF->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
              Text(900114));
    EXPECT_FALSE(Enabled(page.payReplayBtnTF));
    EXPECT_NE(page.payReplayBtnTF->GetComponent<engine::Image>()->material(), nullptr);
    Click(page.payReplayBtnTF.get());
    EXPECT_EQ(Save().CanRePlayState, 1);
    EXPECT_EQ(Record(RecordType::Diamond, 0), 11);
    // A twelfth diamond enables it at once.
    RecordCentre::GetRecord(RecordType::Diamond, 1, 0);
    EXPECT_TRUE(Enabled(page.payReplayBtnTF));
    EXPECT_EQ(page.payReplayBtnTF->GetComponent<engine::Image>()->material(), nullptr);
    Click(page.payReplayBtnTF.get());
    EXPECT_EQ(Record(RecordType::Diamond, 0), 0);
    EXPECT_EQ(Save().CanRePlayState, 2);
    EXPECT_EQ(Save().MapGroup, 7);
    EXPECT_FALSE(Manager().isRePlay());
    EXPECT_EQ(Record(RecordType::BattleStar), 85);
    // A node lost by the clock keeps the camp life it ended with.
    EXPECT_EQ(Record(RecordType::BattleCampHP), 1);
    clock.Advance(1.f);
    EXPECT_EQ(deployed, before + 2);
    Services::Get<IBattleResultPage>().OnBattleUI();

    // Third loss: no offer, the home button works after 2 s.
    Lose(5);
    clock.Advance(2.1f);
    EXPECT_FALSE(On(page.ReplayPanel));
    EXPECT_TRUE(Enabled(page.FailPanel));
}

TEST_F(BattlePageTest, TheVideoReplayClosesTheWaitingOverlayWhenTheOfferCompletes) {
    Deploy();
    Save().CanRePlayState = 1;
    int callbacks = 0;
    Services::Get<IBattleResultPage>().OnFail([&] { ++callbacks; });
    clock.Advance(2.1f);
    UIBattle& page = Page();
    ASSERT_TRUE(On(page.AdReplayBtnTF));
    Click(page.AdReplayBtnTF.get());
    EXPECT_FALSE(Shown<UIPopUp>());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Save().CanRePlayState, 2);
    EXPECT_EQ(Save().MapGroup, -1);
    EXPECT_TRUE(Manager().isRePlay());
}

TEST_F(BattlePageTest, GivingUpTheReplayLeavesTheHomeButton) {
    Deploy();
    int callbacks = 0;
    Services::Get<IBattleResultPage>().OnFail([&] { ++callbacks; });
    clock.Advance(2.1f);
    UIBattle& page = Page();
    Click(page.waiveReplayBtnTF.get());
    EXPECT_FALSE(On(page.ReplayPanel));
    EXPECT_TRUE(Enabled(page.FailPanel));
    EXPECT_EQ(Save().CanRePlayState, 0);
    // Home without the settlement page: the run ends and the lobby flow is asked for.
    Click(page.Trigger(E_UITrigger::Home_Fail_UIBattle));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(LobbyJumps(), 1);
    EXPECT_FALSE(Shown<UIBattle>());
}

TEST_F(BattlePageTest, TheRewardPagesReplayCountsAndPicksTheMap) {
    struct Case {
        bool refresh;
        std::int32_t mapGroup;
        bool rePlay;
        bool done;
    };
    StartBattle();
    for (const Case& c : {Case{true, 0, false, true}, Case{false, -1, true, false}}) {
        SCOPED_TRACE(c.refresh);
        const std::int32_t count = Save().CanRePlayState;
        Current().nodePhase = NodePhaseType::Prepare;
        Current().isFinish = 3;
        int callbacks = 0;
        Services::Get<IBattleResultPage>().OnFail([&] { ++callbacks; });
        WQUIPage::ClosePage<UINodeTree>();
        Node& node = Current();
        Page().Replay(c.refresh);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(Save().CanRePlayState, count + 1);
        EXPECT_EQ(Save().MapGroup, c.mapGroup);
        EXPECT_EQ(Manager().isRePlay(), c.rePlay);
        EXPECT_EQ(node.nodePhase == NodePhaseType::Finish, c.done);
        EXPECT_EQ(node.isFinish, 0);
        EXPECT_TRUE(Shown<UINodeTree>());
    }
}

TEST_F(BattlePageTest, TheControllerParksTheAssignPanelAndBringsItBack) {
    KV::AssignPanel links;
    EXPECT_EQ(links.CurAssignState(), -1);
    StartBattle();
    OpenAssign(UIBattle::AssignBattle);
    UIBattle& page = Page();
    EXPECT_EQ(links.FindBattleHud(), &page);
    const engine::Vector3 laidOut = page.AssignPanel->transform().position();
    links.MoveOutAssignPanel();
    links.MoveOutAssignPanel();
    EXPECT_TRUE(page.isOut);
    EXPECT_EQ(page.AssignPanel->transform().position().x, 1000000.f);
    links.MoveInAssignPanel();
    links.MoveInAssignPanel();
    EXPECT_FALSE(page.isOut);
    EXPECT_EQ(page.AssignPanel->transform().position(), laidOut);
}


// The terrain stop over the shipped map tables, after a fight released its map: the
// map service reads the run's save as the game wires it.
class TerrainStopPageTest : public BattlePageTest {
protected:
    void WriteMoreTables() override {
        const auto shipped = testing_support::SourceDir() / "content" / "Config";
        for (const char* name : {"MapPackage.json", "MapTile.json", "MapGround.json"})
            std::filesystem::copy_file(shipped / name, Packaged() / "Config" / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void SetUp() override {
        BattlePageTest::SetUp();
        Map().SetHost(std::make_unique<KV::BattleMapHost>());
    }
    void TearDown() override {
        Map().Release();
        BattlePageTest::TearDown();
    }
    static MapData& Map() { return Singleton<MapData>::Dock(); }
};

TEST_F(TerrainStopPageTest, TheStopLinksTheNextFightsMapForItsEditAndKeepsItLinkedAfterOk) {
    StartBattle();
    // The last fight took package 5 (world 2's first battlefield, ten pieces) and left
    // the map released.
    Save().MapGroup = 0;
    Save().MapNodeID = 5;
    ASSERT_FALSE(Map().Layout().CurViewMap);
    OpenAssign(UIBattle::AssignTerrain);
    clock.Step(5);
    ASSERT_TRUE(Map().Layout().CurViewMap);
    EXPECT_TRUE(Map().IsModifyOpen());
    ASSERT_TRUE(Map().Edit().OldEvaList);
    EXPECT_EQ(Map().Edit().OldEvaList->size(), 10u) << "the map's pieces are the edit's kept pieces";
    EXPECT_EQ((*Map().Layout().CurViewMap)(6, 13), 2);
    EXPECT_EQ(Save().MapGroup, -1) << "the next fight takes this map as saved";

    Click(Page().Trigger(E_UITrigger::OK_Assign_UIBattle));
    clock.Advance(1.f);
    EXPECT_TRUE(Shown<UINodeTree>());
    EXPECT_FALSE(Map().IsModifyOpen());
    ASSERT_TRUE(Map().Layout().CurViewMap) << "the map stays linked for the next fight";
    EXPECT_EQ(Map().Layout().CurEvaList.size(), 10u);
}

} // namespace
} // namespace run_pages_test
