/*
 * Drives the popup that lists received items, feeding it item lists and reading back what its
 * entries show. Show opens the page, hands it the items and flattens each entry to one line of
 * picture, count and name, so the merging cases compare plain strings. The other cases call the
 * page's sprite naming directly, click its two closers, or switch the language area under an open
 * page. The fixture docks the tables and registers the reward pages before a case opens the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/RewardPagesRegistration.h"
#include "ui/rewards/received/UIDailyGiftGet.h"

using namespace KV;

namespace {

using Item = UIDailyGiftGet::HarvestItem;

// The popup over the packaged tables: drop details 24 (3 equipment fragments of the
// middle grade), 27 and 28 (2 cards of units 1010 and 1030), 30 and 33 (equipment 1
// in qualities 1 and 3).
class ReceivedItemsTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        // Show needs both the tables and the registered pages, so they are brought up here, with
        // two frames in between, before a case runs.
        Singleton<DropVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Singleton<UnitVODictionary>::Dock();
        Frames(2);
        RegisterRewardPages();
    }
    // The entries shown: their picture, count and name, "hidden" for a hidden one.
    std::vector<std::string> Show(const std::vector<Item>& items) {
        // The merging cases call Show again without closing the popup and compare the whole list,
        // so ShowGetItems has to replace the former entries, not append to them.
        UIDailyGiftGet* page = WQUIPage::ShowPage<UIDailyGiftGet>();
        EXPECT_NE(page, nullptr);
        page->ShowGetItems(items);
        std::vector<std::string> shown;
        for (const auto& entry : *page->infoUIGos) {
            if (!entry->activeSelf()) {
                shown.push_back("hidden");
                continue;
            }
            auto* face = entry->transform().Find("BG/Face")->gameObject().GetComponent<engine::Image>();
            auto* count = entry->transform().Find("BG/count/Text")->gameObject().GetComponent<engine::Text>();
            engine::Transform* name = entry->transform().Find("Name");
            // A missing sprite reads as "-", which fails the comparison with a readable line.
            std::string line = (face->sprite() ? face->sprite()->name() : std::string("-")) + " " + count->text();
            // The name joins the line just when its object is active: coins read "icon_Coin X40
            // Coin", while fragments end after the count.
            if (name->gameObject().activeSelf()) line += " " + name->gameObject().GetComponent<engine::Text>()->text();
            shown.push_back(line);
        }
        return shown;
    }
    // The expected name goes through the unit's text id and the language table, so the case holds
    // whatever text the tables carry.
    static std::string Name(std::int32_t unitId) {
        return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(
            Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).Name);
    }
};

TEST_F(ReceivedItemsTest, LikeDropDetailsMergeIntoOneEntryInTheOrderTheyCame) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::vector<std::string> shown;
    };
    // An item is a kind, an id and a count. Kind 3 multiplies the count by the drop detail's own
    // amount: detail 24 gives 3 fragments, so counts 1 and 2 make 3 * 3 = 9, shown at the first
    // one's place, ahead of the coins. In the fourth case the leading 0 opens no entry, then 3 * 2
    // - 3 * 1 leaves 3.
    const std::vector<Case> cases{
        {"fragments of one grade add up", {{3, 24, 1}, {1, 2, 40}, {3, 24, 2}}, {"icon_EquipFrag1 X9", "icon_Coin X40 Coin"}},
        {"cards of two units stay apart, of one unit add up",
         {{3, 27, 1}, {3, 28, 1}, {3, 27, 2}},
         {"fragments-1010 X6", "fragments-1030 X2"}},
        {"one equipment in two qualities stays apart", {{3, 30, 1}, {3, 33, 1}, {3, 30, 1}}, {"equip_11 X2", "equip_13 X1"}},
        {"nothing first is skipped; a merged item counts whatever its sign",
         {{3, 24, 0}, {3, 24, 2}, {3, 24, -1}},
         {"icon_EquipFrag1 X3"}},
        {"a unit card shows the unit's card", {{2, 1010, 3}}, {"troop_1010_show X3 " + Name(1010)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Show(c.items), c.shown);
    }
}

TEST_F(ReceivedItemsTest, TheCardPictureFollowsTheUnitsFunction) {
    struct Case {
        std::int32_t functionType;
        const char* name;
    };
    // Several function types share one prefix. 200 has none, and then the icon number 7 is left
    // out too, which gives a bare "_show".
    for (const Case c : {Case{1, "tower_7_show"}, Case{2, "tower_7_show"}, Case{10, "tower_7_show"},
                         Case{100, "troop_7_show"}, Case{400, "troop_7_show"}, Case{300, "helper_7_show"},
                         Case{1000, "deliver_7_show"}, Case{200, "_show"}}) {
        UnitVO vo;
        vo.FunctionType = c.functionType;
        vo.Icon = 7;
        EXPECT_EQ(UIDailyGiftGet::GetUnitUiSpriteIconName(vo), c.name) << c.functionType;
    }
}

TEST_F(ReceivedItemsTest, TheBackgroundOrTheButtonClosesThePopupAndItsEntriesGo) {
    for (const char* closer : {"BG", "Panel/Button"}) {
        SCOPED_TRACE(closer);
        EXPECT_EQ(Show({{1, 3, 5}}).size(), 1u);
        UIDailyGiftGet* page = WQUIPage::GetPage<UIDailyGiftGet>();
        engine::Transform* t = page->transform()->Find(closer);
        ASSERT_NE(t, nullptr);
        UIBaseTrigger::Get(&t->gameObject())->onClick.Invoke(&t->gameObject());
        EXPECT_FALSE(page->isActivated);
        // The list itself is gone after closing, not just emptied, and the second pass has to
        // build it anew with one entry.
        EXPECT_FALSE(page->infoUIGos);
    }
}

TEST_F(ReceivedItemsTest, TheTitleFollowsTheLanguageAreaAndTheJapaneseAreaLeavesItAsItIs) {
    UIDailyGiftGet* page = WQUIPage::ShowPage<UIDailyGiftGet>();
    ASSERT_NE(page, nullptr);
    engine::GameObject& ch = page->transform()->Find("Panel/Title/CH")->gameObject();
    engine::GameObject& en = page->transform()->Find("Panel/Title/EN")->gameObject();
    struct Case {
        LanguageArea area;
        bool ch, en;
    };
    // The order matters: Japanese comes once after Chinese and once after English, and each time
    // must keep the title the area before it chose.
    for (const Case c : {Case{LanguageArea::SimpleChinese, true, false}, Case{LanguageArea::Japanese, true, false},
                         Case{LanguageArea::English, false, true}, Case{LanguageArea::Japanese, false, true},
                         Case{LanguageArea::TraditionalChinese, true, false}}) {
        // The event carries no area, so the static one is set before it is raised.
        LanguageVODictionary::Area = c.area;
        UILanguageChange::ChangeLanguageEvent().Invoke();
        EXPECT_EQ(ch.activeSelf(), c.ch) << static_cast<int>(c.area);
        EXPECT_EQ(en.activeSelf(), c.en) << static_cast<int>(c.area);
    }
}

} // namespace
