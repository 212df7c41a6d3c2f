/*
 * Checks what the shop's cards show and what buying them does. Most tests open the page with
 * chosen slots, a number of stars and, where it matters, a bench text or camp life, then buy by
 * card index and compare the redrawn card, the stars and the saved bench. Loops close the page
 * between cases so that each opens afresh. The last test needs no page and calls the text
 * formatting directly.
 */
#include <set>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "data/model/MagicObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "support/NullServices.h"
#include "ui/battle/shop/ShopPageTest.h"

using namespace KV;

namespace shop_page_test {
namespace {

// In the saved bench text each bar after the leading CT opens one place, so Bars(14) stands for
// fourteen free places. The count must not be negative: the cast would turn it into a huge length.
std::string Bars(int count) { return std::string(static_cast<std::size_t>(count), '|'); }

// The defaults describe goods tied to no unit (uid -1) that can be bought once.
ShopVo Slot(ShopType type, std::int32_t detail, std::int32_t price, std::int32_t uid = -1, std::int32_t count = 1) {
    return ShopVo(type, detail, price, uid, count);
}

std::string Name(std::int32_t unitId) {
    return KV::Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(
        Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).Name);
}

TEST_F(ShopPageTest, ASlotPerCardAnEmptySlotShowsItsMarkAndShortStarsGreyTheButton) {
    UIShop& page = Open({Slot(ShopType::ShopUnit, Unit1030, 8, 1030, 2),
                         Slot(ShopType::ShopComHeal, Shop::NullDropDetailId, 0)},
                        5);
    ASSERT_EQ(page.cardContentTFs.size(), 2u);
    // SlotOf counts from 1 while the card list counts from 0, so card 0 answers 1.
    for (std::size_t card = 0; card < 2; ++card) EXPECT_EQ(UIShop::SlotOf(page.cardContentTFs[card].get()), card + 1);
    EXPECT_TRUE(Content(page, 0)->activeSelf());
    EXPECT_EQ(TextOf(page, 0, "Title"), Name(1030));
    // The fixture's language table has no count text: the count alone.
    EXPECT_EQ(TextOf(page, 0, "buyCount"), "2");
    EXPECT_EQ(TextOf(page, 0, "buy/Text"), "8");
    EXPECT_FALSE(Visible(page, 0, "solded"));
    // 5 stars do not cover the price of 8: the button is grey although the card is not sold out.
    EXPECT_FALSE(BuyEnabled(page, 0));
    engine::GameObject* empty = page.cardContentTFs[1].get();
    EXPECT_TRUE(empty->transform().Find("CardNull")->gameObject().activeSelf());
    EXPECT_FALSE(Content(page, 1)->activeSelf());
    // The preview units are the line-up's, each shown on a slot view of its own.
    std::set<std::int32_t> previews;
    for (const auto& [id, unit] : page.allTemps) previews.insert(id);
    EXPECT_EQ(previews, (std::set<std::int32_t>{1010, 1030, 1100}));
    EXPECT_FALSE(page.PanelTF->transform().localScale().x < 1.f);
    EXPECT_TRUE(Shop::Obj());
}

TEST_F(ShopPageTest, TheCampLifeCardHealsUpToTheMostAndNothingAtFullLife) {
    struct Case {
        std::int32_t life, most, detail, lifeAfter, starsAfter;
        bool soldBefore, soldAfter;
    };
    // At full life the card is sold out from the start and costs nothing. From 1 of 3 a heal of 5
    // stops at 3, and the card is sold out with purchases left because life is full. From 1 of 5 a
    // heal of 1 gives 2, and the card stays on sale.
    for (const Case c : {Case{3, 3, Life5, 3, 10, true, true}, Case{1, 3, Life5, 3, 5, false, true},
                         Case{1, 5, Life1, 2, 5, false, false}}) {
        SCOPED_TRACE(std::to_string(c.life) + " of " + std::to_string(c.most));
        UIShop& page = Open({Slot(ShopType::ShopComHeal, c.detail, 5, -1, 3)}, 10, "CT||||", c.life, c.most);
        EXPECT_EQ(TextOf(page, 0, "Title"), Text(UIShop::RestoreHpTitle));
        EXPECT_EQ(Visible(page, 0, "solded"), c.soldBefore);
        EXPECT_GE(page.hpGos.size(), static_cast<std::size_t>(c.most));
        Buy(page, 0);
        EXPECT_EQ(Life(), c.lifeAfter);
        EXPECT_EQ(Stars(), c.starsAfter);
        EXPECT_EQ(Visible(page, 0, "solded"), c.soldAfter);
        // Only active marks are counted, since the list may hold more marks than the current life.
        std::int32_t marks = 0;
        for (const auto& mark : page.hpGos) marks += mark->activeSelf() ? 1 : 0;
        EXPECT_EQ(marks, c.lifeAfter);
        WQUIPage::ClosePage<UIShop>();
    }
}

TEST_F(ShopPageTest, AKindTwoPerkSellsItsNextLevelAndTheRestGreyWhenStarsRunShort) {
    // The perks held belong to the battle's MagicObject, so a battle has to run before one can be
    // added.
    StartBattle();
    // Perk 3 at a second and a third level, and the run holding it at its first.
    auto& levels = Singleton<MagicVODictionary>::Dock().m_MapIdMagicVO.at(3).Levels;
    // A copy of the first level. Level, ID and name are changed so that the card's title tells
    // which level is on offer.
    MagicVO second = levels.at(1);
    second.Level = 2;
    second.ID = 9903;
    second.Name = 940302;
    levels[2] = second;
    MagicVO third = second;
    third.Level = 3;
    third.ID = 9904;
    third.Name = 940304;
    levels[3] = third;
    MagicObject* run = Battle().MagicObj();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->AddNewMagic(3, 1));
    // 20 stars cover each price by itself. After the perk for 15, the 5 left still buy the unit at
    // exactly 5 but not the component at 8.
    UIShop& page = Open({Slot(ShopType::ShopMagic, Perk3, 15), Slot(ShopType::ShopUnit, Unit1030, 5, 1030),
                         Slot(ShopType::ShopUnitContrCom, Component1, 8)},
                        20);
    for (std::size_t card = 0; card < 3; ++card) EXPECT_TRUE(BuyEnabled(page, card)) << card;
    EXPECT_EQ(TextOf(page, 0, "Title"), Text(second.Name));
    Buy(page, 0);
    EXPECT_EQ(Stars(), 5);
    ASSERT_NE(run->GetMagicVoByMagicId(3), nullptr);
    EXPECT_EQ(run->GetMagicVoByMagicId(3)->Level, 2);
    // Drawn again from the run's new level: the next one, sold out.
    EXPECT_EQ(TextOf(page, 0, "Title"), Text(third.Name));
    // Level 3 could still be learned, but the slot's single purchase is used up, so the card shows
    // that level and sells nothing.
    EXPECT_TRUE(Visible(page, 0, "solded"));
    EXPECT_FALSE(BuyEnabled(page, 0));
    EXPECT_TRUE(BuyEnabled(page, 1));
    EXPECT_FALSE(BuyEnabled(page, 2));
    // A sold-out card takes nothing more.
    Buy(page, 0);
    EXPECT_EQ(Stars(), 5);
}

TEST_F(ShopPageTest, UnitsAndBenchComponentsGoToTheFirstFreeBenchPlace) {
    UIShop& page = Open({Slot(ShopType::ShopUnit, Unit1030, 8, 1030), Slot(ShopType::ShopUnitContrCom, Component1, 6)},
                        20, "CT" + Bars(14));
    Buy(page, 0);
    // The first free place is filled in order: one entry with its bar and 13 bars left make the
    // same 14 places.
    EXPECT_EQ(Save().TroopDeployControllerCache, "CT|1030:0" + Bars(13));
    EXPECT_EQ(Stars(), 12);
    EXPECT_FALSE(Visible(page, 0, "buyCount"));
    EXPECT_TRUE(Visible(page, 0, "solded"));
    Buy(page, 1);
    // Component 1 is written as its id negated, which keeps it apart from unit ids, and takes the
    // next place after the unit.
    EXPECT_EQ(Save().TroopDeployControllerCache, "CT|1030:0|-1:0" + Bars(12));
    EXPECT_EQ(Stars(), 6);
    EXPECT_EQ(Tip(), "");
}

TEST_F(ShopPageTest, ABenchWithoutAFreePlaceRefusesWithTheTipAndTakesNoStars) {
    // Two ways to have no free place: no bench text at all, and a bench of two places that a unit
    // and a component fill.
    for (const std::string& bench : {std::string(), std::string("CT|1010:0|-2:0")}) {
        SCOPED_TRACE(bench);
        UIShop& page = Open({Slot(ShopType::ShopUnit, Unit1030, 8, 1030), Slot(ShopType::ShopUnitContrCom, Component1, 6)},
                            20, bench);
        for (std::size_t card = 0; card < 2; ++card) {
            // Closes the previous tip, so the text read after the purchase can only come from this
            // card.
            WQUIPage::ClosePage<UIPopUp>();
            Buy(page, card);
            EXPECT_EQ(Tip(), Text(UIShop::BenchFullTip)) << card;
        }
        EXPECT_EQ(Stars(), 20);
        EXPECT_EQ(Save().TroopDeployControllerCache, bench);
        // The purchase count is untouched as well, so the refused card can still be bought later.
        EXPECT_EQ(Shop::Obj()->shops[0].ShoppingCount, 1);
        WQUIPage::ClosePage<UIShop>();
    }
}

TEST_F(ShopPageTest, AComponentCardPresetsOnItsUnitOrAsksForAReplacementWhenItsSlotsAreFull) {
    const testing_support::NullUnitSheets& sheets = *testing_support::InstalledNullUnitSheets();
    // Holds the fake by reference and builds the list anew at each call, so it can be asked both
    // before and after the second purchase.
    auto asked = [&sheets] {
        std::vector<std::string> lines;
        for (const auto& call : sheets.calls)
            lines.push_back(call.name + " " + std::to_string(call.unitId) + (call.flag ? " confirm" : ""));
        return lines;
    };
    UIShop& page = Open({Slot(ShopType::ShopUnitCom, Component1, 6, 1010, 2)}, 20);
    EXPECT_EQ(TextOf(page, 0, "Title"), Name(1010));
    engine::GameObject* marks = Part(page, 0, "slotView/slotView");
    ASSERT_NE(marks, nullptr);
    const std::int32_t slots = page.allTemps.at(1010)->CurAttr().MaxComponentNum();
    ASSERT_GT(slots, 1);
    // One child more than the slots: the marks start at child 1, which is why the first mark is
    // read from there below.
    EXPECT_EQ(marks->transform().childCount(), slots + 1);
    Buy(page, 0);
    EXPECT_EQ(Stars(), 14);
    EXPECT_EQ(Manager().unitsPreWeaponComponents().at(1010), (std::vector<std::int32_t>{1}));
    // The marks now show the preset component in its quality first.
    marks = Part(page, 0, "slotView/slotView");
    ASSERT_EQ(marks->transform().childCount(), slots + 1);
    auto* first = marks->transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(first && first->sprite());
    EXPECT_EQ(first->sprite()->name(), UIShop::compQualitySpriteNames[2]);
    EXPECT_TRUE(asked().empty());

    // Every slot taken: the purchase waits for the replacement request.
    for (std::int32_t i = 1; i < slots; ++i) Manager().PushComponentToUnitPreSet(1010, 1);
    WQUIPage::ClosePage<UIShop>();
    UIShop& again = Open({Slot(ShopType::ShopUnitCom, Component1, 6, 1010, 2)}, 20);
    Buy(again, 0);
    EXPECT_EQ(asked(), (std::vector<std::string>{"OnReplaceComp 1010 confirm"}));
    // Asking for a replacement is not yet a sale, so no stars are taken.
    EXPECT_EQ(Stars(), 20);
}

TEST_F(ShopPageTest, DetailTextsAreCutByTheLanguageAreaAndMarkTheirKeyword) {
    struct Case {
        std::string text;
        LanguageArea area;
        std::string shown;
        int fontSize;
        bool middleLeft;
    };
    const std::string chinese35 = [] {
        std::string s;
        for (int i = 0; i < 35; ++i) s += "字";
        return s;
    }();
    std::string chinese32;
    for (int i = 0; i < 32; ++i) chinese32 += "字";
    const std::string english70(70, 'a');
    const std::string english71(71, 'b');
    // Lengths count characters, not bytes: 35 Chinese characters are cut to 32 plus dots. English
    // keeps 70 but cuts 71 down to 60, while the same 70 letters under Japanese are cut to 32.
    // English uses size 20, the others 18. The two-character text alone is not aligned middle
    // left, and a number in brackets is coloured with its brackets.
    const std::vector<Case> cases = {
        {chinese35, LanguageArea::SimpleChinese, chinese32 + "...", 18, true},
        {english70, LanguageArea::English, english70, 20, true},
        {english71, LanguageArea::English, std::string(60, 'b') + "...", 20, true},
        {english70, LanguageArea::Japanese, std::string(32, 'a') + "...", 18, true},
        {"短句", LanguageArea::SimpleChinese, "短句", 18, false},
        {"Hit [3] foes", LanguageArea::English, "Hit <color=#B026C9>[3]</color> foes", 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const UIShop::DetailLine line = UIShop::FormatDetail(c.text, c.area);
        EXPECT_EQ(line.text, c.shown);
        EXPECT_EQ(line.fontSize, c.fontSize);
        EXPECT_EQ(line.middleLeft, c.middleLeft);
    }
}

} // namespace
} // namespace shop_page_test
