/*
 * Drives the battle HUD page through deployment, fight and closing, and checks both what it shows
 * and what it passes on to the battle, the manager and the records. The tests open the page with
 * Deploy, take it into the fight with StartFight and let time pass with Frames or Seconds, since
 * slides, blinks and guide hooks need frames to get anywhere. The battle's side speaks to the page
 * through the IFightHud service, the input controller's side through ControllerHud, and the
 * player's side through Click. Several tests keep a page reference across ClosePage and a second
 * Deploy, so they rely on the page object being reused. Records, guide keys and the save object
 * are shared state, set before Deploy wherever the page reads them as it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/combat/effects/ParticleFlyEffect.h"
#include "core/ecs/Hub.h"
#include "core/hub/FlowProcess.h"
#include "core/media/GameObjectExtension.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/GuideKey.h"
#include "tutorial/UIGuide.h"
#include "uikit/hud/UIHud.h"
#include "uikit/trigger/UIDragTrigger.h"
#include "ui/battle/hud/HudFixture.h"
#include "support/NullServices.h"
#include "uikit/popup/UIPopUp.h"
#include "ui/battle/hud/ControllerHud.h"

using namespace KV;

namespace {

// Adds label and life icon readers to the HUD fixture; the battle, the manager and the helpers
// that deploy and step time come from the base class.
class BattleHudTest : public hud_test::HudTest {
protected:
    // Tests of the tutorial hooks set this key back to 0 themselves before they deploy.
    void SetUp() override {
        HudTest::SetUp();
        // Past the first world's tutorial, so that its hooks leave the controls alone.
        GuideKey::Set(GuideKey::FirstEnterGame, 1);
    }
    std::string Label(const WQUIPage& page, const std::string& path) { return Label(Find(page, path)); }
    // A null object or one without a Text gives a marker string, so a wrong path ends in a
    // readable mismatch rather than a null access.
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    // For objects that are not looked up through a page, such as the loot slots; the path is
    // relative to the parent.
    static std::string Label(engine::GameObject& parent, const std::string& path) {
        engine::Transform* t = parent.transform().Find(path);
        return Label(t ? &t->gameObject() : nullptr);
    }
    // Reads each icon's own active flag in row order. The flag does not depend on the parents, so
    // the icons can read as shown while the row that holds them is hidden.
    std::vector<bool> LifeIcons(const UIBattleSetter& page) {
        std::vector<bool> shown;
        for (const auto& icon : page.Fight().hpGos) shown.push_back(icon->activeSelf());
        return shown;
    }
};

// One control and the phases it is expected in. Deployment has a column per battle type, but the
// fight column is checked against both types, so a row can't express a control that differs
// between them once the fight runs.
struct Visibility {
    const char* path;
    bool normalDeploy, challengeDeploy, fight;
};

// What each phase of the two battle types shows (a run without magics, a troop
// without hero).
const Visibility PhaseControls[] = {
    {"bottom/StartFight", true, true, false},
    {"bottom/FightTips", true, false, false},
    {"Magic", false, false, false},
    {"bottom/CallOrSellTroop", true, false, false},
    {"bottom/Pause", false, true, true},
    {"bottom/TimeCount", false, false, true},
    {"Title", false, true, false},
    {"bottom/challengeContent", false, true, false},
    {"bottom/Skills/HeroSkill", false, false, false},
    {"bottom/Skills/StageSkill", false, false, false},
    {"bottom/AccelerateGame", false, false, false},
    {"bottom/DecelerateGame", false, false, false},
    {"bottom/CapitulateGame", false, false, false},
    {"bottom/HealthBar", false, false, false},
    {"bottom/TopWealthPanel/HeroPanel", false, false, false},
    {"top", false, false, false},
};

// Plays the normal battle and then the challenge through deployment, fight and closing, comparing
// the page with the table in both phases. The second round also shows that the first left no
// listener behind, as the count must be one again.
TEST_F(BattleHudTest, EachPhaseOfEachBattleTypeShowsItsControls) {
    for (BattleType type : {BattleType::NormalBattle, BattleType::ChallengeBattle}) {
        SCOPED_TRACE(static_cast<int>(type));
        UseBattle(type);
        const bool challenge = type == BattleType::ChallengeBattle;
        UIBattleSetter& page = Deploy();
        for (const Visibility& v : PhaseControls)
            EXPECT_EQ(Shown(page, v.path), challenge ? v.challengeDeploy : v.normalDeploy) << "deploy " << v.path;
        // Shown looks at the object's own flag here: in a normal deployment normalPause counts as
        // shown although its parent bottom/Pause is hidden. The right variant is thus chosen
        // before the button itself appears.
        EXPECT_EQ(Shown(page, "bottom/Pause/challengePause"), challenge);
        EXPECT_EQ(Shown(page, "bottom/Pause/normalPause"), !challenge);
        EXPECT_EQ(Shown(page, "bottom/StartFight/Record"), challenge);
        // Only the normal battle offers calls.
        EXPECT_EQ(page.Deploy().CurTroopButtonState, challenge ? UIBattleSetter::TroopButtonState::None
                                                      : UIBattleSetter::TroopButtonState::Deploy);
        // The placement count listens to the manager during the deployment only.
        EXPECT_EQ(manager.sumListeners.size(), 1u);

        Frames(30);
        StartFight();
        // Going from deployment to fight keeps the same page open, so the reference stays good for
        // the checks that follow.
        ASSERT_TRUE(page.isActive());
        for (const Visibility& v : PhaseControls) EXPECT_EQ(Shown(page, v.path), v.fight) << "fight " << v.path;
        EXPECT_TRUE(manager.sumListeners.empty());

        // The end of the fight closes the page; the next battle starts afresh.
        Services::Get<IFightHud>().CloseFightPages();
        EXPECT_FALSE(page.isActive());
        // The field outlives the closing of the page. Put back to None by hand, it carries nothing
        // from this round into the next one.
        page.Deploy().CurTroopButtonState = UIBattleSetter::TroopButtonState::None;
    }
}

// The title is set when the page is shown, so each change of the battle is followed by a new
// deployment, with the page closed in between.
TEST_F(BattleHudTest, TheTitleNamesTheGoalOfANormalBattleAndTheStageOfAChallenge) {
    // One listed enemy base is enough for text 940203; with the list empty the title is 940204.
    // The value 7 plays no part in the checks.
    manager.EnemyBases().push_back(7);
    UIBattleSetter& page = Deploy();
    EXPECT_EQ(page.TitleText->text(), Language(940203));
    WQUIPage::ClosePage<UIBattleSetter>();
    manager.EnemyBases().clear();
    Deploy();
    EXPECT_EQ(page.TitleText->text(), Language(940204));
    WQUIPage::ClosePage<UIBattleSetter>();

    UseBattle(BattleType::ChallengeBattle);
    Deploy();
    EXPECT_EQ(page.TitleText->text(), Language(940002) + "1");
    // Gives the comparison above its weight: if the text were missing from the table, both sides
    // could agree on a bare "1".
    EXPECT_NE(Language(940002), "");
    StartFight();
    EXPECT_FALSE(Shown(page, "Title"));
}

// Covers the time format, the limit below which the label blinks, and the life of the blink tween
// from its start to its removal.
TEST_F(BattleHudTest, TheClockReadsMinutesAndSecondsAndBlinksBelowTwentySeconds) {
    UIBattleSetter& page = Deploy();
    IFightHud& setTimeHud = Services::Get<IFightHud>();
    const engine::Vector4 authored = page.Fight().BattleTimeTextColor;
    struct Case {
        int sec;
        const char* shows;
        bool blinks;
    };
    // 125 s is 2 * 60 + 5, hence 02:05. The limit lies between 20, which is steady, and 19, which
    // blinks. The order matters too: 60 comes after 5 and so has to stop a running blink, and -3
    // reads as zero while still blinking.
    const Case cases[] = {{125, "02:05", false}, {20, "00:20", false}, {19, "00:19", true},
                          {5, "00:05", true},    {60, "01:00", false}, {-3, "00:00", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sec);
        setTimeHud.SetTimeCount(c.sec);
        EXPECT_EQ(page.Fight().BattleTimeText->text(), c.shows);
        EXPECT_EQ(page.Fight().BattleTimeTextTween != nullptr, c.blinks);
        // The colour is compared for steady times only, since a running blink moves it away from
        // the authored one.
        if (!c.blinks) {
            EXPECT_EQ(page.Fight().BattleTimeText->color(), authored);
        }
    }

    // Calls below 20 keep the one blink running; it turns the label red and back.
    setTimeHud.SetTimeCount(19);
    // Holds its own reference to the tween, so that it can still be asked whether it is active
    // after the page has let go of it.
    auto blink = page.Fight().BattleTimeTextTween;
    setTimeHud.SetTimeCount(18);
    EXPECT_EQ(page.Fight().BattleTimeTextTween, blink);
    // 20 frames of 0.0175 s make 0.35 s, by which time the label is red; the 15 after them bring
    // the total to 0.6125 s, with the authored colour back.
    Frames(20, 0.0175f);
    EXPECT_EQ(page.Fight().BattleTimeText->color(), engine::Vector4(1.f, 0.f, 0.f, 1.f));
    Frames(15, 0.0175f);
    EXPECT_EQ(page.Fight().BattleTimeText->color(), authored);

    // Stopped in the middle of a change, it goes back to the authored colour.
    Frames(16, 0.0175f);
    EXPECT_NE(page.Fight().BattleTimeText->color(), authored);
    // 30 is above the limit, so this call must end the blink: the page drops the tween and the
    // tween itself stops being active.
    setTimeHud.SetTimeCount(30);

    EXPECT_EQ(page.Fight().BattleTimeTextTween, nullptr);
    EXPECT_FALSE(blink->IsActive());
    // More frames pass before the colour is read, so a tween that still wrote to the label would
    // be noticed.
    Frames(5);
    EXPECT_EQ(page.Fight().BattleTimeText->color(), authored);
}

// The maximum decides how many icons exist and the current life how many of them are lit, counted
// from the left: 2 of 3 gives on, on, off. Both records are set before Deploy because the page
// reads them when shown.
TEST_F(BattleHudTest, TheLifeRowHasAnIconPerCampLifeAndShowsTheLivesLeft) {
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 3, Tag());
    RecordCentre::SetRecord(RecordType::BattleCampHP, 2, Tag());
    UIBattleSetter& page = Deploy();
    EXPECT_EQ(LifeIcons(page), (std::vector<bool>{true, true, false}));

    IFightHud& showCampHpHud = Services::Get<IFightHud>();
    // Values outside the row are accepted: 5 lights the three existing icons without adding any,
    // and -1 looks like 0.
    const std::pair<int, std::vector<bool>> cases[] = {
        {5, {true, true, true}}, {3, {true, true, true}}, {1, {true, false, false}},
        {0, {false, false, false}}, {-1, {false, false, false}}};
    for (const auto& [hp, shown] : cases) {
        showCampHpHud.ShowCampHp(hp);
        EXPECT_EQ(LifeIcons(page), shown) << hp;
    }

    // A maximum that grows adds icons at the next showing; one that shrinks keeps them.
    WQUIPage::ClosePage<UIBattleSetter>();
    // The row goes from three icons to five here and stays at five when the maximum later drops to
    // 2; then the first two are lit and the other three are switched off.
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 5, Tag());
    RecordCentre::SetRecord(RecordType::BattleCampHP, 5, Tag());
    Deploy();
    EXPECT_EQ(LifeIcons(page), std::vector<bool>(5, true));
    WQUIPage::ClosePage<UIBattleSetter>();
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 2, Tag());
    RecordCentre::SetRecord(RecordType::BattleCampHP, 2, Tag());
    Deploy();
    EXPECT_EQ(LifeIcons(page), (std::vector<bool>{true, true, false, false, false}));
    // The row itself stays hidden.
    EXPECT_FALSE(Shown(page, "bottom/HealthBar"));
}

// Follows loot from the service call to the totals, the slots and the flight effects, and then
// checks that closing the page gives them up.
TEST_F(BattleHudTest, LootOfAKindAddsUpInOneSlotUntilThePageCloses) {
    UIBattleSetter& page = Deploy();
    StartFight();
    IFightHud& lootHud = Services::Get<IFightHud>();
    lootHud.ShowTreasureLoot(2, 3, {1.f, 0.f, 2.f});
    lootHud.ShowTreasureLoot(2, 6, {1.f, 0.f, 2.f});
    lootHud.ShowTreasureLoot(99, 1, {0.f, 0.f, 0.f});
    EXPECT_TRUE(Shown(page, "top"));
    ASSERT_TRUE(page.Fight().TreasureBoxStuffs);
    EXPECT_EQ(*page.Fight().TreasureBoxStuffs, (std::map<std::int32_t, std::int32_t>{{2, 9}, {99, 1}}));
    // Totals and slots are two maps over the same kinds: 3 and 6 of kind 2 share one entry and one
    // slot reading 9, while kind 99 gets its own. Both maps are optional, so they are asserted
    // before being dereferenced.
    ASSERT_TRUE(page.Fight().TreasureBoxStuffPrefs);
    ASSERT_EQ(page.Fight().TreasureBoxStuffPrefs->size(), 2u);
    EXPECT_EQ(Label(*page.Fight().TreasureBoxStuffPrefs->at(2), "value"), "9");
    EXPECT_EQ(Label(*page.Fight().TreasureBoxStuffPrefs->at(99), "value"), "1");
    // Without a main camera the flight's start is parked off the screen.
    EXPECT_EQ(page.Fight().TreasureBoxFrom->position(), FightControls::OffScreen);
    // Each flight carries as many particles as the root of the kind's total, rounded up:
    // 3 stars 2, then 9 stars 3, one unit 1.
    std::vector<std::size_t> particles;
    // The flights are found through the effect hub, as the page offers no list of them. Effects
    // without an effector have no particles to count and are skipped, and the counts are sorted so
    // that the hub's order does not matter.
    Singleton<Hub<AEffect>>::Dock().DoForeach<StarFlyEffect>([&](StarFlyEffect& effect) {
        if (effect.Effector()) particles.push_back(effect.Effector()->particles.size());
    });
    std::sort(particles.begin(), particles.end());
    EXPECT_EQ(particles, (std::vector<std::size_t>{1, 2, 3}));

    // This reference does not keep the slot alive. It turns false once the object is destroyed,
    // which shows that closing destroys the slot and does not merely empty the map.
    engine::Ref<engine::GameObject> slot = page.Fight().TreasureBoxStuffPrefs->at(2);
    Services::Get<IFightHud>().CloseFightPages();
    EXPECT_FALSE(page.Fight().TreasureBoxStuffs);
    EXPECT_FALSE(page.Fight().TreasureBoxStuffPrefs);
    EXPECT_FALSE(slot);
    EXPECT_FALSE(Shown(page, "top"));
    // A closed page takes no loot.
    lootHud.ShowTreasureLoot(2, 4, {0.f, 0.f, 0.f});
    EXPECT_FALSE(page.Fight().TreasureBoxStuffs);
}

// The two buttons stand in for each other: after ShowAccelerate one is visible at a time, and
// which one follows the manager's speed flag.
TEST_F(BattleHudTest, TheSpeedButtonsToggleTheManagersDoubleSpeed) {
    UIBattleSetter& page = Deploy();
    EXPECT_EQ(Label(page, "bottom/AccelerateGame/shisu"), "×2");
    StartFight();
    Services::Get<IFightHud>().ShowAccelerate();
    EXPECT_TRUE(Shown(page, "bottom/AccelerateGame"));
    EXPECT_FALSE(Shown(page, "bottom/DecelerateGame"));

    // A tap changes the manager's flag and swaps the buttons in the same call, with no frames
    // needed in between.
    Click(page.Fight().AccelerateButton.get());
    EXPECT_TRUE(manager.accelerated);
    EXPECT_FALSE(Shown(page, "bottom/AccelerateGame"));
    EXPECT_TRUE(Shown(page, "bottom/DecelerateGame"));
    Click(page.Fight().DecelerateButton.get());
    EXPECT_FALSE(manager.accelerated);
    EXPECT_TRUE(Shown(page, "bottom/AccelerateGame"));
    EXPECT_FALSE(Shown(page, "bottom/DecelerateGame"));

    // Shown again while the battle runs fast, the button offers normal speed.
    manager.accelerated = true;
    // The label is chosen when the page is shown, so the page has to be closed and deployed again
    // for the changed flag to reach it.
    WQUIPage::ClosePage<UIBattleSetter>();
    Deploy();
    EXPECT_EQ(Label(page, "bottom/AccelerateGame/shisu"), "×1");
}

namespace stand_in {
// A page of the pause page's name, over a small template of the packaged content.
class UIPause : public TWQUIPage<UIPause> {
public:
    UIPause() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Normal, UIExceptable::False) {
        uiPath = "UIPrefab/UIDrag";
    }
};
} // namespace stand_in

// The same button has two meanings: in a normal fight it pauses and opens the pause page, in a
// challenge it asks for the lobby flow and leaves the pause count as it was.
TEST_F(BattleHudTest, PausePausesANormalFightAndLeavesAChallengeForTheLobbyAtOnce) {
    UIBattleSetter& page = Deploy();
    StartFight();
    // Without a pause page to resume from, the fight runs on.
    Click(page.Fight().PauseButton.get());
    EXPECT_EQ(manager.fightPauses, 0);
    // From here on the button finds a page to open, so the same tap that did nothing before now
    // pauses the fight once.
    WQUIPageRegistry::Register<stand_in::UIPause>();
    Click(page.Fight().PauseButton.get());
    EXPECT_EQ(manager.fightPauses, 1);
    EXPECT_TRUE(WQUIPage::GetPage<stand_in::UIPause>()->isActive());
    EXPECT_EQ(testing_support::TestFlowJumps().JumpsTo(GameState::LobbyFlow), 0);

    WQUIPage::ClosePage<UIBattleSetter>();
    UseBattle(BattleType::ChallengeBattle);
    // No StartFight is needed, because a challenge already shows its pause button during
    // deployment.
    Deploy();
    Click(page.Fight().PauseButton.get());
    EXPECT_EQ(manager.fightPauses, 1);
    EXPECT_EQ(testing_support::TestFlowJumps().JumpsTo(GameState::LobbyFlow), 1);
}

// Goes through the question twice, first cancelled and then confirmed, so that the effects at the
// end can come from the confirmation alone.
TEST_F(BattleHudTest, SurrenderAsksFirstAndOnConfirmationFailsTheNode) {
    UIBattleSetter& page = Deploy();
    StartFight();
    Click(page.Fight().CapitulateGameBtn.get());
    UIPopUp* popup = WQUIPage::GetPage<UIPopUp>();
    // The null test comes first in the chain, so a missing popup fails the assertion before any of
    // its fields are read.
    ASSERT_TRUE(popup && popup->isActive() && popup->isBoxOn_B);
    EXPECT_EQ(popup->text01_B->text(), Language(941004));
    EXPECT_EQ(popup->option01_Text_B->text(), Language(900098));
    EXPECT_EQ(popup->option02_Text_B->text(), Language(900095));
    // Cancel changes nothing.
    Click(&popup->Trigger(E_UITrigger::Option01_PopFrame_UIPopUp)->gameObject());
    EXPECT_TRUE(battle->nodeFinishes.empty());
    EXPECT_TRUE(manager.ends.empty());
    EXPECT_FALSE(popup->isActive());

    Click(page.Fight().CapitulateGameBtn.get());
    Click(&popup->Trigger(E_UITrigger::Option02_PopFrame_UIPopUp)->gameObject());
    // The node is finished with cause 4 and the manager is ended with false, meaning a lost fight.
    // Each list has exactly one entry, so the cancelled question added none.
    EXPECT_EQ(battle->nodeFinishes, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(manager.ends, (std::vector<bool>{false}));
    EXPECT_FALSE(popup->isActive());
}

// A normal start also counts the first battle in its guide key. For a challenge the HUD leaves the
// stamina alone and opens no shortcut, even when there is too little of it.
TEST_F(BattleHudTest, TheFightButtonStartsANormalBattleAndHandsAChallengeStartToItsBattle) {
    UIBattleSetter& page = Deploy();
    Click(page.Deploy().FightButton.get());
    EXPECT_EQ(battle->starts, 1);
    EXPECT_EQ(GuideKey::Get(GuideKey::FirstBattle), 1);
    WQUIPage::ClosePage<UIBattleSetter>();

    const testing_support::NullWealthBar& lobby = *testing_support::InstalledNullWealthBar();
    // Filters the recorded calls anew on each use, so it sees what happened up to that moment. A
    // shortcut is kept as its first record type and its flag.
    auto shortcuts = [&lobby] {
        std::vector<std::pair<RecordType, bool>> opened;
        for (const auto& call : lobby.calls)
            if (call.name == "OpenShortcut") opened.emplace_back(call.types.at(0), call.flag);
        return opened;
    };
    UseBattle(BattleType::ChallengeBattle);
    // One unit of stamina against the 2 on the start button: the tap has to go through to the
    // battle all the same, and the record must still read 1 afterwards.
    RecordCentre::SetRecord(RecordType::Physical, 1, 0);
    Deploy();
    EXPECT_EQ(Label(page, "bottom/StartFight/Record/Count"), "2");
    EXPECT_EQ(Label(page, "bottom/challengeContent/Record/Count"), "1");
    // The tap goes to the battle's start, which checks and pays the stamina where
    // deployment is left (the challenge battle's own tests); the HUD takes nothing.
    Click(page.Deploy().FightButton.get());
    EXPECT_EQ(battle->starts, 1);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 1);
    EXPECT_TRUE(shortcuts().empty());
    // Set to 5 and lowered by 2, the record leaves 3. The page stays open meanwhile, so its count
    // has to follow the record by itself; it is read after 30 frames.
    RecordCentre::SetRecord(RecordType::Physical, 5, 0);
    RecordCentre::ConsumeRecord(RecordType::Physical, 2, 0);
    Frames(30);
    EXPECT_EQ(Label(page, "bottom/challengeContent/Record/Count"), "3");
}

// The controller's link is created before the page and works once the page is there, so it looks
// the page up on each call.
TEST_F(BattleHudTest, TheControllerSwitchesTheTroopButtonBetweenCallingAndSelling) {
    Model::SaveObject().MaxMap = 2;
    ControllerHud links;
    // No page, no state.
    EXPECT_EQ(links.TroopButtonState(), 0);
    UIBattleSetter& page = Deploy();
    EXPECT_EQ(links.TroopButtonState(), 1);
    // The states travel as plain numbers: 0 without a page, 1 for calling and 2 for selling.
    links.SetTroopButtonState(2);
    links.SetSellable(true, 12);
    EXPECT_EQ(links.TroopButtonState(), 2);
    EXPECT_TRUE(page.Deploy().isTroopSellable);
    // The sellable flag is withdrawn before the button goes back to calling, so the flag is off by
    // the time the button offers calls again.
    links.SetSellable(false, 12);
    links.SetTroopButtonState(1);
    EXPECT_EQ(links.TroopButtonState(), 1);
    EXPECT_FALSE(page.Deploy().isTroopSellable);

    // The fight takes the button away.
    StartFight();
    EXPECT_FALSE(Shown(page, "bottom/CallOrSellTroop"));
    EXPECT_FALSE(page.Deploy().isTroopSellable);
}

// The input controller's popups reach the popup page: a merge's component panel, shown
// and closed again by the next pick, and the question of a component that fits no slot,
// whose options run the controller's answers.
TEST_F(BattleHudTest, TheControllersPopupsOpenThePopupPage) {
    // Needs no HUD page of its own: closing tips before anything is open must not bring up the
    // popup page.
    ControllerHud links;
    // A pick with no panel shown shows nothing.
    links.CloseBufferTips();
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIPopUp>());
    Deploy();
    Singleton<ComponentVODictionary>::Dock();
    Frames(2);
    links.ShowBufferTips(1, glm::vec3(0.f));
    UIPopUp* popup = WQUIPage::GetPage<UIPopUp>();
    ASSERT_TRUE(popup && popup->isActive());
    EXPECT_TRUE(popup->bufferInfoTF->gameObject().activeSelf());
    EXPECT_EQ(popup->buffers.size(), 2u);
    links.CloseBufferTips();
    EXPECT_FALSE(popup->isActive());

    std::vector<std::string> answers;
    // One round per option over the same popup. The box takes the first option's answer before the
    // second's, so the rounds add "keep" and then "plug"; an answer run twice or swapped would
    // show in the list. Each answer closes the popup, and the next round opens it again.
    for (const E_UITrigger option : {E_UITrigger::Option01_PopFrame_UIPopUp, E_UITrigger::Option02_PopFrame_UIPopUp}) {
        links.SetDoubleOptionBox(940211, 900098, 900095, [&answers] { answers.push_back("keep"); },
                                 [&answers] { answers.push_back("plug"); });
        ASSERT_TRUE(popup->isActive() && popup->isBoxOn_B);
        EXPECT_EQ(popup->text01_B->text(), Language(940211));
        EXPECT_EQ(popup->option01_Text_B->text(), Language(900098));
        EXPECT_EQ(popup->option02_Text_B->text(), Language(900095));
        Click(&popup->Trigger(option)->gameObject());
        EXPECT_FALSE(popup->isActive());
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"keep", "plug"}));
}

// The tutorial hook belongs to the end of the slide-in and not to its start, so the fight button
// is still visible while the panel moves.
TEST_F(BattleHudTest, TheBottomPanelSlidesInAndThenTheFirstBattleHidesTheFightButton) {
    GuideKey::Set(GuideKey::FirstEnterGame, 0);
    UIBattleSetter& page = Deploy();
    // The resting place is the page's own target moved by the full-screen correction; the panel
    // starts 400 units below it.
    const engine::Vector2 target = page.bottomTo + engine::Vector2(0.f, Model::FullScreenDownFix());
    EXPECT_EQ(page.BottomRect->anchoredPosition(), target - engine::Vector2(0.f, 400.f));
    EXPECT_TRUE(Shown(page, "bottom/StartFight"));
    // 20 frames of 0.01 s are 0.2 s, still within the slide. The 25 that follow bring it to 0.45
    // s, when the panel has arrived and the hook has run.
    Frames(20, 0.01f);
    EXPECT_TRUE(Shown(page, "bottom/StartFight"));
    Frames(25, 0.01f);
    EXPECT_EQ(page.BottomRect->anchoredPosition(), target);
    // First world, first gate, before the first dialogue: the button waits for it.
    EXPECT_FALSE(Shown(page, "bottom/StartFight"));
}

// In the first world, gates 1 and 2 hold the fight button back until their counter is set. Gates 3
// and 4 leave it alone and count a reminder instead.
TEST_F(BattleHudTest, TheFirstWorldsGatesHoldTheFightButtonOrPointAtTheCallButton) {
    // The counter is set to its before value ahead of the deployment. The reminder goes from 0 to
    // 1 at gate 3 and from 1 to 2 at gate 4, and a 2 at gate 4 stays 2.
    struct Case {
        std::int32_t gate;
        const char* counter;
        std::int32_t before;
        bool fightShown;
        std::int32_t remindAfter;
    };
    const Case cases[] = {
        {1, GuideKey::FirstDialogue, 0, false, 0},
        {1, GuideKey::FirstDialogue, 1, true, 0},
        {2, GuideKey::FirstFusionUnit, 0, false, 0},
        {2, GuideKey::FirstFusionUnit, 1, true, 0},
        {3, GuideKey::RemindSummonFusionUnit, 0, true, 1},
        {4, GuideKey::RemindSummonFusionUnit, 1, true, 2},
        {4, GuideKey::RemindSummonFusionUnit, 2, true, 2},
    };
    GuideKey::Set(GuideKey::FirstEnterGame, 0);
    // Placements left: the count's own hooks stay out of it.
    manager.permissionsLeft = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        SCOPED_TRACE(c.before);
        // Clearing the three counters before setting one keeps the cases independent; otherwise a
        // reminder counted in one case would show up in the next.
        GuideKey::Set(GuideKey::FirstDialogue, 0);
        GuideKey::Set(GuideKey::FirstFusionUnit, 0);
        GuideKey::Set(GuideKey::RemindSummonFusionUnit, 0);
        GuideKey::Set(c.counter, c.before);
        battle->gate = c.gate;
        UIBattleSetter& page = Deploy();
        // Long enough for the slide-in to end, which is when the hooks act; checked earlier, the
        // button would still be visible in the cases that hide it.
        Seconds(0.45f);
        EXPECT_EQ(Shown(page, "bottom/StartFight"), c.fightShown);
        EXPECT_EQ(GuideKey::Get(GuideKey::RemindSummonFusionUnit), c.remindAfter);
        WQUIPage::ClosePage<UIBattleSetter>();
    }
    // Past the first world's tutorial the gates change nothing.
    GuideKey::Set(GuideKey::FirstEnterGame, 1);
    GuideKey::Set(GuideKey::FirstDialogue, 0);
    battle->gate = 1;
    UIBattleSetter& page = Deploy();
    Seconds(0.45f);
    EXPECT_TRUE(Shown(page, "bottom/StartFight"));
}

// Goes through two gates of the second world: at gate 1 controls are switched off, at gate 4 the
// fight button is hidden until a stored action is run.
TEST_F(BattleHudTest, TheSecondWorldsGuidesWaitForTheHeroSkillAndTheFirstMount) {
    Model::SaveObject().MaxMap = 2;
    Model::SaveObject().MapID = 2;

    // Gate 1: the hero skill and the hero panel wait for the deliver-skill guide.
    battle->gate = 1;
    UIBattleSetter& page = Deploy();
    Seconds(0.45f);
    // The trigger is disabled rather than hidden, so it is the component's enabled flag that is
    // checked and not the object's visibility.
    EXPECT_FALSE(UIBaseTrigger::Get(Find(page, "bottom/Skills/HeroSkill/skillIcon"))->enabled());
    EXPECT_FALSE(page.Deploy().HeroUIDragger->enabled());
    WQUIPage::ClosePage<UIBattleSetter>();

    // Gate 4: the fight waits until a component is mounted; the hand shows once the
    // bench's component view stands still.
    UIHud* hud = WQUIPage::ShowPage<UIHud>();
    ASSERT_NE(hud, nullptr);
    engine::Transform* faces = hud->transform()->Find("ComponentFace");
    ASSERT_NE(faces, nullptr);
    // Puts a copy of the first face on the bench, so that the HUD has a component view for the
    // guide to point at. This has to happen before the gate 4 deployment, which looks for that
    // view.
    GameObjectExtension::Clone(&faces->GetChild(0)->gameObject(), faces);
    ASSERT_NE(hud->GetComponentView(), nullptr);
    battle->gate = 4;
    Deploy();
    Seconds(0.45f);
    EXPECT_FALSE(Shown(page, "bottom/StartFight"));
    // Two things are pending now: the action that will release the fight button, and a running
    // wait for the component view to come to rest.
    ASSERT_TRUE(page.Deploy().guideAction);
    EXPECT_TRUE(page.Deploy().guideHandle.Active());
    // With the view standing still, another 0.2 s ends the wait and opens the guide with its text.
    // The fight button does not come back through this; that takes the action below.
    Seconds(0.2f);
    EXPECT_FALSE(page.Deploy().guideHandle.Active());
    UIGuide* guide = WQUIPage::GetPage<UIGuide>();
    ASSERT_TRUE(guide && guide->isActive());
    EXPECT_TRUE(guide->guideText->gameObject().activeSelf());

    // A fresh link will do, as the action is kept by the page and not by the link. Running it
    // shows the fight button, closes the guide and counts the first mount.
    ControllerHud().RunGuideAction();
    EXPECT_TRUE(Shown(page, "bottom/StartFight"));
    EXPECT_FALSE(guide->isActive());
    EXPECT_EQ(GuideKey::Get(GuideKey::FirstMount), 1);
}

} // namespace
