/*
 * Exercises the run map over a started battle: the node it settles on, its texts and tint, when it
 * starts the node, which page opens and what is written to the save. Most tests change the current
 * node, the battle or the save, call Reopen so the map takes the change in, and then tap the
 * backdrop to start the node at once. Showing UINodeTree brings up UINodeTreeSingleLineProceed,
 * and closing it takes that page down too. Tests that start nodes call FakeLaterPages first, so
 * the pages reached are noted by name in Pages().opened.
 */
#include <memory>
#include <string>

#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTreeJson.h"
#include "support/NullScreenServices.h"
#include "support/NullServices.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "ui/battle/run/RunPagesTest.h"

using namespace KV;

namespace run_pages_test {
namespace {

class RunMapTest : public RunPagesTest {
protected:
    UINodeTreeSingleLineProceed& Map() { return *WQUIPage::GetPage<UINodeTreeSingleLineProceed>(); }
    // Looked up on every call, because reopening the map can move the run on to another node.
    Node& Current() { return *Tree().GetCurNode(); }
    // The battle set up and standing by at the run map, its first node settled.
    void Begin() {
        StartBattle();
        ASSERT_TRUE(Shown<UINodeTreeSingleLineProceed>());
        ASSERT_NE(Tree().GetCurNode(), nullptr);
    }
    // The run map shown again over the current node, as a return to the map shows it.
    void Reopen() { WQUIPage::ShowPage<UINodeTree>(); }
    void TapBackdrop() { Click(&Map().BGImage->gameObject()); }
};

TEST_F(RunMapTest, TheNodeMapOpensTheRunMapAndClosesItWithTheWealthBar) {
    const testing_support::NullWealthBar& lobby = *testing_support::InstalledNullWealthBar();
    auto wealthBarClosed = [&lobby] { return lobby.Count("HideWealthBar"); };
    Begin();
    UINodeTree* tree = WQUIPage::GetPage<UINodeTree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isActivated);
    // Only counted as shown: its own object stays hidden.
    EXPECT_FALSE(tree->gameObject()->activeSelf());
    EXPECT_EQ(tree->tree, &Tree());
    EXPECT_TRUE(Map().stageText->gameObject().activeSelf());
    // The stage line is a language text with the stage number appended, here 1.
    EXPECT_EQ(Map().stageText->text(), Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940002) + "1");
    EXPECT_EQ(Map().nodeTitle->text(), Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940003));

    // The gate tutorial's choice changes nothing; a second opening shows the map once more.
    const std::int32_t node = Tree().progressNode;
    // Names a node other than the current one, so a change of progress would show below.
    tree->SelectButton(node - 1);
    Reopen();
    EXPECT_EQ(Tree().progressNode, node);
    EXPECT_TRUE(Shown<UINodeTreeSingleLineProceed>());

    WQUIPage::ClosePage<UINodeTree>();
    EXPECT_FALSE(Shown<UINodeTree>());
    EXPECT_FALSE(Shown<UINodeTreeSingleLineProceed>());
    // One close hides the wealth bar once, although the map was opened twice.
    EXPECT_EQ(wealthBarClosed(), 1);
}

TEST_F(RunMapTest, ANormalRunMapStartsItsNodeAfterTwoSecondsOrAtOnceOnATap) {
    FakeLaterPages();
    Begin();
    // The two checks stand on either side of the delay: nothing at 1.9 s, started by 2.1 s.
    clock.Advance(1.9f);
    EXPECT_TRUE(Pages().opened.empty());
    clock.Advance(0.2f);
    EXPECT_EQ(Pages().opened, (std::vector<std::string>{"assign 4"}));
    EXPECT_TRUE(Map().isStartedNode);

    // A tap starts it at once; the pending start then does nothing, nor does a second tap.
    Pages().opened.clear();
    Reopen();
    // Reopening clears the started flag; left set, it would make the tap below do nothing.
    EXPECT_FALSE(Map().isStartedNode);
    TapBackdrop();
    TapBackdrop();
    EXPECT_EQ(Pages().opened, (std::vector<std::string>{"assign 4"}));
    // Runs past the two second delay, so a pending start not stopped by the tap would add a second
    // entry.
    clock.Advance(3.f);
    EXPECT_EQ(Pages().opened.size(), 1u);

    // Closing the map while it waits cancels the start.
    Pages().opened.clear();
    Reopen();
    WQUIPage::ClosePage<UINodeTree>();
    clock.Advance(3.f);
    EXPECT_TRUE(Pages().opened.empty());
}

TEST_F(RunMapTest, EveryNodeTypeOpensItsPage) {
    struct Case {
        std::int32_t type;
        // A value other than 0 marks the node as lost: a fight then opens the fail page with that
        // number, as type 1 with 2 gives "fail 2".
        std::int32_t isFinish;
        std::string opened;
        BattleManagerMode state;
    };
    const Case cases[] = {
        {1, 0, "assign 4", BattleManagerMode::Default}, {1, 2, "fail 2", BattleManagerMode::Default},
        {2, 0, "assign 4", BattleManagerMode::Default}, {7, 0, "assign 4", BattleManagerMode::Default},
        {8, 3, "fail 3", BattleManagerMode::Default},   {3, 0, "craftsman", BattleManagerMode::Default},
        {4, 0, "shop", BattleManagerMode::Buying},      {5, 0, "assign 2", BattleManagerMode::Default},
        {6, 0, "reward", BattleManagerMode::Settlement},
    };
    FakeLaterPages();
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " lost " + std::to_string(c.isFinish));
        Pages().opened.clear();
        // Undoes what the previous case left behind. The shop leaves the state at Buying, for
        // instance, and the case after it expects Default.
        Manager().SetState(BattleManagerMode::Default);
        WQUIPage::ClosePage<UICraftsman>();
        Current().type = c.type;
        Current().isFinish = c.isFinish;
        Reopen();
        TapBackdrop();
        // The craftsman page is the real one and adds nothing to the list, so its name is added
        // here to let all cases be compared alike.
        if (Shown<UICraftsman>()) Pages().opened.push_back("craftsman");
        EXPECT_EQ(Pages().opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        EXPECT_EQ(Manager().State(), c.state);
        EXPECT_TRUE(Map().isStartedNode);
        // A page of the node's own closes the run map; a fight's assign panel closes it on deployment.
        const bool closesMap = c.type >= 3 && c.type <= 6;
        // Types 3 to 6 must have closed the map, while 1, 2, 7 and 8 leave it up, also when the
        // fight was lost.
        EXPECT_EQ(Shown<UINodeTree>(), !closesMap);
    }
}

TEST_F(RunMapTest, TheStartWritesTheNodesMapGroupAndBirthArea) {
    struct Case {
        bool replay;
        std::int32_t savedGroup;
        NodePhaseType phase;
        std::int32_t expected;
    };
    // A replay writes -1 whatever was saved. Otherwise a saved group is kept, as 6 is here, and a
    // saved 0 takes the node's group 4, except in the Reward phase, where it stays 0.
    const Case cases[] = {
        {true, 5, NodePhaseType::Prepare, -1},
        {false, 0, NodePhaseType::Prepare, 4},
        {false, 0, NodePhaseType::Reward, 0},
        {false, 6, NodePhaseType::Prepare, 6},
    };
    FakeLaterPages();
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.savedGroup));
        Manager().isRePlay(c.replay);
        Save().MapGroup = c.savedGroup;
        Current().mapGroup = 4;
        Current().mapBirthArea = 3;
        Current().nodePhase = c.phase;
        Reopen();
        TapBackdrop();
        EXPECT_EQ(Save().MapGroup, c.expected);
        // The birth area is taken from the node in every case, including the replay and the kept
        // group.
        EXPECT_EQ(Save().MapBirthArea, 3);
    }
}

TEST_F(RunMapTest, AFinishedCurrentNodeGivesWayToTheNextLowerIdBeforeTheTextsAreFilled) {
    Begin();
    const std::int32_t first = Tree().progressNode;
    // The run counts its node ids downwards, so the next node is the current id minus one.
    Node* next = Tree().GetNode(first - 1);
    ASSERT_NE(next, nullptr);
    next->nodePhase = NodePhaseType::Optional;
    // Gives the next node another kind than the first, so the title tells which node the texts
    // were filled from.
    next->type = 3;
    Current().nodePhase = NodePhaseType::Finish;
    Reopen();
    EXPECT_EQ(Tree().progressNode, first - 1);
    // 940004 is the title for type 3; the first node, a fight, would show 940003.
    EXPECT_EQ(Map().nodeTitle->text(), Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940004));
}

TEST_F(RunMapTest, TheBackdropIsTintedByTheTerrainTheme) {
    Begin();
    Battle().SetMassifType(2);
    Reopen();
    // Theme 2 has a colour of its own in the table; this is the tint that must survive the unknown
    // theme below.
    EXPECT_EQ(Map().BGImage->color(), engine::Vector4(0.83f, 0.68f, 0.54f, 1.f));
    // A theme outside the table leaves the colour as it is.
    Battle().SetMassifType(9);
    Reopen();
    EXPECT_EQ(Map().BGImage->color(), engine::Vector4(0.83f, 0.68f, 0.54f, 1.f));
}

TEST_F(RunMapTest, ANodeOfNoKindIsPlayedAsAFightAndStoredSo) {
    struct Case {
        std::int32_t type;
        std::int32_t world;
        std::int32_t level;
    };
    // The stage's one rule is a fight of group level 0; a world without rules gives a
    // plain fight of level 1.
    const Case cases[] = {{0, 1, 0}, {9, 1, 0}, {0, 7, 1}};
    FakeLaterPages();
    Begin();
    // Warnings have to pass the log level for the capture to see them; the level is switched off
    // again at the end.
    engine::log::SetLevel(spdlog::level::warn);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " world " + std::to_string(c.world));
        // Created anew for each case, so the count below covers that case alone.
        engine::log::Capture log;
        Pages().opened.clear();
        Save().MapID = c.world;
        Current().type = c.type;
        // Starts from 0 so that the 1 expected for world 7 must have been written by the map.
        Current().monsterGroupLevel = 0;
        Reopen();
        // The fight title already shows on reopening, before the node is started.
        EXPECT_EQ(Map().nodeTitle->text(), Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940003));
        TapBackdrop();
        EXPECT_EQ(Pages().opened, (std::vector<std::string>{"assign 4"}));
        EXPECT_EQ(Current().type, 1);
        EXPECT_EQ(Current().monsterGroupLevel, c.level);
        // Reads the tree back from the save's JSON, to show that the new kind was stored and not
        // just changed in memory.
        const auto stored = NodeTreeJson::Parse(Save().NodeTree);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->GetNode(Tree().progressNode)->type, 1);
        // Said once: the node keeps its new kind.
        Reopen();
        TapBackdrop();
        // The second opening finds type 1 and has nothing to report, so the count stays at 1 over
        // two starts.
        EXPECT_EQ(log.Count("has no kind (type " + std::to_string(c.type) + ")"), 1);
    }
    // Puts the world back to 1 after the last case left it at 7.
    Save().MapID = 1;
    engine::log::SetLevel(spdlog::level::off);
}

TEST_F(RunMapTest, ARunWhoseTreeHoldsNoNodeGoesBackToTheLobby) {
    FakeLaterPages();
    Begin();
    // An empty tree has no current node, so from here on the test does not use Current().
    Battle().SetTree(std::make_unique<NodeTree>());
    Reopen();
    TapBackdrop();
    EXPECT_TRUE(Pages().opened.empty());
    // Reopening and tapping together lead to a single jump, and no node page is opened on the way.
    EXPECT_EQ(LobbyJumps(), 1);
    EXPECT_FALSE(Shown<UINodeTree>());
}

} // namespace
} // namespace run_pages_test
