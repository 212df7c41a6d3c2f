/*
 * Checks the sheet that offers a unit its next level: the comparison it shows, and what
 * confirming, cancelling and having nothing to offer each lead to. The fixture makes record 1011
 * the next level of 1010 with known differences, so the expected values can be worked out. Opening
 * the sheet only compares the two records; the unit changes when Ok is clicked, and the node map
 * is then shown.
 */
#include <string>
#include <vector>

#include "data/tables/language/LanguageVODictionary.h"
#include "tests/ui/units/fit/FitTest.h"
#include "ui/units/UnitSheets.h"
#include "ui/battle/run/UINodeTree.h"
#include "uikit/popup/UIPopUp.h"

namespace {

using fit_test::FitTest;
using KV::UIFit;

class FitStrengthenTest : public FitTest {
protected:
    void SetUp() override {
        FitTest::SetUp();
        KV::UnitVO& now = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
        now.Icon = 2000;
        now.NextLv = 1011;
        now.AttributeShow = {1, 2, 4};
        // The next level: more hit points, the same attack, half the cooldown.
        KV::UnitVO& next = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1011];
        // The copy comes first because it overwrites everything. It also brings in NextLv 1011,
        // which would make the record its own next level, so the id and the link are set
        // afterwards and 0 ends the chain.
        next = now;
        next.ID = 1011;
        next.NextLv = 0;
        next.HP = now.HP + 60;
        next.Cooldown = now.Cooldown * 0.5f;
    }
    // Passes on whether a sheet was opened. False means that there was no unit or no next level.
    bool Strengthen(KV::AUnit* unit, KV::IUnitSheets::Action confirm = {}, KV::IUnitSheets::Action cancel = {}) {
        return KV::UnitSheets().OnStrengthenUnit(unit, std::move(confirm), std::move(cancel));
    }
};

TEST_F(FitStrengthenTest, TheSheetComparesTheNextLevelAndConfirmLevelsTheUnitUpAndShowsTheNodeMap) {
    KV::AUnit* unit = Preview(1010);
    const std::int32_t hp = unit->CurAttr().HP();
    int confirms = 0, cancels = 0;
    ASSERT_TRUE(Strengthen(unit, [&confirms] { ++confirms; }, [&cancels] { ++cancels; }));
    EXPECT_EQ(TextAt("Fit/Panel/Top/Title"),
              KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(UIFit::StrengthenTitleText));
    // The unit sheet shows this same unit with a "troop_" sprite; the strengthen sheet uses the
    // "tower_" one with the record's icon number.
    EXPECT_EQ(SpriteAt("Fit/Panel/FitContentPanel/Main/Face"), "tower_2000") << "whatever the kind";
    EXPECT_EQ(TextAt(RowPath("HP", "Value")), std::to_string(hp));
    EXPECT_EQ(TextAt(RowPath("HP", "ToValue")), "<color=lime>" + std::to_string(hp + 60) + "</color>");
    EXPECT_FALSE(ShownAt(RowPath("AttakPower", "Arow"))) << "the attack stays";
    EXPECT_TRUE(ShownAt(RowPath("AttackInterval", "Arow")));
    // Finding the tag at position 0 means that the text starts with it. A lower number is the
    // better one here, so the halved cooldown is marked as a gain.
    EXPECT_EQ(TextAt(RowPath("AttackInterval", "ToValue")).rfind("<color=lime>", 0), 0u) << "a shorter interval";
    EXPECT_FALSE(ShownAt("Fit/Panel/FitContentPanel/Comps"));
    EXPECT_EQ(unit->VO().ID, 1010) << "untouched until confirmed";

    // The sheet grows over 0.3 s, then the confirm bar slides in.
    clock.Step();
    clock.Advance(0.35f);
    EXPECT_TRUE(ShownAt("Fit/Panel/OptionBottom"));
    clock.Advance(0.7f);
    ClickAt("Fit/Panel/OptionBottom/Ok_Fit_UIFit");
    // The new level is applied at the click, while the sheet is still open: the id moves from 1010
    // to 1011 and the maximum hit points rise by 60.
    EXPECT_EQ(unit->VO().ID, 1011);
    EXPECT_EQ(unit->CurAttr().HP(), hp + 60);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UINodeTree>());
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
    KV::WQUIPage::ClosePage<KV::UINodeTree>();
    KV::UnitFactory::Recycle(unit);
}

TEST_F(FitStrengthenTest, CancelLeavesTheUnitAsItWas) {
    KV::AUnit* unit = Preview(1010);
    int cancels = 0;
    ASSERT_TRUE(Strengthen(unit, {}, [&cancels] { ++cancels; }));
    clock.Advance(0.5f);
    ClickAt("Fit/BG");
    clock.Advance(0.25f);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(unit->VO().ID, 1010);
    EXPECT_FALSE(FitOpen());
    EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UINodeTree>());
    KV::UnitFactory::Recycle(unit);
}

TEST_F(FitStrengthenTest, NoNextLevelOrNoUnitAnswersFalseAndLeavesNoEmptyPage) {
    // Cleared before Preview, because the unit carries its own copy of the record and would not
    // see a later change.
    KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010].NextLv = 0;
    KV::AUnit* unit = Preview(1010);
    EXPECT_FALSE(Strengthen(unit));
    EXPECT_FALSE(FitOpen());
    EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UIPopUp>()) << "the tip";
    // The first tip is closed so that the check after the null unit can tell whether a new one was
    // opened.
    KV::WQUIPage::ClosePage<KV::UIPopUp>();
    EXPECT_FALSE(Strengthen(nullptr));
    EXPECT_FALSE(FitOpen());
    EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIPopUp>()) << "no tip without a unit";
    KV::UnitFactory::Recycle(unit);
}

} // namespace
