/*
 * Opens the level-up popup as a real page over the docked tables and checks what it shows and what
 * an upgrade costs. A test first writes the level, cards and coin with Set, then calls Open, then
 * reads widgets or taps a button. After a tap, the level entry and the coin record are read back
 * from the systems that hold them, so the checks cover the stored effect as well as the picture.
 * The page is a single shared one, so tests that open it again close it or tap its close button
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/LevelSystem.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/levelup/LevelUpPagesRegistration.h"
#include "ui/units/levelup/UILevelUp.h"

using namespace KV;
using namespace testing_support::probe;

namespace {

// The level-up popup over the packaged content with the English texts: troop 1010 and
// camp 2000 rise along their level groups (levels 1 to 5 cost 1/0, 2/100, 5/300,
// 10/600 and 20/1000 cards/coin); world 1 allows level 3, world 2 level 5.
class UILevelUpTest : public testing_support::LobbyScreenTest {
protected:
    // Widgets and pages are registered and the tables docked before LevelSystem is activated. The
    // furthest world starts at 1; a test that needs another sets MaxMap itself before it opens the
    // popup.
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        RegisterUnitLevelUpPages();
        Singleton<UnitVODictionary>::Dock();
        Singleton<LevelUpVODictionary>::Dock();
        Singleton<LevelVODictionary>::Dock();
        Singleton<WorldVODictionary>::Dock();
        Singleton<HeroSkillVODictionary>::Dock();
        Frames(2);
        Singleton<LevelSystem>::Dock().Active();
        Model::NormalSave().MaxMap = 1;
    }
    // Some tests return with the popup still open, so it is closed here, before the lobby fixture
    // under it is taken down.
    void TearDown() override {
        WQUIPage::ClosePage<UILevelUp>();
        LobbyScreenTest::TearDown();
    }
    // Returns the live entry, not a copy: Set writes through it, and the tests read it again after
    // a tap. The lookup is dereferenced unchecked, so the unit must have a UnitLevel entry.
    static LevelStruct& Entry(std::int32_t unit) {
        return *Singleton<LevelSystem>::Dock().GetLevelUpByID(unit, LevelStruct::UnitLevel);
    }
    // Writes the state directly, without paying or upgrading. Call it before Open so that the
    // popup is filled from these values.
    void Set(std::int32_t unit, std::int32_t level, std::int32_t cards, std::int32_t coin) {
        Entry(unit).Level = level;
        Entry(unit).Card = cards;
        RecordCentre::SetRecord(RecordType::Coin, coin, 0);
    }
    UILevelUp& Open(std::int32_t unit, std::function<void()> onClose = {}) {
        page = WQUIPage::ShowPage<UILevelUp>();
        // An ASSERT needs a function that returns void, and this one returns a reference, so the
        // null check can only be an EXPECT.
        EXPECT_NE(page, nullptr);
        page->Init(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unit), std::move(onClose));
        Seconds(1.5f);
        return *page;
    }
    // A null object ends only this helper, not the calling test. The second of frames after the
    // click lets its effects run before the caller reads anything.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Away(1);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
        Seconds(1.f);
    }
    static std::int32_t Coin() { return RecordCentre::CheckRecord(RecordType::Coin, 0); }

    UILevelUp* page = nullptr;
};

// A lock has a reason text only when the level itself is the obstacle: the world's limit or a
// missing step. Short cards or coin close the button while "Shenji" stays in view. For example,
// level 2 costs 2 cards and 100 coin, so 1 card locks it silently and 99 coin also turns the cost
// red.
TEST_F(UILevelUpTest, TheUpgradeButtonShowsTheCostOrTheReasonItIsLocked) {
    struct Case {
        const char* what;
        std::int32_t unit, maxMap, level, cards, coin;
        bool open;           // the button takes a tap
        std::string reason;  // "Text1", empty while "Shenji" shows
        std::string cost;
        bool costRed;
    };
    const std::vector<Case> cases = {
        {"cards and coin there", 1010, 1, 2, 2, 100, true, "", "100", false},
        {"short of cards", 1010, 1, 2, 1, 100, false, "", "100", false},
        {"short of coin", 1010, 1, 2, 2, 99, false, "", "100", true},
        {"a camp needs no cards", 2000, 1, 2, 0, 100, true, "", "100", false},
        {"the world's last level rises once more", 1010, 1, 3, 5, 300, true, "", "300", false},
        {"beyond the world's levels", 1010, 1, 4, 10, 600, false, "Reach world 2", "600", false},
        {"the next world allows it", 1010, 2, 4, 10, 600, true, "", "600", false},
        {"no step for the level", 1010, 2, 6, 10, 600, false, "Max level reached", "0", false},
    };
    for (const Case& c : cases) {
        // World 1 allows level 3, and the limit is tested on the current level: a unit at 3 may
        // still rise to 4, and only at 4 is it told to reach world 2.
        Model::NormalSave().MaxMap = c.maxMap;
        Set(c.unit, c.level, c.cards, c.coin);
        UILevelUp& levelUp = Open(c.unit);
        engine::GameObject* button = levelUp.upGrade.get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(UIBaseTrigger::Get(button)->enabled(), c.open) << c.what;
        const auto& material = button->GetComponent<engine::Image>()->material();
        // The grey material must be there exactly when the button is closed. An image with no
        // material counts as not grey.
        EXPECT_EQ(material && material->name() == "UIGray", !c.open) << c.what;
        EXPECT_EQ(Shown(At(button, "Shenji")), c.reason.empty()) << c.what;
        EXPECT_EQ(Shown(At(button, "Text1")), !c.reason.empty()) << c.what;
        if (!c.reason.empty()) {
            EXPECT_EQ(TextOf(At(button, "Text1")), c.reason) << c.what;
        }
        EXPECT_FALSE(Shown(At(button, "Text"))) << c.what;
        EXPECT_EQ(TextOf(At(button, "Icon/Text")), c.cost) << c.what;
        const engine::Vector4 colour = At(button, "Icon/Text")->GetComponent<engine::Text>()->color();
        // Red is recognised by a green channel below one half, so the check does not depend on the
        // exact shade.
        EXPECT_EQ(colour.g < 0.5f, c.costRed) << c.what;
        // Closing here makes the next case go through ShowPage and Init again with its own state.
        WQUIPage::ClosePage<UILevelUp>();
    }
}

TEST_F(UILevelUpTest, AnUpgradePaysCoinAndCardsAndAShortOneChangesNothing) {
    // Level 2 costs 2 cards and 100 coin, so 3 cards and 150 coin pay for one step and leave 1 and
    // 50.
    Set(1010, 2, 3, 150);
    UILevelUp& levelUp = Open(1010);
    Tap(levelUp.upGrade.get());
    EXPECT_EQ(Entry(1010).Level, 3);
    EXPECT_EQ(Entry(1010).Card, 1);
    EXPECT_EQ(Coin(), 50);
    EXPECT_EQ(TextOf(At(levelUp.fitContentPanel.get(), "Main/Face/Level/LevelText")), "3");
    // Level 3 costs 5 cards: the button closes and a tap does nothing.
    EXPECT_FALSE(UIBaseTrigger::Get(levelUp.upGrade.get())->enabled());
    Tap(levelUp.upGrade.get());
    EXPECT_EQ(Entry(1010).Level, 3);
    EXPECT_EQ(Entry(1010).Card, 1);
    EXPECT_EQ(Coin(), 50);
    WQUIPage::ClosePage<UILevelUp>();

    // A camp's button ignores cards, but its cards never go below zero.
    Set(2000, 2, 0, 500);
    UILevelUp& camp = Open(2000);
    // If the button were closed, the unchanged values below would prove nothing about the upgrade
    // itself.
    ASSERT_TRUE(UIBaseTrigger::Get(camp.upGrade.get())->enabled());
    Tap(camp.upGrade.get());
    // The step from level 2 asks for 2 cards and none are held, so the whole upgrade is refused:
    // neither the level nor the 500 coin moves.
    EXPECT_EQ(Entry(2000).Level, 2);
    EXPECT_EQ(Entry(2000).Card, 0);
    EXPECT_EQ(Coin(), 500);
}

TEST_F(UILevelUpTest, TheCardBarOnFirstShowKeepsTheFractionAndMarksAFullBar) {
    // Level 5 costs 20 cards, so 45 held is a ratio of 2.25. The label keeps the full count, the
    // fill takes only the 0.25 past the whole part, and since the ratio is above 1 the "up" image
    // replaces the plain fill.
    Set(1010, 5, 45, 0);
    UILevelUp& levelUp = Open(1010);
    EXPECT_EQ(levelUp.upCardNum->text(), "45/20");
    EXPECT_FLOAT_EQ(levelUp.upCardImageMan->fillAmount(), 0.25f);
    EXPECT_FALSE(levelUp.upCardImageMan->gameObject().activeSelf()) << "the ratio is above 1";
    EXPECT_TRUE(levelUp.upCardImageUp->activeSelf());
    EXPECT_TRUE(levelUp.upCardFace->activeSelf());
}

// The sprite name joins a prefix chosen by FunctionType with the icon number, and a type that has
// no prefix gives an empty name instead of a bare number.
TEST_F(UILevelUpTest, PicturesByKindAndAttributeRowsWithTheNextLevel) {
    struct Case {
        std::int32_t functionType;
        std::string sprite;
    };
    for (const Case& c : {Case{1, "tower_7"}, Case{10, "tower_7"}, Case{100, "troop_7"}, Case{400, "troop_7"},
                          Case{1000, "deliver_7"}, Case{300, ""}, Case{200, ""}}) {
        UnitVO vo;
        vo.FunctionType = c.functionType;
        vo.Icon = 7;
        EXPECT_EQ(UILevelUp::GetUnitName(vo), c.sprite) << c.functionType;
    }
    // 1010 at level 2: HP 15 above its base, 22 more at the next level.
    Set(1010, 2, 0, 0);
    // The record is changed inside the table, before Open looks the unit up there. The values 1
    // and 5 select the HP and MoveSpeed rows.
    UnitVO& record = Singleton<UnitVODictionary>::Dock().m_MapUnitVO[1010];
    record.AttributeShow = {1, 5};
    UILevelUp& levelUp = Open(1010);
    engine::GameObject* rows = levelUp.property.get();
    std::vector<std::string> shown;
    // The list also holds rows that are hidden for this unit, so only the visible ones are
    // collected, in their order.
    for (const auto& row : levelUp.attributeTrans)
        if (Shown(row.get())) shown.push_back(row->name());
    EXPECT_EQ(shown, (std::vector<std::string>{"HP", "MoveSpeed"}));
    EXPECT_EQ(TextOf(At(rows, "Content/HP/Content/Detail/Value")), std::to_string(record.HP + 15));
    // ToValue is the total at the next level, not the gain: 15 + 22 = 37 above the base.
    EXPECT_EQ(TextOf(At(rows, "Content/HP/Content/Detail/ToValue")), std::to_string(record.HP + 37));
    EXPECT_TRUE(Shown(At(rows, "Content/HP/Content/Detail/Arow")));
}

TEST_F(UILevelUpTest, CloseRunsItsActionOnceAndClosesWithoutOne) {
    int closed = 0;
    UILevelUp& levelUp = Open(1010, [&closed] { ++closed; });
    Tap(levelUp.Close.get());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UILevelUp>());
    // The page object outlives its closing, so the reference can still be read. The callback is
    // emptied, which keeps a later opening without one from running the old action; the second
    // close below leaves the count at 1.
    EXPECT_FALSE(levelUp.closeCallback);
    UILevelUp& again = Open(1010);
    Tap(again.Close.get());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UILevelUp>());
}

} // namespace
