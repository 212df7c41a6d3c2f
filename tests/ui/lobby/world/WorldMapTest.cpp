/*
 * Drives the lobby's world map through its real page: the card strip, the progress bar's dividing
 * lines, the unlock panel and the Start, Restart and Continue buttons. A test first writes the
 * normal save and the stamina, then opens the page, drags or clicks, and lets time pass before it
 * reads the page, the save and the counted battle jumps. Which buttons show depends on the save
 * and on the centred card: NeedStrength 0 marks a run that can be continued, and 1 one whose
 * stamina is still to be paid. The expected numbers come partly from the packaged tables, so a
 * change of those tables can move them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldPageTest.h"
#include "contracts/BattleType.h"
#include "core/define/Define.h"
#include "engine/core/Log.h"
#include "ui/lobby/world/ProgressSplitLines.h"
#include "ui/lobby/world/WorldCardMark.h"

namespace {

using testing_support::WorldPageTest;

constexpr const char* Start = "World/Map_Container_UILobby/Start_Container_UILobby";
constexpr const char* Restart = "World/Map_Container_UILobby/Restart_Container_UILobby";
constexpr const char* Continue = "World/Map_Container_UILobby/Continue_Container_UILobby";
constexpr const char* Strip = "World/World/SelectWorld_World_UILobby/Viewport/Content";

// Fixes the app version at 1.2, so that a run stored under another version counts as one from
// before an update, and gives 20 stamina, enough for a start that costs 5.
class WorldMapTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        KV::Model::AppVersionID() = "1.2";
        SetStamina(20);
    }
    // A run stored in world `world` of a save that reached world `maxMap`.
    static void StoredRun(std::int32_t world, std::int32_t maxMap) {
        // NeedStrength 0 together with the current version makes this a run the lobby offers to
        // continue. Tests that need an unpaid or outdated run change those fields afterwards,
        // before Open().
        KV::SaveObject& save = Normal();
        save.MaxMap = maxMap;
        save.MapID = world;
        save.NeedStrength = 0;
        save.AppVersion = KV::Model::AppVersionID();
        save.Save();
    }
    // Child 0 of the strip is the hidden template, so card i is child i + 1: card 0 is world 1.
    // Gives null when the strip is missing or i lies past the last card.
    engine::Transform* Card(int i) const {
        engine::Transform* strip = Part(Strip);
        return strip && i + 1 < strip->childCount() ? strip->GetChild(i + 1) : nullptr;
    }
    std::string CardText(int i, const char* path) const {
        engine::Transform* card = Card(i);
        auto* text = card && card->Find(path) ? card->Find(path)->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Reads the part's own active flag, without regard to its parents. A missing part counts as
    // not shown.
    bool CardShows(int i, const char* path) const {
        engine::Transform* card = Card(i);
        return card && card->Find(path) && card->Find(path)->gameObject().activeSelf();
    }
    float StripX() const {
        auto* strip = dynamic_cast<engine::RectTransform*>(Part(Strip));
        return strip ? strip->anchoredPosition().x : -1.f;
    }
    // The strip dragged to `x` and let go there.
    void DragTo(float x, engine::Vector2 vector) {
        // The calls follow the order of a real drag: begin, move, value change, end. The end picks
        // the target card, half a second lets the strip glide there, and the last value change
        // makes the page take in the resting position. Without the wait the strip would be read in
        // mid-movement.
        page->OnWorldBeginDrag();
        dynamic_cast<engine::RectTransform*>(Part(Strip))->SetAnchoredPosition({x, 0.f});
        page->OnWorldDrag();
        page->OnWorldValueChanged();
        page->OnWorldEndDrag(vector);
        Seconds(0.5f);
        page->OnWorldValueChanged();
    }
    bool LobbyShown() const { return page && page->isActive(); }
};

TEST_F(WorldMapTest, TheCampaignsWorldsMakeOneCardEachAroundTheCurrentWorld) {
    StoredRun(1, 1);
    Normal().MaxMission = 4;
    Open();
    const auto worlds = KV::Singleton<KV::WorldVODictionary>::Dock().GetAllWorldInfo();
    ASSERT_EQ(worlds.size(), 4u);
    ASSERT_EQ(Part(Strip)->childCount(), 5);
    EXPECT_FALSE(Part(Strip)->GetChild(0)->gameObject().activeSelf()) << "the template stays hidden";
    // Cards stand 550 apart and centred on 0, so with four of them the first sits at 1.5 * 550 =
    // 825 and each next one 550 lower.
    EXPECT_EQ(page->worldPosition, (std::vector<int>{825, 275, -275, -825}));
    EXPECT_FLOAT_EQ(StripX(), 825.f);
    auto& maps = KV::Singleton<KV::MapVODictionary>::Dock();
    const std::int32_t missions1 = maps.GetWorldMissionsNumByWorldID(1);
    const std::int32_t missions2 = maps.GetWorldMissionsNumByWorldID(2);
    EXPECT_EQ(CardText(0, "Map/Name/serial/num"), "1");
    EXPECT_EQ(CardText(1, "Map/Name/serial/nameIcon/Num"), "2");
    // World 1 is the furthest world reached, so its card counts MaxMission, here 4. World 2 lies
    // beyond it and counts 0.
    EXPECT_EQ(CardText(0, "Map/Name/Text"), "Stages 4/" + std::to_string(missions1));
    EXPECT_EQ(CardText(1, "Map/Name/Text"), "Stages 0/" + std::to_string(missions2));
    EXPECT_FALSE(CardShows(0, "Map/Face/Lock"));
    EXPECT_TRUE(CardShows(1, "Map/Face/Lock"));
    EXPECT_FALSE(CardShows(0, "Map/Face/Info"));
    // The unit group of a card shows while its world is locked.
    EXPECT_FALSE(CardShows(0, "Map/Units"));
    EXPECT_TRUE(CardShows(1, "Map/Units"));
    EXPECT_EQ(Text("World/Map_Container_UILobby/Name/Num"), "1");
    EXPECT_EQ(Text("World/Map_Container_UILobby/Name/Detail/Text"), "4/" + std::to_string(missions1));
    // The shown card carries the mark.
    EXPECT_TRUE(KV::WorldCardMark::IsShown(page->MapEffectContents.at(1).get()));
    EXPECT_FALSE(KV::WorldCardMark::IsShown(page->MapEffectContents.at(2).get()));
    // World 1 is the furthest one and world 2 unlocks units: the unlock panel lists them.
    const auto unlocks = KV::Singleton<KV::LevelUpVODictionary>::Dock().GetUnlockInWorldUnit(2);
    EXPECT_EQ(Shown("World/UnlockItems"), !unlocks.empty());
    // Two children belong to the panel itself; the others are one for each unlocked unit.
    EXPECT_EQ(Part("World/UnlockItems")->childCount(), 2 + static_cast<int>(unlocks.size()));

    // A second entry rebuilds the panel's items instead of adding to them.
    KV::WQUIPage::ClosePage(page);
    Open();
    Seconds(0.1f);
    EXPECT_EQ(Part("World/UnlockItems")->childCount(), 2 + static_cast<int>(unlocks.size()));
}

TEST_F(WorldMapTest, TheProgressBarIsDividedAtTheShownWorldsRewards) {
    StoredRun(2, 2);
    Open();
    auto& rewards = KV::Singleton<KV::StageReachRewardVODictionary>::Dock();
    const float width =
        dynamic_cast<engine::RectTransform*>(Part("World/Map_Container_UILobby/Name/Slider/Background"))->rect().width;
    // World ids start at 1 while SetWorldIdx counts from 0, hence the world - 1.
    for (int world : {1, 2}) {
        SCOPED_TRACE(world);
        page->SetWorldIdx(world - 1);
        const int parts = static_cast<int>(rewards.GetReachVOs(world).size());
        int shown = 0;
        for (std::size_t k = 0; k < page->worldSplitLines.size(); ++k) {
            engine::GameObject* line = page->worldSplitLines[k].get();
            ASSERT_NE(line, nullptr);
            // Lines left over from a world with more rewards stay in the list but hidden, so they
            // are passed over.
            if (!line->activeSelf()) continue;
            ++shown;
            const float x = dynamic_cast<engine::RectTransform*>(&line->transform())->anchoredPosition().x;
            // Line k marks the end of part k + 1, which puts it at (k + 1) / parts of the bar's
            // width.
            EXPECT_FLOAT_EQ(x, width * static_cast<float>(k + 1) / static_cast<float>(parts));
        }
        // The bar's right end needs no line, so n rewards take n - 1. The condition keeps a world
        // without rewards at 0 instead of -1.
        EXPECT_EQ(shown, parts > 1 ? parts - 1 : 0);
    }
    // Lines are made once and only hidden afterwards.
    const std::size_t made = page->worldSplitLines.size();
    page->SetWorldIdx(0);
    page->SetWorldIdx(1);
    EXPECT_EQ(page->worldSplitLines.size(), made);

    // Four rewards: lines at a quarter, a half and three quarters; one reward: none.
    engine::GameObject* lineTemplate = &page->worldMapSplitLineTF->gameObject();
    // With a width of 200 and four parts the lines fall at 200 * 1/4, 2/4 and 3/4. The call reuses
    // the page's own list, so lines beyond the third must be hidden as well.
    KV::ProgressSplitLines::Show(page->worldSplitLines, lineTemplate, 4, 200.f);
    std::vector<float> at;
    for (const auto& line : page->worldSplitLines)
        if (line->activeSelf()) at.push_back(dynamic_cast<engine::RectTransform*>(&line->transform())->anchoredPosition().x);
    EXPECT_EQ(at, (std::vector<float>{50.f, 100.f, 150.f}));
    KV::ProgressSplitLines::Show(page->worldSplitLines, lineTemplate, 1, 200.f);
    for (const auto& line : page->worldSplitLines) EXPECT_FALSE(line->activeSelf());
    EXPECT_FALSE(lineTemplate->activeSelf()) << "the template itself stays hidden";
}

TEST_F(WorldMapTest, StartNeedsTheRunsStaminaAndStartsAFreshRun) {
    struct Case {
        std::int32_t stamina;
        bool leaves;
    };
    // A run costs 5 stamina, so 4 is the highest amount that is refused and 5 the lowest that
    // passes, leaving 0.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.stamina);
        // A reference to the live save, so the checks after the click see what the page wrote. All
        // fields are set again in each pass because a start changes them.
        KV::SaveObject& save = Normal();
        save.MaxMap = 1;
        save.MapID = 1;
        save.NeedStrength = 1;
        // An older version stands in the save, so that its change to 1.2 shows a fresh run was
        // begun and its staying at 0.9 shows nothing was touched.
        save.AppVersion = "0.9";
        SetStamina(c.stamina);
        // The jump counter outlives a pass, so it is emptied before each one.
        testing_support::TestFlowJumps().jumps.clear();
        Open();
        ASSERT_TRUE(Shown(Start));
        EXPECT_FALSE(Shown(Restart));
        Click(Start);
        Seconds(1.f);
        EXPECT_EQ(LobbyShown(), !c.leaves);
        EXPECT_EQ(ShortcutShown(), !c.leaves) << "short stamina opens the stamina shortcut";
        EXPECT_EQ(BattleJumps(), c.leaves ? 1 : 0);
        // Without a deploy page the run pays its stamina as the deploy page would.
        EXPECT_EQ(Stamina(), c.leaves ? 0 : 4);
        EXPECT_EQ(save.NeedStrength, c.leaves ? 0 : 1);
        EXPECT_EQ(save.AppVersion, c.leaves ? "1.2" : "0.9");
        // Whichever pages the pass left open are closed, so that the next one starts from a newly
        // opened lobby.
        if (LobbyShown()) KV::WQUIPage::ClosePage(page);
        KV::WQUIPage::ClosePage<KV::UIShortcut>();
    }
}

TEST_F(WorldMapTest, RestartAsksThenEndsTheStoredRunAndStartsAgain) {
    StoredRun(1, 1);
    Normal().MapFinishNodeCount = 0;
    // Any value but 0 would do here: its return to 0 below is the sign that the old run was ended.
    Normal().CanRePlayState = 2;
    Open();
    EXPECT_FALSE(Shown(Start));
    ASSERT_TRUE(Shown(Restart));
    EXPECT_TRUE(Shown(Continue));
    Click(Restart);
    EXPECT_TRUE(LobbyShown()) << "nothing happens before the answer";
    ConfirmPopUp();
    Seconds(1.f);
    EXPECT_FALSE(LobbyShown());
    EXPECT_EQ(BattleJumps(), 1);
    // The restart pays the full cost of a run, and NeedStrength is 0 again below because the new
    // run is paid for.
    EXPECT_EQ(Stamina(), 20 - KV::Define::Setting::MissionPhysicalCost);
    EXPECT_EQ(Normal().CanRePlayState, 0) << "the stored run was ended";
    EXPECT_EQ(Normal().NeedStrength, 0) << "and a new one started";
    EXPECT_EQ(Normal().AppVersion, "1.2");
    EXPECT_EQ(Stored().AppVersion, "1.2");
    EXPECT_EQ(Stored().CanRePlayState, 0);
}

TEST_F(WorldMapTest, RestartWithoutStaminaKeepsTheStoredRun) {
    StoredRun(1, 1);
    // One short of the cost. The refusal must come before the old run is ended, so NeedStrength
    // still reads 0 at the end.
    SetStamina(4);
    Open();
    Click(Restart);
    ConfirmPopUp();
    Seconds(1.f);
    EXPECT_TRUE(LobbyShown());
    EXPECT_TRUE(ShortcutShown());
    EXPECT_EQ(Normal().NeedStrength, 0);
    EXPECT_EQ(BattleJumps(), 0);
}

TEST_F(WorldMapTest, ContinueResumesTheStoredRunWithoutStamina) {
    StoredRun(1, 1);
    Open();
    Click(Continue);
    Seconds(1.f);
    EXPECT_EQ(BattleJumps(), 1);
    // The run was paid for when it began, so continuing leaves the stamina as it was.
    EXPECT_EQ(Stamina(), 20);
    EXPECT_EQ(Normal().NeedStrength, 0);
    // Compares addresses: the save in use must be the normal one itself, not an equal copy or the
    // challenge save.
    EXPECT_EQ(&KV::Model::SaveObject(), &Normal());
}

TEST_F(WorldMapTest, ContinueAfterAnUpdateRestartsThroughTheDeployStep) {
    StoredRun(1, 1);
    Normal().AppVersion = "1.1";
    Normal().CanRePlayState = 1;
    // Less than the 5 a run costs, which lets the test see where the shortage takes effect.
    SetStamina(3);
    Open();
    Click(Continue);
    EXPECT_EQ(BattleJumps(), 0) << "the update is told first";
    ConfirmPopUp();
    Seconds(1.f);
    EXPECT_EQ(Normal().AppVersion, "1.2");
    EXPECT_EQ(Stored().AppVersion, "1.2");
    EXPECT_EQ(Normal().CanRePlayState, 0) << "the old run was ended";
    // No stamina check before the deploy step; without a deploy page the short
    // stamina keeps the new run from starting and the lobby comes back.
    EXPECT_EQ(Normal().NeedStrength, 1);
    EXPECT_EQ(BattleJumps(), 0);
    EXPECT_TRUE(LobbyShown());
    EXPECT_TRUE(Shown(Start));
}

TEST_F(WorldMapTest, StartingElsewhereAfterClearedGatesSettlesTheRunAndStaysInTheLobby) {
    StoredRun(1, 2);
    Normal().MapFinishNodeCount = 2;
    Open();
    // 275 is the centre of world 2's card and the drag vector is zero, so the strip stays on that
    // card.
    DragTo(275.f, {0.f, 0.f});
    EXPECT_EQ(page->normalWorldId, 2);
    ASSERT_TRUE(Shown(Start));
    Click(Start);
    Seconds(1.f);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(BattleJumps(), 0);
    EXPECT_EQ(Normal().MapID, 2);
    EXPECT_EQ(Stored().MapID, 2);
    EXPECT_EQ(Normal().MapFinishNodeCount, 0);
    // The run in world 2 is still unpaid, which is why Start shows and Restart does not.
    EXPECT_EQ(Normal().NeedStrength, 1);
    EXPECT_TRUE(Shown(Start));
    EXPECT_FALSE(Shown(Restart));
}

TEST_F(WorldMapTest, TheButtonsFollowTheCardAtTheCentre) {
    StoredRun(1, 1);
    Open();
    ASSERT_TRUE(Shown(Continue));
    // Onto the locked second world: nothing to start, no unlock panel.
    DragTo(275.f, {-50.f, 0.f});
    EXPECT_EQ(page->normalWorldId, 2);
    EXPECT_FALSE(Shown(Start));
    EXPECT_FALSE(Shown(Restart));
    EXPECT_FALSE(Shown(Continue));
    EXPECT_FALSE(Shown("World/UnlockItems"));
    EXPECT_FALSE(Shown("World/Map_Container_UILobby/Name/Slider"));
    // A fling back that ends near the start card moves one card.
    DragTo(350.f, {300.f, 20.f});
    // At 350 the nearest card is still world 2's, 75 away against 475 for world 1's. The card is
    // therefore unchanged since the drag began, and the 300 to the right moves it one back, where
    // the strip settles at 825.
    EXPECT_EQ(page->normalWorldId, 1);
    EXPECT_FLOAT_EQ(StripX(), 825.f);
    EXPECT_FALSE(Shown(Start));
    EXPECT_TRUE(Shown(Restart));
    EXPECT_TRUE(Shown(Continue));

    // With both worlds open and the run in world 1, world 2 offers a fresh start.
    Normal().MaxMap = 2;
    // The save was changed while the page was open; the drag makes the page work out its buttons
    // again.
    DragTo(275.f, {0.f, 0.f});
    EXPECT_TRUE(Shown(Start));
    EXPECT_FALSE(Shown(Restart));
    EXPECT_FALSE(Shown(Continue));
}

} // namespace
