/*
 * Checks the views beside the package cards: the preview of the current line-up, and the hero
 * panel that compares the hero with and without an offered component. The two page tests open a
 * battle, show an offer and read the object tree through Slots and ShownRows; both compare the
 * number of live units to see that those built for the offer are released on confirm. The last
 * test calls CompareHeroAttributes with plain values and needs no battle or page.
 */
#include <string>
#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "core/define/Define.h"
#include "engine/ui/Image.h"
#include "engine/resources/Sprite.h"
#include "uikit/root/WQUIRoot.h"
#include "ui/rewards/package/PackageViewTest.h"
#include "ui/rewards/reward/RewardPackageView.h"

using namespace KV;

namespace package_view_test {
namespace {

// The sprite names of the shown slots of a preview entry, in order.
std::vector<std::string> Slots(engine::GameObject* entry) {
    // Hidden slots are skipped, but a shown slot without a sprite adds an empty string, so the
    // length still equals the number of shown slots. An entry without the slot row gives an empty
    // list.
    std::vector<std::string> names;
    engine::Transform* row = entry->transform().Find("unitFace/slotView");
    for (int i = 0; row && i < row->childCount(); ++i) {
        engine::GameObject& slot = row->GetChild(i)->gameObject();
        if (!slot.activeSelf()) continue;
        auto* image = slot.GetComponent<engine::Image>();
        names.push_back(image && image->sprite() ? image->sprite()->name() : "");
    }
    return names;
}

// The rows of the hero attribute panel that are shown.
std::vector<std::string> ShownRows(UIReward& page) {
    // Uses the object names of the direct children, in sibling order; these names are the
    // attribute keys, such as HP and MoveSpeed.
    std::vector<std::string> rows;
    for (int i = 0; i < page.heroAttrTF->childCount(); ++i)
        if (engine::GameObject& row = page.heroAttrTF->GetChild(i)->gameObject(); row.activeSelf())
            rows.push_back(row.name());
    return rows;
}

// With two presets, a unit of three slots shows both and one free slot, while a unit of one slot
// still shows both. The row is thus as long as the larger of the two numbers: 3 and 2.
TEST_F(PackageViewTest, ThePreviewListsTheLineUpWithItsSlotsAndPlacementsAndGoesWithTheOffer) {
    struct Case {
        std::int32_t slots;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{3, {"comp_blue", "comp_purple", "comp_null"}}, Case{1, {"comp_blue", "comp_purple"}}}) {
        SCOPED_TRACE(c.slots);
        // Set before Open so that the battle starts with this limit. The record keeps the name
        // given in SetUp, which is checked below.
        doubles::FixtureTables::Unit(1010, UnitVO::FunctionWarrior, 100).ComponentMax = c.slots;
        FreshRun();
        UIReward& page = Open();
        const int units = LiveUnits();
        // Two preset components of quality 1 and 2 on the swordsman.
        Manager().PushComponentToUnitPreSet(1010, 1);
        // Both presets are pushed before Show, because the preview entries are built together with
        // the offer.
        Manager().PushComponentToUnitPreSet(1010, 3);
        Show(page, Offer(RewardType::UnitPackage, IdList{1200}, {}, {}, {}));
        // The entries exist as soon as the offer is shown, before the panel has been opened; the
        // button further down only reveals them.
        ASSERT_EQ(page.tempUnitUiItems.size(), 3u);
        const std::vector<std::string> names{"Swordsman", "Archer", "Hawk"};
        const std::vector<std::int32_t> ids{1010, 1030, 1100};
        for (std::size_t i = 0; i < names.size(); ++i) {
            engine::GameObject* entry = page.tempUnitUiItems[i].get();
            EXPECT_EQ(TextAt(entry, "unitType"), names[i]);
            EXPECT_EQ(TextAt(entry, "unitFace/count/Text"), std::to_string(Manager().QueryUnitSetPermission(ids[i])));
        }
        EXPECT_EQ(TextAt(page.tempUnitUiItems[0].get(), "intro"), "Holds the line");
        EXPECT_EQ(Slots(page.tempUnitUiItems[0].get()), c.shown);
        // The archer's four slots are free.
        EXPECT_EQ(Slots(page.tempUnitUiItems[1].get()), std::vector<std::string>(4, "comp_null"));

        // The package view's line-up button opens the preview; its background closes it.
        engine::Transform* lineUp = page.PackagePanel->transform().Find("TempUnitBtn");
        ASSERT_NE(lineUp, nullptr);
        EXPECT_TRUE(lineUp->gameObject().activeSelf());
        Click(&lineUp->gameObject());
        clock.Advance(0.2f);
        EXPECT_TRUE(page.TempShowUnitPanel->activeSelf());
        Click(&page.TempShowUnitPanel->transform().Find("BG")->gameObject());
        clock.Advance(0.2f);
        EXPECT_FALSE(page.TempShowUnitPanel->activeSelf());

        Click(Cards(page)[0]);
        Confirm(page);
        EXPECT_TRUE(page.tempUnitUiItems.empty());
        // The clock has not moved since the confirm, so the page is still open and this pointer
        // can still be read.
        EXPECT_FALSE(lineUp->gameObject().activeSelf());
        EXPECT_EQ(LiveUnits(), units);
        Battle().End();
    }
}

// Clicking a card tries its component on the page's own hero, so the attributes of that hero are
// the evidence that one component replaces another instead of adding to it.
TEST_F(PackageViewTest, TheHeroViewComparesTheHeroWithOneOfferedComponentAtATime) {
    // Must precede Open, which starts the battle with this hero. TearDown sets it back to -1 for
    // the tests that follow.
    Define::Setting::DefaultDeployHero = 110;
    doubles::FixtureTables::Unit(110, UnitVO::FunctionWarrior, 400).Appearance = "Unit_110";
    UIReward& page = Open();
    const int units = LiveUnits();
    // Two packaged components meant for the hero; Iron Plate adds 50 hit points.
    auto offer = Offer(RewardType::HeroCompPackage, {}, IdList{1, 2}, IdList{110, 110}, {});
    Show(page, offer);
    ASSERT_TRUE(page.heroComp->activeSelf());
    EXPECT_FALSE(page.NonHeroRewardPanelTF->gameObject().activeSelf());
    // Fatal because the hero is dereferenced from here on.
    ASSERT_NE(page.hero, nullptr);
    EXPECT_EQ(page.hero->VO().ID, 110);
    ASSERT_NE(page.exUnitGO.get(), nullptr);
    EXPECT_NE(WQUIRoot::FindPreview(page.exUnitGO.get()), nullptr);
    // The tag row: its hidden template and five empty tags.
    EXPECT_EQ(page.comTags->childCount(), 6);
    const std::vector<engine::GameObject*> items = Cards(page);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(TextAt(items[0], "Name/Name"), "Sharp Blade");
    EXPECT_EQ(TextAt(items[1], "Dadeil/Text"), "Hit points +50");
    EXPECT_TRUE(ShownRows(page).empty());

    // Read before any card is chosen, so it is the bare value. With 400, the row for Iron Plate
    // reads 400 and a green 450.
    const std::int32_t hp = page.hero->CurAttr().HP();
    Click(items[1]);
    EXPECT_EQ(ShownRows(page), std::vector<std::string>{"HP"});
    engine::GameObject* hpRow = &page.heroAttrTF->Find("HP")->gameObject();
    EXPECT_EQ(TextAt(hpRow, "Content/Detail/Value"), std::to_string(hp));
    EXPECT_EQ(TextAt(hpRow, "Content/Detail/ToValue"), "<color=#0FD510>" + std::to_string(hp + 50) + "</color>");
    // The other component (a speed part) replaces it: the comparison is against the
    // bare hero, and only its row shows.
    Click(items[0]);
    EXPECT_EQ(ShownRows(page), std::vector<std::string>{"MoveSpeed"});
    EXPECT_EQ(page.hero->CurAttr().HP(), hp);
    // Read with the component already applied; a second application by the next click would move
    // it.
    const std::int32_t speed = page.hero->CurAttr().MoveSpeed();
    // Choosing it again changes nothing.
    Click(items[0]);
    EXPECT_EQ(page.hero->CurAttr().MoveSpeed(), speed);
    EXPECT_EQ(ShownRows(page), std::vector<std::string>{"MoveSpeed"});
    EXPECT_EQ(Selected(page), 1);

    Confirm(page);
    const auto& presets = Manager().unitsPreWeaponComponents();
    ASSERT_NE(presets.find(110), presets.end());
    EXPECT_EQ(presets.at(110), std::vector<std::int32_t>{1});
    // The confirm also takes down the display: the hero, its model and the preview registered with
    // the root all have to go, or the unit count below would not return to its start.
    EXPECT_EQ(page.hero, nullptr);
    EXPECT_EQ(page.exUnitGO.get(), nullptr);
    EXPECT_EQ(WQUIRoot::PreviewCount(), 0u);
    EXPECT_EQ(LiveUnits(), units);
    Battle().End();
}

// Only one row is returned even when several attributes differ: with both hp and attack up, the HP
// row wins.
TEST(HeroAttributeComparison, ShowsTheFirstChangedAttributeMarkedBetterOrWorse) {
    using A = RewardPackageView::HeroAttributes;
    // Filled by position, so the order of the fields matters. The speed of 150 is displayed as
    // 1.5, and 175 as 1.75.
    const A base{400, 150, 10, 1, 0.f, 0.f, 3.f, 1.5f};
    // Changes a fresh copy of base each time, so no case affects another.
    auto with = [&](auto change) {
        A a = base;
        change(a);
        return a;
    };
    struct Case {
        const char* what;
        A before, after;
        RewardPackageView::HeroAttributeRow row;
    };
    // Colours judge each number by itself. Going from 10 × 3 to a single 12 is green, as 12 is
    // above 10, and a count of 1 is not written. A range shows its minimum only when that is not
    // zero, and each end has its own colour. For the interval lower is better, so 1.2 is green. A
    // change of rangeValue yields an empty row even though attack changed as well.
    const std::vector<Case> cases{
        {"hp and attack up", base, with([](A& a) { a.hp = 450; a.atk = 20; }), {"HP", "400", "<color=#0FD510>450</color>"}},
        {"hp down", base, with([](A& a) { a.hp = 300; }), {"HP", "400", "<color=red>300</color>"}},
        {"faster", base, with([](A& a) { a.moveSpeed = 175; }), {"MoveSpeed", "1.5", "<color=#0FD510>1.75</color>"}},
        {"area only", base, with([](A& a) { a.rangeValue = 2.f; a.atk = 20; }), {"", "", ""}},
        {"attack count falls", with([](A& a) { a.atkCount = 3; }), with([](A& a) { a.atk = 12; }),
         {"AttakPower", "10 × 3", "<color=#0FD510>12</color>"}},
        {"attack count rises", with([](A& a) { a.atkCount = 2; }), with([](A& a) { a.atkCount = 3; }),
         {"AttakPower", "10 × 2", "10<color=#0FD510> × 3</color>"}},
        {"attack down, count kept", with([](A& a) { a.atkCount = 2; }), with([](A& a) { a.atk = 8; a.atkCount = 2; }),
         {"AttakPower", "10 × 2", "<color=red>8</color> × 2"}},
        {"range opens", with([](A& a) { a.rangeMin = 1.f; }), with([](A& a) { a.rangeMin = 0.5f; a.rangeMax = 4.f; }),
         {"Range", "1 ~ 3", "<color=red>0.5</color> ~ <color=#0FD510>4</color>"}},
        {"range longer", base, with([](A& a) { a.rangeMax = 3.5f; }), {"Range", "3", "<color=#0FD510>3.5</color>"}},
        {"quicker attacks", base, with([](A& a) { a.atkCD = 1.2f; }),
         {"AttackInterval", "1.5s", "<color=#0FD510>1.2</color>s"}},
        {"slower attacks", base, with([](A& a) { a.atkCD = 2.f; }), {"AttackInterval", "1.5s", "<color=red>2</color>s"}},
        {"nothing", base, base, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument is the unit put behind the interval, outside the colour tag, as in
        // 1.5s.
        const RewardPackageView::HeroAttributeRow row =
            RewardPackageView::CompareHeroAttributes(c.before, c.after, "s");
        // All three parts are compared, since equal attributes must leave each of them empty.
        EXPECT_EQ(row.row, c.row.row);
        EXPECT_EQ(row.value, c.row.value);
        EXPECT_EQ(row.toValue, c.row.toValue);
    }
}

} // namespace
} // namespace package_view_test
