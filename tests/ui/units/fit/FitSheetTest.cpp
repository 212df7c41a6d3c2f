/*
 * Drives the unit popup through its ways of opening and closing, and checks what it shows, which
 * callback runs and who ends up with the unit. The first group covers the plain sheet, the hero
 * panel and the sale bar; the second adds component rows, the detail view and the trial mount.
 * Callbacks and the undo of a mount take effect at the click itself, while the page stays open
 * until its shrink animation ends. That is why many tests check the unit straight after a click
 * and FitOpen only after moving the clock. Table records are edited before a unit is built, as
 * Preview copies the record.
 */
#include <string>
#include <vector>

#include "data/model/Bag.h"
#include "data/store/DataBase.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "tests/ui/units/fit/FitTest.h"
#include "tutorial/GuideKey.h"
#include "ui/units/UnitSheets.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIDragTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/units/hero/HeroPanel.h"

namespace {

using fit_test::FitTest;
using KV::UIFit;

// These paths are looked up from the popup's root. The detail view is a sibling of "Fit", not a
// child, so it can be shown with the sheet hidden.
constexpr const char* kSheet = "Fit/Panel";
constexpr const char* kSellBar = "Fit/Panel/Option2Bottom";
constexpr const char* kConfirmBar = "Fit/Panel/OptionBottom";
constexpr const char* kTitle = "Fit/Panel/Top/Title";
constexpr const char* kDetail = "ComponentProperty";

std::string Language(std::int32_t id) { return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// Gives unit 1010 an icon and a list of attribute codes, which decide the rows the sheet shows,
// and adds a probe for the sliding panel's position.
class FitSheetTest : public FitTest {
protected:
    static engine::Vector2 SheetPosition() {
        engine::GameObject* sheet = Fit()->NormalUnitFitPanel.get();
        // The cast is to a reference, so a panel without a RectTransform throws and fails the test
        // instead of giving a null pointer.
        return dynamic_cast<engine::RectTransform&>(sheet->transform()).anchoredPosition();
    }
    void SetUp() override {
        FitTest::SetUp();
        KV::UnitVO& warrior = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
        warrior.Icon = 1010;
        warrior.AttributeShow = {1, 2, 4, 9};
    }
};

TEST_F(FitSheetTest, AHudButtonOrAPlacedTroopOpensTheUnitSheetThatSlidesInAndTheBackdropClosesIt) {
    // The flag is stored before the HUD page is closed and shown again, so the page opens with it
    // already set.
    KV::DataBase::SetInt(KV::GuideKey::FirstDrag, 1);
    KV::WQUIPage::ClosePage<KV::UIBattleSetter>();
    KV::WQUIPage::ShowPage<KV::UIBattleSetter>();
    Deploy();
    engine::PointerEventData click;
    Button(1010)->GetComponent<KV::UIDragTrigger>()->OnPointerClick(click);
    ASSERT_TRUE(FitOpen());
    KV::AUnit* preview = page->Deploy().setUnits.at(1010);
    EXPECT_EQ(Fit()->fitUnit, preview);
    EXPECT_FALSE(ShownAt(kTitle)) << "no title given";
    EXPECT_EQ(SpriteAt("Fit/Panel/FitContentPanel/Main/Face"), "troop_1010");
    EXPECT_TRUE(ShownAt("Fit/Panel/FitContentPanel/Main/Face/mark"));
    EXPECT_FALSE(ShownAt("Fit/Panel/FitContentPanel/Main/Face/heroMark"));
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"HP", "AttakPower", "AttackInterval"}))
        << "codes 1, 2 and 4 of the record; 9 is none";
    EXPECT_EQ(TextAt(RowPath("HP", "Value")), std::to_string(preview->CurAttr().HP()));
    EXPECT_EQ(TextAt(RowPath("AttakPower", "Value")), "10");
    EXPECT_FALSE(ShownAt(RowPath("HP", "Arow")));
    EXPECT_FALSE(ShownAt("Fit/Panel/FitContentPanel/Comps")) << "no components";
    EXPECT_FALSE(ShownAt("Fit/Panel/FitContentPanel/PlugComps"));
    EXPECT_FALSE(ShownAt(kSellBar));
    EXPECT_FALSE(ShownAt(kConfirmBar));

    // Off the screen at first, in place 0.2 s after the next tick.
    EXPECT_EQ(SheetPosition(), engine::Vector2(UIFit::OffScreenX, UIFit::SheetY));
    clock.Step();
    // The slide lasts 0.2 s, so 0.25 s goes past its end and the position can be compared exactly.
    clock.Advance(0.25f);
    EXPECT_EQ(SheetPosition(), engine::Vector2(0.f, UIFit::SheetY));

    ClickAt("Fit/BG");
    // Three ticks are shorter than the shrink, so the page has to be open still; the 0.25 s below
    // carries it past the end.
    clock.Step(3);
    EXPECT_TRUE(FitOpen()) << "the sheet shrinks first";
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
    EXPECT_TRUE(preview->Active()) << "the HUD keeps its preview unit";

    // The controller opens the same sheet for a placed troop's first unit.
    field.open = [](glm::ivec2) { return true; };
    ASSERT_TRUE(Place(1010, Corner(5, 5)).has_value());
    engine::GameObject* handle = HandleAt({5, 5});
    ASSERT_NE(handle, nullptr);
    controller->ShowUnitProperty(handle);
    ASSERT_TRUE(FitOpen());
    // The sheet must hold the placed troop's own unit, the first one in the controller's history
    // for that handle, and not the HUD's preview of the same id.
    EXPECT_EQ(Fit()->fitUnit, controller->SetTroopsHistory().get(handle)->Units.front());
}

// Opens the sheet afresh for each control and counts the callbacks. Only the Ok button confirms;
// the backdrop, Cancel and Close all cancel. The unit is recycled inside the callback, so the test
// does not recycle it itself, and a callback run twice would hand the same unit back twice.
TEST_F(FitSheetTest, EveryCloseControlRunsExactlyOneOfTheCallbacksOfTheLobbysPreviewUnit) {
    struct Case {
        const char* control;
        int confirms, cancels;
    };
    const std::vector<Case> cases = {
        {"Fit/BG", 0, 1},
        {"Fit/Panel/OptionBottom/Cancel_Fit_UIFit", 0, 1},
        {"Fit/Panel/Top/Close_Fit_UIFit", 0, 1},
        {"Fit/Panel/OptionBottom/Ok_Fit_UIFit", 1, 0},
    };
    for (const Case& c : cases) {
        int confirms = 0, cancels = 0;
        KV::AUnit* unit = Preview(1010);
        ASSERT_NE(unit, nullptr);
        // As the lobby's unit icons open it: both callbacks give the unit back.
        KV::UnitSheets().OnShowUnitProperty(
            unit, "Knight", false,
            [&confirms, unit] {
                ++confirms;
                KV::UnitFactory::Recycle(unit);
            },
            [&cancels, unit] {
                ++cancels;
                KV::UnitFactory::Recycle(unit);
            });
        ASSERT_TRUE(FitOpen()) << c.control;
        EXPECT_TRUE(ShownAt(kTitle));
        EXPECT_EQ(TextAt(kTitle), "Knight");
        clock.Advance(0.3f);
        ClickAt(c.control);
        // The second click lands while the sheet is still shrinking and must run nothing: for
        // "Fit/BG" the counts stay at 0 confirms and 1 cancel.
        ClickAt(c.control);
        clock.Advance(0.3f);
        EXPECT_FALSE(FitOpen()) << c.control;
        EXPECT_EQ(confirms, c.confirms) << c.control;
        EXPECT_EQ(cancels, c.cancels) << c.control;
        EXPECT_FALSE(unit->Active()) << c.control << ": the unit went back to its pool";
        // The page has to let go of its pointer, since the pool may give the same unit to someone
        // else.
        EXPECT_EQ(Fit()->fitUnit, nullptr) << c.control;
    }
}

// Here the lobby supplies the callbacks, so the test can only watch the unit. It goes inactive at
// the click, before the clock moves, while the page closes later when the shrink is over.
TEST_F(FitSheetTest, TheLobbysUnitIconBuildsAPreviewUnitThatEitherCloseHandsBack) {
    KV::UILobby lobby;
    for (const char* control : {"Fit/BG", "Fit/Panel/OptionBottom/Ok_Fit_UIFit"}) {
        lobby.OnUnitIconClick(1010);
        ASSERT_TRUE(FitOpen()) << control;
        KV::AUnit* preview = Fit()->fitUnit;
        ASSERT_NE(preview, nullptr) << control;
        EXPECT_EQ(preview->VO().ID, 1010);
        EXPECT_TRUE(preview->Active());
        clock.Advance(0.3f);
        ClickAt(control);
        EXPECT_FALSE(preview->Active()) << control << ": back in its pool";
        clock.Advance(0.3f);
        EXPECT_FALSE(FitOpen()) << control;
    }
}

TEST_F(FitSheetTest, TheHeroPanelTakesTheSheetAreaAndTheBackdropShrinksItThenClosesThePage) {
    // A copy of the record is enough here: the hero panel is opened from table data and no unit is
    // built.
    const KV::UnitVO hero = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(kHero);
    KV::UnitSheets().SetShowHeroFit(hero);
    ASSERT_TRUE(FitOpen());
    ASSERT_NE(Fit()->heroPanel(), nullptr);
    EXPECT_TRUE(ShownAt("Fit"));
    // The page root stays shown for its backdrop, while the unit panel beneath it is hidden to
    // make room for the hero panel.
    EXPECT_FALSE(ShownAt(kSheet)) << "the unit sheet gives way";
    EXPECT_TRUE(Fit()->heroPanel()->Shown());
    clock.Advance(0.3f);
    ClickAt("Fit/BG");
    clock.Step(2);
    EXPECT_TRUE(FitOpen()) << "the hero panel shrinks first";
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
    EXPECT_FALSE(Fit()->heroPanel()->Shown());
}

// The page holds one unit and one pair of callbacks at a time. Opening a second sheet without
// closing the first must therefore run the first one's cancel, which is the caller's only chance
// to take its unit back.
TEST_F(FitSheetTest, ASecondSheetCancelsTheOpenOneSoItsPreviewUnitIsNotLost) {
    int cancels = 0;
    KV::AUnit* first = Preview(1010);
    KV::AUnit* second = Preview(1030);
    KV::WQUIPage::ShowPage<UIFit>()->OnShowUnitProperty(first, {}, false, {}, [&cancels] { ++cancels; });
    Fit()->OnShowUnitProperty(second);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Fit()->fitUnit, second);
}

TEST_F(FitSheetTest, ForSaleTheSellBarSlidesInAfterTheSheetOneButtonAfterAnother) {
    KV::AUnit* unit = Preview(1010);
    KV::WQUIPage::ShowPage<UIFit>()->OnShowUnitProperty(unit, {}, true);
    engine::GameObject* sell = At("Fit/Panel/Option2Bottom/Delete_Fit_UIFit");
    auto& rect = dynamic_cast<engine::RectTransform&>(sell->transform());
    // The resting place is read before the first tick, while the button still stands where the
    // layout put it. The later checks measure the slide against this value.
    const float rest = rect.anchoredPosition().x;
    clock.Step();
    EXPECT_FALSE(ShownAt(kSellBar)) << "the sheet moves in first";
    clock.Advance(0.25f);
    EXPECT_TRUE(ShownAt(kSellBar));
    // At 0.25 s the sheet has arrived and the bar is shown, but its button is still more than 100
    // units to the right of its place. Another 0.25 s brings it within 0.01 of it.
    EXPECT_GT(rect.anchoredPosition().x, rest + 100.f);
    clock.Advance(0.25f);
    EXPECT_NEAR(rect.anchoredPosition().x, rest, 0.01f);
    KV::UnitFactory::Recycle(unit);
}

// ---- component rows, plug items and the component detail ----

class FitComponentsTest : public FitSheetTest {
protected:
    void SetUp() override {
        FitSheetTest::SetUp();
        KV::UnitVO& warrior = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
        warrior.ComponentSlot = {0, 1};
        // Unit 1010 takes both kinds and at most two components, which lets 60 and 61 be mounted
        // together.
        warrior.ComponentMax = 2;
        // A normal component of two description lines: +50 hit points, -30 move speed.
        KV::ComponentVO& normal = KV::doubles::FixtureTables::Component(
            60, {{1, 1, 0, 0, 50.f, 0, 0, 0, 0}, {1, 2, 0, 0, -30.f, 0, 0, 0, 0}});
        normal.Quality = 2;
        normal.Icon = 3;
        normal.Describe = {20001101, 20001102};
        // A plug of one line, one of a kind.
        KV::ComponentVO& plug = KV::doubles::FixtureTables::Component(61, {{1, 3, 0, 0, 5.f, 0, 0, 0, 0}}, 1);
        plug.Icon = 4;
        plug.Unique = 1;
        plug.Describe = {20001102};
    }
    void TearDown() override {
        for (KV::AUnitComponent* c : built) KV::UnitComponentFactory::Recycle(c);
        FitSheetTest::TearDown();
    }
    KV::AUnitComponent* Component(std::int32_t id) {
        built.push_back(KV::UnitComponentFactory::BuildCannonComponent(id));
        return built.back();
    }
    std::vector<KV::AUnitComponent*> built;
};

TEST_F(FitComponentsTest, NormalComponentsGiveOneRowPerDescriptionAndPlugsOneItemEach) {
    KV::AUnit* unit = Preview(1010);
    unit->MountUnitComponent(Component(60), false, true, true);
    unit->MountUnitComponent(Component(61), false, true, true);
    KV::WQUIPage::ShowPage<UIFit>()->OnShowUnitProperty(unit);
    UIFit& fit = *Fit();
    // Component 60 has two descriptions and so gives two rows, each starting with the coloured
    // name. Plug 61 adds nothing to this list and gets a single item in the plug list instead.
    ASSERT_EQ(fit.FitCompObjects.size(), 2u);
    const std::string name = "<color=#B026C9>[" + Language(0 + KV::Singleton<KV::ComponentVODictionary>::Dock()
                                                                    .GetComponentInfoByID(60)->Name) + "]</color> ";
    EXPECT_EQ(fit.FitComDis[0]->GetComponent<engine::Text>()->text(), name + Language(20001101));
    EXPECT_EQ(fit.FitComDis[1]->GetComponent<engine::Text>()->text(), name + Language(20001102));
    EXPECT_FALSE(fit.FitCompObjects[0]->transform().Find("FacePanel")->gameObject().activeSelf());
    ASSERT_EQ(fit.FitPlugCompObjects.size(), 1u);
    EXPECT_EQ(fit.FitPlugCompObjects[0].second, built[1]);
    EXPECT_TRUE(ShownAt("Fit/Panel/FitContentPanel/Comps"));
    EXPECT_TRUE(ShownAt("Fit/Panel/FitContentPanel/PlugComps"));

    // A plug item opens its detail over the sheet; closing the detail leaves the sheet
    // and runs nothing.
    int cancels = 0;
    // The counter takes the place of the open sheet's cancel action. It must stay at 0 while the
    // detail opens and closes, and reach 1 only when the sheet's own backdrop is clicked.
    fit.fitCancelAction = [&cancels] { ++cancels; };
    ClickOn(fit.FitPlugCompObjects[0].first.get());
    EXPECT_TRUE(ShownAt(kDetail));
    EXPECT_EQ(SpriteAt("ComponentProperty/Panel/Top/Face"), "comp4");
    EXPECT_EQ(fit.CompsItems.size(), 1u);
    ClickAt("ComponentProperty/Panel/Top/Close_ComponentProperty_UIFit");
    clock.Advance(0.25f);
    EXPECT_FALSE(ShownAt(kDetail));
    EXPECT_TRUE(FitOpen());
    EXPECT_TRUE(ShownAt(kSheet));
    EXPECT_EQ(cancels, 0);
    // The detail's lines are dropped when it closes, so the next one opened does not add to them.
    EXPECT_TRUE(fit.CompsItems.empty());
    ClickAt("Fit/BG");
    EXPECT_EQ(cancels, 1) << "the sheet's own cancel is back in force";
    clock.Advance(0.25f);
    KV::UnitFactory::Recycle(unit);
}

TEST_F(FitComponentsTest, ABenchComponentShowsItsDetailAloneAndItsCloseEndsThePage) {
    // Only an id goes in: there is no unit and no built component, so the lines come from the
    // record. Component 60 has two, and the second is text 20001102.
    KV::UnitSheets().ShowComponentSheet(60);
    ASSERT_TRUE(FitOpen());
    EXPECT_FALSE(ShownAt("Fit"));
    EXPECT_TRUE(ShownAt(kDetail));
    EXPECT_EQ(Fit()->CompsItems.size(), 2u);
    EXPECT_EQ(Fit()->CompsItems[1]->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(),
              Language(20001102));
    for (int i = 0; i < At("ComponentProperty/Panel/BottomPlug")->transform().childCount(); ++i)
        EXPECT_FALSE(At("ComponentProperty/Panel/BottomPlug")->transform().GetChild(i)->gameObject().activeSelf())
            << "no sale bar";
    clock.Advance(0.25f);
    // The detail's root acts as its own backdrop, so a click on it closes the detail. With no
    // sheet underneath, the whole page ends with it.
    ClickAt(kDetail);
    clock.Step(2);
    EXPECT_TRUE(FitOpen()) << "the detail shrinks first";
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
}

// ---- the mounting view ----

TEST_F(FitComponentsTest, TheMountComparesTheRowsAndCancelTakesTheComponentOffAndGivesTheHitPointsBack) {
    // The view mounts the component for real and compares the attributes from before and after.
    // Cancelling must restore both the maximum and the hit points held at the start.
    KV::AUnit* unit = Preview(1010);
    unit->ChangeAttr().ViewHPValue.SetProperty(120);
    const std::int32_t maxBefore = unit->CurAttr().HP();
    KV::AUnitComponent* normal = Component(60);
    KV::WQUIPage::ShowPage<UIFit>()->OnMountComp(unit, normal, {}, false, {}, {});
    ASSERT_EQ(unit->PickedUnitComponents().size(), 1u) << "mounted on trial at once";
    // The mount raises the current hit points along with the maximum: 120 held plus the
    // component's 50 gives 170.
    EXPECT_EQ(unit->CurHP(), 170);
    EXPECT_EQ(TextAt(RowPath("HP", "Value")), std::to_string(maxBefore));
    EXPECT_TRUE(ShownAt(RowPath("HP", "Arow")));
    EXPECT_EQ(TextAt(RowPath("HP", "ToValue")), "<color=lime>" + std::to_string(maxBefore + 50) + "</color>");
    EXPECT_EQ(TextAt(RowPath("MoveSpeed", "Value")), "1.3");
    // The fixture's -30 appears as 0.3 on the sheet, so 1.3 drops to 1. A loss is written in red
    // and a gain in lime.
    EXPECT_EQ(TextAt(RowPath("MoveSpeed", "ToValue")), "<color=red>1</color>");
    EXPECT_FALSE(ShownAt(RowPath("AttakPower", "Arow"))) << "the attack did not change";
    EXPECT_EQ(Fit()->FitCompObjects.size(), 2u);
    clock.Step();
    clock.Advance(0.25f);
    EXPECT_FALSE(ShownAt(kConfirmBar)) << "no confirm button asked";

    ClickAt("Fit/BG");
    EXPECT_TRUE(unit->PickedUnitComponents().empty());
    EXPECT_EQ(unit->CurAttr().HP(), maxBefore);
    // The undo has to take the 50 points back as well. If it lowered only the maximum, opening and
    // cancelling the view would heal the unit from 120 to 170.
    EXPECT_EQ(unit->CurHP(), 120) << "the hit points held before the mount";
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
    KV::UnitFactory::Recycle(unit);
}

// Confirming makes the trial mount permanent, so the component leaves the bag and stays on the
// unit.
TEST_F(FitComponentsTest, ConfirmKeepsTheComponentAndTakesItOutOfTheRunBag) {
    KV::AUnit* unit = Preview(1010);
    KV::AUnitComponent* normal = Component(60);
    // The test takes over the component and recycles it at the end; left in the list, it would be
    // recycled a second time in TearDown.
    built.pop_back();
    ASSERT_TRUE(KV::Model::BagObj().PushProp(normal));
    // Counted after the push, so the number includes the component and must fall by exactly one on
    // confirm.
    const int held = KV::Model::BagObj().Count();
    int confirms = 0;
    KV::WQUIPage::ShowPage<UIFit>()->OnMountComp(unit, normal, {}, true, [&confirms] { ++confirms; }, {});
    clock.Step();
    clock.Advance(0.25f);
    EXPECT_TRUE(ShownAt(kConfirmBar));
    // The bar is shown before its buttons have come to rest, so the clock moves on before Ok is
    // clicked.
    clock.Advance(0.5f);
    ClickAt("Fit/Panel/OptionBottom/Ok_Fit_UIFit");
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(unit->PickedUnitComponents().size(), 1u);
    EXPECT_EQ(KV::Model::BagObj().Count(), held - 1);
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
    // The unit still wears the component after the confirm, so it comes off before the two go back
    // to their separate pools.
    unit->UnMountUnitComponent(normal, true, true);
    KV::UnitFactory::Recycle(unit);
    KV::UnitComponentFactory::Recycle(normal);
}

// Two cancels are stacked here, the detail's and the mounting view's. Closing the detail may use
// up only its own: the plug stays mounted and the counter stays at 0 until the sheet itself is
// closed.
TEST_F(FitComponentsTest, APlugDetailOverTheMountingViewLeavesItsCancelToUndoTheTrialMount) {
    KV::AUnit* unit = Preview(1010);
    const std::int32_t hp = unit->CurHP();
    int cancels = 0;
    KV::WQUIPage::ShowPage<UIFit>()->OnMountComp(unit, Component(61), {}, false, {}, [&cancels] { ++cancels; });
    ASSERT_EQ(Fit()->FitPlugCompObjects.size(), 1u);
    clock.Advance(0.3f);
    ClickOn(Fit()->FitPlugCompObjects[0].first.get());
    ASSERT_TRUE(ShownAt(kDetail));
    ClickAt(kDetail);
    clock.Advance(0.25f);
    EXPECT_FALSE(ShownAt(kDetail));
    EXPECT_EQ(unit->PickedUnitComponents().size(), 1u) << "still on trial";
    ClickAt("Fit/Panel/Top/Close_Fit_UIFit");
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(unit->PickedUnitComponents().empty());
    EXPECT_EQ(unit->CurHP(), hp);
    clock.Advance(0.25f);
    KV::UnitFactory::Recycle(unit);
}

// Each row sets up a unit, tries one more component and checks that the result is either a mount
// or a tip, never both. A refusal also has to close the page that ShowPage has just opened.
TEST_F(FitComponentsTest, ARefusedMountShowsTheTipMountsNothingAndClosesThePage) {
    struct Case {
        const char* name;
        std::int32_t component;
        // Edits the shared record just before the unit is built, to set the slots that the case
        // needs.
        void (*prepare)(KV::UnitVO&);
        bool secondOfSameId;
        bool accepted;
    };
    // A maximum of 0 refuses everything, but a full unit does not refuse: with a maximum of 1 and
    // one component 60 mounted, the second is still accepted and the count becomes 2. Being unique
    // matters per id, so a second 61 is refused where a second 60 is fine.
    const std::vector<Case> cases = {
        {"no slot at all", 60, [](KV::UnitVO& vo) { vo.ComponentMax = 0; }, false, false},
        {"no slot of the kind", 61, [](KV::UnitVO& vo) { vo.ComponentSlot = {0}; }, false, false},
        {"a second one-of-a-kind", 61, [](KV::UnitVO&) {}, true, false},
        {"a second of a common one", 60, [](KV::UnitVO&) {}, true, true},
        {"every slot in use still takes one", 60, [](KV::UnitVO& vo) { vo.ComponentMax = 1; }, true, true},
    };
    for (const Case& c : cases) {
        KV::UnitVO& record = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
        const KV::UnitVO kept = record;
        c.prepare(record);
        KV::AUnit* unit = Preview(1010);
        // Restored at once, so the next case starts from the fixture's record. The unit keeps the
        // edited limits because Preview built it from a copy.
        record = kept;
        // Mounted directly on the unit, not through the page, so that only the second mount is put
        // to the test.
        if (c.secondOfSameId) unit->MountUnitComponent(Component(c.component), false, true, true);
        const std::size_t mounted = unit->PickedUnitComponents().size();
        KV::WQUIPage::ShowPage<UIFit>()->OnMountComp(unit, Component(c.component), {}, false, {}, {});
        EXPECT_EQ(unit->PickedUnitComponents().size(), mounted + (c.accepted ? 1 : 0)) << c.name;
        EXPECT_EQ(FitOpen(), c.accepted) << c.name << ": a refusal leaves no empty page open";
        EXPECT_EQ(KV::WQUIPage::GetPageStatus<KV::UIPopUp>(), !c.accepted) << c.name;
        // Closed in each round, or a tip left over from a refused case would count against the
        // next accepted one.
        KV::WQUIPage::ClosePage<KV::UIPopUp>();
        if (c.accepted) {
            ClickAt("Fit/BG");
            clock.Advance(0.25f);
        }
        // Accepted or not, the unit ends with what it had before the view opened, because the
        // backdrop click undid an accepted trial.
        EXPECT_EQ(unit->PickedUnitComponents().size(), mounted) << c.name;
        for (KV::AUnitComponent* on : std::vector<KV::AUnitComponent*>(unit->PickedUnitComponents()))
            unit->UnMountUnitComponent(on, true, true);
        KV::UnitFactory::Recycle(unit);
    }
}

TEST_F(FitComponentsTest, AReplacementIsAlwaysRefusedWithTheTipAndRunsNoCallback) {
    KV::AUnit* unit = Preview(1010);
    int calls = 0;
    // Both callbacks raise the same counter, so a single check for 0 covers confirm and cancel
    // alike.
    KV::UnitSheets().OnReplaceComp(unit, Component(60), {}, true, [&calls] { ++calls; },
                                                       [&calls] { ++calls; });
    EXPECT_FALSE(FitOpen());
    EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UIPopUp>());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(unit->PickedUnitComponents().empty());
    KV::UnitFactory::Recycle(unit);
}

} // namespace
