/*
 * Taps through the unit and hero unlock popups and compares what they show at each step. Both keep
 * a queue of unit IDs, leave deliver units out of it and show one unit at a time, first grey, then
 * in colour. The tests fill the queue in three ways: directly, through the lobby's opening by
 * name, or as page data. Most checks read one line of text built from the popup's state, picture,
 * title and animation. Game time is advanced by hand, so delayed starts and closes are checked
 * just before and just after they fall due.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/render/Animator.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/LevelSystem.h"
#include "support/battle/FixtureTables.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/rewards/unlock/HeroUnlockAnnouncement.h"
#include "ui/rewards/unlock/UIShowUnLockHero.h"
#include "ui/rewards/unlock/UIShowUnLockUnit.h"
#include "ui/rewards/unlock/UnlockPagesRegistration.h"

using namespace KV;

namespace {

using State = UnlockPopup::unlockState;

// The unlock popups over the packaged unit table: 1 a tower (icon 1), 1010 a troop,
// 110 a hero warrior; 9901 and 9902 are deliver units put into the table here.
class UnlockPopupTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        Singleton<UnitVODictionary>::Dock();
        Frames(2);
        // Added once the dictionary is docked and two frames have run, so these two rows stand
        // beside the packaged ones.
        doubles::FixtureTables::Unit(9901, UnitVO::FunctionDeliver);
        doubles::FixtureTables::Unit(9902, UnitVO::FunctionDeliver);
        RegisterUnlockPages();
    }
    // Fires the click event directly, without a pointer or raycast. A missing path ends only this
    // helper, not the calling test, because the assertion returns from the function it stands in.
    static void Tap(WQUIPage& page, const char* path) {
        engine::Transform* t = page.transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        UIBaseTrigger::Get(&t->gameObject())->onClick.Invoke(&t->gameObject());
    }
    // What the popup shows: its state, the picture, whether it is grey, the title (or
    // "-" while hidden) and the animator's last state.
    static std::string Seen(const UnlockPopup& page) {
        // Tested first, because a closed popup may still hold the picture and title of its last
        // unit.
        if (!page.isActivated) return "closed";
        const engine::Image* face = page.unitFace.get();
        std::string seen = std::to_string(static_cast<int>(page.curUnLockState)) + " ";
        seen += face && face->sprite() ? face->sprite()->name() : std::string("none");
        // Grey is read from the material: a picture with a material set counts as grey, one
        // without counts as plain.
        seen += face && face->material() ? " grey " : " plain ";
        seen += page.Title->gameObject().activeSelf() ? page.Title->text() : std::string("-");
        const auto& played = page.levelUpAnimator->playedStates();
        // Only the latest animator state is reported, so a state left over from an earlier step
        // would show up as a mismatch.
        seen += " " + (played.empty() ? std::string("none") : played.back());
        return seen;
    }
};

TEST_F(UnlockPopupTest, TheUnitPopupTapsThroughEveryUnitLeavingDeliverUnitsOutAndClosesAfterTheLast) {
    UIShowUnLockUnit* page = WQUIPage::ShowPage<UIShowUnLockUnit>();
    ASSERT_NE(page, nullptr);
    int closes = 0;
    page->OnClose([&closes](WQUIPage&) { ++closes; });
    page->InitUnLockUnits({1010, 9901, 1, 110});
    // A unit takes two taps: one from state 1 to 2, one on to the next unit. After the last unit
    // the second tap leads to state 3 instead, so three units give 2 + 2 + 2 + 1 = 7 lines. Unit
    // 9901 has no line.
    const std::vector<std::string> steps{
        "1 troop_1010_show grey New unit unlocked! in",
        "2 troop_1010_show plain - unlock",
        "1 tower_1_show grey New unit unlocked! in",
        "2 tower_1_show plain - unlock",
        "1 troop_110_show grey Hero unlocked! in",
        "2 troop_110_show plain - unlock",
        "3 troop_110_show plain - out",
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Seen(*page), steps[i]);
        // The tap after the seventh line already falls into the way out, and so is one of those
        // that must change nothing.
        Tap(*page, "bg");
    }
    // The close comes 0.5 s after the last tap; taps meanwhile change nothing.
    Seconds(0.4f);
    EXPECT_EQ(Seen(*page), "3 troop_110_show plain - out");
    Tap(*page, "bg");
    // 0.4 s plus 0.2 s passes the 0.5 s mark counted from the tap that started the way out. Had
    // the later taps restarted the wait, the popup would still be open here.
    Seconds(0.2f);
    EXPECT_EQ(Seen(*page), "closed");
    Seconds(1.f);
    // The extra second gives a close scheduled twice the time to show itself as a second call.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(page->unLockUnits.empty());
}

TEST_F(UnlockPopupTest, AListOfDeliverUnitsAloneClosesEitherPopupAtOnce) {
    UIShowUnLockUnit* unit = WQUIPage::ShowPage<UIShowUnLockUnit>();
    ASSERT_NE(unit, nullptr);
    // No frame runs between this call and the check, so the close has to happen inside the call
    // itself.
    unit->InitUnLockUnits({9901, 9902});
    EXPECT_FALSE(unit->isActivated);
    UIShowUnLockHero* hero = WQUIPage::ShowPage<UIShowUnLockHero>();
    ASSERT_NE(hero, nullptr);
    hero->InitUnLockUnits({9901});
    EXPECT_FALSE(hero->isActivated);
    // An empty list on the already closed popup must not bring it back.
    hero->InitUnLockUnits({});
    EXPECT_FALSE(hero->isActivated);
}

TEST_F(UnlockPopupTest, OpenedByTheLobbyItPresentsTheWorldsUnlockedUnitsAndTheOpenerSeesItsClose) {
    Singleton<LevelUpVODictionary>::Dock();
    Frames(2);
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    levels.GetCurWorldUnlockUnits(2);
    const std::vector<std::int32_t> world2 = levels.CurWorldUnlockUnits();
    // The exact list is pinned because the counts below rest on it: eleven units, of which 4001 is
    // a deliver unit.
    ASSERT_EQ(world2, (std::vector<std::int32_t>{2000, 1, 1010, 1030, 1100, 110, 3010, 3020, 3030, 3040, 4001}));
    // As the lobby opens it: by name, the start callback takes the close and empties
    // the level system's list.
    int closes = 0;
    auto open = [&closes, &levels] {
        return LobbyPages::Show("UIShowUnLockUnit", [&closes, &levels](WQUIPage& popup) {
            popup.OnClose([&closes](WQUIPage&) { ++closes; });
            levels.ClearCurWorldUnlockUnits();
        });
    };
    ASSERT_TRUE(open());
    auto* page = WQUIPage::GetPage<UIShowUnLockUnit>();
    // The callback has emptied the level system's list, yet the popup still has its units, so it
    // must have taken them before the callback ran.
    EXPECT_TRUE(levels.CurWorldUnlockUnits().empty());
    EXPECT_EQ(page->curUnLockState, State::toUnLock);
    // The deliver unit 4001 is not presented; the first unit shows at once, the others wait.
    EXPECT_EQ(page->unLockUnits.size(), world2.size() - 2);
    // Ten presented units need 20 taps; the loop makes 22, so the last two land on a popup that is
    // already closing.
    for (std::size_t tap = 0; tap < 2 * world2.size(); ++tap) Tap(*page, "bg");
    Seconds(0.6f);
    EXPECT_FALSE(page->isActivated);
    EXPECT_EQ(closes, 1);

    // Reopened on a list of deliver units only: it closes on the next tick, after the
    // opener took its close.
    ASSERT_TRUE(WQUIPage::ShowPage<UIShowUnLockUnit>(PageData(std::vector<std::int32_t>{9901, 9902})));
    page->OnClose([&closes](WQUIPage&) { ++closes; });
    EXPECT_TRUE(page->isActivated);
    Frames(2);
    EXPECT_FALSE(page->isActivated);
    // Two and not three: the handler from the first opening did not fire again for this one.
    EXPECT_EQ(closes, 2);
}

TEST_F(UnlockPopupTest, TheHeroPopupShowsTheHeroOnTheNextTickAndEnterGrowsInASecondAfterTheUnlock) {
    // The hero screens announce through the service.
    HeroUnlockAnnouncement().ShowUnlockHero({110});
    auto* page = WQUIPage::GetPage<UIShowUnLockHero>();
    ASSERT_NE(page, nullptr);
    // Nothing is shown yet in the call that opens the popup; the first unit waits for a tick.
    EXPECT_EQ(page->curUnLockState, State::NoneStart);
    EXPECT_FALSE(page->EnterGo->activeSelf());
    EXPECT_FALSE(page->ReturnGO->activeSelf());
    Frames(2);
    EXPECT_EQ(Seen(*page), "1 troop_110_show grey Hero unlocked! in");
    Tap(*page, "bg");
    // Unlike the unit popup, the hero popup goes from state 1 straight to 3 on the unlocking tap
    // and then waits for "Enter".
    EXPECT_EQ(Seen(*page), "3 troop_110_show plain - unlock");
    Seconds(0.9f);
    EXPECT_FALSE(page->EnterGo->activeSelf());
    Seconds(0.2f);
    ASSERT_TRUE(page->EnterGo->activeSelf());
    // 1.1 s after the tap the button is there but still growing; 0.5 s later it has its full size.
    EXPECT_LT(page->EnterGo->transform().localScale().x, 1.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(page->EnterGo->transform().localScale().x, 1.f);
    // Taps on the background now change nothing; "Enter" plays the way out and closes.
    Tap(*page, "bg");
    EXPECT_EQ(Seen(*page), "3 troop_110_show plain - unlock");
    Tap(*page, "Enter");
    EXPECT_EQ(page->levelUpAnimator->playedStates().back(), "out");
    Seconds(0.4f);
    EXPECT_TRUE(page->isActivated);
    // The close again falls between 0.4 s and 0.6 s after the way out starts.
    Seconds(0.2f);
    EXPECT_FALSE(page->isActivated);
    EXPECT_FALSE(page->ReturnGO->activeSelf());
}

TEST_F(UnlockPopupTest, ClosingAndReopeningStartsFromAnEmptyQueueAndNothingPendingFollows) {
    UIShowUnLockHero* hero = WQUIPage::ShowPage<UIShowUnLockHero>();
    ASSERT_NE(hero, nullptr);
    hero->InitUnLockUnits({110, 1010});
    // Closed before a tick has run, so the first unit is still pending at this point.
    WQUIPage::ClosePage(hero);
    EXPECT_TRUE(hero->unLockUnits.empty());
    Frames(2);
    EXPECT_EQ(hero->curUnLockState, State::NoneStart) << "the pending first unit was dropped";
    // Showing the page again returns the same object, so anything not reset on closing would carry
    // over into the next opening.
    ASSERT_EQ(WQUIPage::ShowPage<UIShowUnLockHero>(), hero);
    EXPECT_EQ(hero->curUnLockState, State::NoneStart);
    EXPECT_TRUE(hero->unLockUnits.empty());
    EXPECT_TRUE(hero->Title->gameObject().activeSelf());

    UIShowUnLockUnit* unit = WQUIPage::ShowPage<UIShowUnLockUnit>();
    unit->InitUnLockUnits({1010, 1});
    // This tap leaves unit 1010 unlocked and unit 1 still queued, so the close has both a state
    // and a queue to clear.
    Tap(*unit, "bg");
    WQUIPage::ClosePage(unit);
    ASSERT_EQ(WQUIPage::ShowPage<UIShowUnLockUnit>(), unit);
    EXPECT_EQ(unit->curUnLockState, State::NoneStart);
    EXPECT_TRUE(unit->unLockUnits.empty());
}

TEST_F(UnlockPopupTest, TheUnitPictureNameFollowsTheFunctionType) {
    struct Case {
        std::int32_t functionType;
        const char* name;
    };
    // The function type picks the prefix and the icon number, not the unit's ID, follows it. Types
    // 200 and 300 have no prefix and lose the number as well, leaving just "_show".
    for (const Case c : {Case{1, "tower_5_show"}, Case{2, "tower_5_show"}, Case{10, "tower_5_show"},
                         Case{100, "troop_5_show"}, Case{400, "troop_5_show"}, Case{1000, "deliver_5_show"},
                         Case{200, "_show"}, Case{300, "_show"}}) {
        UnitVO vo;
        vo.FunctionType = c.functionType;
        vo.Icon = 5;
        EXPECT_EQ(UnlockPopup::GetUnitName(vo), c.name) << c.functionType;
    }
}

} // namespace
