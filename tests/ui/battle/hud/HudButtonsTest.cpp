#include "tests/ui/battle/hud/HudButtonsTest.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/store/DataBase.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/Screen.h"
#include "tutorial/GuideCode.h"
#include "uikit/hud/HUD.h"
#include "uikit/hud/UIHud.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideWatchObject.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/drag/UIDrag.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIDragTrigger.h"
#include "support/NullServices.h"

namespace {

using hud_test::HudButtonsTest;
using KV::UIBattleSetter;

TEST_F(HudButtonsTest, EveryTroopUnitHasOneButtonAndADeliverUnitNoneWhileTheStageSkillIsOff) {
    KV::doubles::FixtureTables::Unit(4001, KV::UnitVO::FunctionDeliver);
    // The deliver unit is part of the troop, so a missing button comes from the skill switch and
    // not from a missing unit.
    troop.Delivers = {4001};
    // 1010 is in the troop already; listed twice it must still give one button, which keeps the
    // count at four.
    troop.Military.push_back(1010);
    KV::WQUIPage::ClosePage<UIBattleSetter>();
    KV::WQUIPage::ShowPage<UIBattleSetter>();
    Deploy();
    EXPECT_EQ(page->Deploy().ButtonMap.Count(), 4u);
    for (std::int32_t id : {1010, 1030, kHero, 3001}) {
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_EQ(Text(Button(id), "unit/Cost"), std::to_string(field.costs[id])) << id;
        // The count on a button is the placements left: three for ordinary units, while the hero
        // can stand on the field once.
        EXPECT_EQ(Text(Button(id), "unit/CostPanel/Count"), id == kHero ? "1" : "3") << id;
    }
    EXPECT_EQ(Button(4001), nullptr);
    // -1 stands for no deliver unit taken up by the fight view.
    EXPECT_EQ(page->Fight().StageSkillDeliverID, -1);
    EXPECT_EQ(page->Deploy().setUnits.size(), 4u) << "one preview unit per button";
    // Only the hero's button keeps its skill face.
    EXPECT_NE(KV::HudWidgets::Under(Button(kHero), "hero"), nullptr);
    EXPECT_FALSE(Shown(Button(1010), "hero"));
    EXPECT_TRUE(Shown(Button(kHero), "hero"));
}

TEST_F(HudButtonsTest, EveryButtonOfALongLineUpStandsOnTheScreenWhereAFingerReachesIt) {
    // Twelve units, more than a world's run gathers: the hero, five troops, six buildings.
    std::vector<std::int32_t> military{1010, 1030};
    for (std::int32_t id : {1040, 1050, 1060}) {
        KV::doubles::FixtureTables::Unit(id, KV::UnitVO::FunctionMilitary);
        military.push_back(id);
    }
    military.push_back(kHero);
    std::vector<std::int32_t> buildings{3001};
    for (std::int32_t id : {3002, 3003, 3004, 3005, 3006}) {
        // Odd ids become walls and even ones towers, so both kinds of building are in the row.
        KV::doubles::FixtureTables::Unit(id, id % 2 ? KV::UnitVO::FunctionWall : KV::UnitVO::FunctionTower);
        buildings.push_back(id);
        // Gives the added buildings a price that the starting Qi of 5 covers, which the drag of
        // 3006 at the end depends on.
        field.costs[id] = 2;
    }
    // Six military entries with the hero among them and six buildings make the twelve buttons
    // expected below; the deliver list is empty.
    troop = KV::Troop(kHero, military, buildings, {});
    KV::WQUIPage::ClosePage<UIBattleSetter>();
    KV::WQUIPage::ShowPage<UIBattleSetter>();
    clock.Advance(0.5f);
    Deploy();
    ASSERT_EQ(page->Deploy().ButtonMap.Count(), 12u);
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Holds the boxes of the buttons checked so far, so each pair is compared once.
    std::vector<std::pair<engine::Vector2, engine::Vector2>> boxes;
    for (std::int32_t id : page->Deploy().ButtonMap.Keys()) {
        SCOPED_TRACE(id);
        engine::GameObject* button = Button(id);
        auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
        ASSERT_NE(rect, nullptr);
        const auto c = rect->GetScreenCorners();
        // Corners 0 and 2 lie opposite each other; taking the minimum and maximum gives a proper
        // box whichever of them is lower.
        const engine::Vector2 low = glm::min(c[0], c[2]), high = glm::max(c[0], c[2]);
        EXPECT_GE(low.x, 0.f);
        EXPECT_GE(low.y, 0.f);
        EXPECT_LE(high.x, width);
        EXPECT_LE(high.y, height);
        // The comparisons are strict, so two boxes that only share an edge do not count as
        // overlapping.
        for (const auto& [otherLow, otherHigh] : boxes)
            EXPECT_FALSE(low.x < otherHigh.x && otherLow.x < high.x && low.y < otherHigh.y && otherLow.y < high.y)
                << "buttons overlap";
        boxes.emplace_back(low, high);
        // A press on its centre lands on the button itself, not on what covers it.
        const auto hits = engine::EventSystem::Instance().RaycastAll(ScreenCentre(button));
        ASSERT_FALSE(hits.empty());
        bool within = false;
        // The front hit may be a child such as the face, so the walk goes up the parents until it
        // meets the button or runs out.
        for (const engine::Transform* at = &hits.front().gameObject->transform(); at && !within; at = at->parent())
            within = &at->gameObject() == button;
        EXPECT_TRUE(within);
    }
    // The last button made is dragged onto the field like the first.
    DragButtonTo(3006, ScreenOf(AimAt(5, 3)));
    ASSERT_EQ(controller->SetTroopsHistory().size(), 1u);
    EXPECT_EQ(controller->SetTroopsHistory().begin()->second.UnitId, 3006);
}

TEST_F(HudButtonsTest, AClickOnAButtonShowsTheUnitSheetOnlyBeforeTheFightAndAfterTheFirstDrag) {
    // A reference to the service's own list, so the sizes read later include sheets opened in the
    // meantime.
    const std::vector<KV::IUnit*>& sheets = testing_support::InstalledNullUnitSheets()->sheetUnits;
    // The first drag of the tutorial comes before any sheet: the buttons take no click.
    KV::DataBase::SetInt(KV::GuideKey::FirstDrag, 0);
    KV::WQUIPage::ClosePage<UIBattleSetter>();
    KV::WQUIPage::ShowPage<UIBattleSetter>();
    Deploy();
    EXPECT_TRUE(Button(1010)->GetComponent<KV::UIDragTrigger>()->onClick.Empty());

    KV::DataBase::SetInt(KV::GuideKey::FirstDrag, 1);
    KV::WQUIPage::ClosePage<UIBattleSetter>();
    KV::WQUIPage::ShowPage<UIBattleSetter>();
    Deploy();
    engine::PointerEventData click;
    Button(1010)->GetComponent<KV::UIDragTrigger>()->OnPointerClick(click);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.front(), page->Deploy().setUnits.at(1010)) << "the sheet shows the button's preview unit";
    EXPECT_EQ(sheets.front()->VO().ID, 1010);

    field.fighting = true;
    // Calls the handler itself, so it is the handler's own check of the fight that keeps the count
    // at one.
    page->Deploy().TroopOnClick(Button(1010));
    EXPECT_EQ(sheets.size(), 1u) << "no sheet during the fight";
}

struct GreyCase {
    const char* name;
    // Permissions left out of three.
    std::int32_t pool;
    std::int32_t qi;
    // Whether the face of each unit is expected to be grey.
    std::map<std::int32_t, bool> grey;
    // Counts the permissions used, so a pool of 2 reads 1/3; the used number is red until all
    // three are gone.
    std::string permission;
};

TEST_F(HudButtonsTest, FacesGreyWhileQiIsShortOrNoPermissionIsLeft) {
    // A face is grey when its cost is above the Qi or the pool is empty. An equal amount is
    // enough: Qi 4 covers the hero's cost of 4 but not the 6 of unit 1030.
    Deploy();
    // Costs: 1010 3, 1030 6, 3001 2, hero 4; three permissions in all.
    const std::vector<GreyCase> cases = {
        {"Qi 4 covers 3, 2 and 4", 3, 4, {{1010, false}, {1030, true}, {3001, false}, {kHero, false}},
         "<color=red>0</color>/3"},
        {"Qi 2 covers only 2", 2, 2, {{1010, true}, {1030, true}, {3001, false}, {kHero, true}},
         "<color=red>1</color>/3"},
        {"Qi 10 covers all", 1, 10, {{1010, false}, {1030, false}, {3001, false}, {kHero, false}},
         "<color=red>2</color>/3"},
        {"no permission left", 0, 9, {{1010, true}, {1030, true}, {3001, true}, {kHero, true}}, "3/3"},
    };
    for (const GreyCase& c : cases) {
        SetQi(c.qi);
        field.pool = c.pool;
        // The pool is a plain number on the field; the page learns of a change only through this
        // signal.
        field.NotifyPermissions();
        // A permission signal keeps the greys of the Qi rule; a Qi change applies both.
        for (const auto& [id, grey] : c.grey) EXPECT_EQ(FaceGrey(id), grey) << c.name << ": unit " << id;
        // One down and back again, so that the page sees a real change of Qi and ends on the
        // case's value.
        SetQi(c.qi - 1);
        SetQi(c.qi);
        for (const auto& [id, grey] : c.grey) EXPECT_EQ(FaceGrey(id), grey) << c.name << " after Qi: unit " << id;
        EXPECT_EQ(page->Deploy().PermissionText->text(), c.permission) << c.name;
        EXPECT_EQ(Text(Button(1010), "unit/CostPanel/Count"), std::to_string(c.pool)) << c.name;
        EXPECT_EQ(page->Deploy().QiText->text(), std::to_string(c.qi)) << c.name;
    }
    // Without a permission the buttons lose their drag handlers.
    auto* drag = Button(1010)->GetComponent<KV::UIDragTrigger>();
    ASSERT_NE(drag, nullptr);
    // Relies on the last case above, which leaves the pool at 0.
    EXPECT_TRUE(drag->onBeginDrag.Empty());
    field.pool = 1;
    field.NotifyPermissions();
    // The cases above signalled a filled pool several times as well; a single handler shows that
    // they do not pile up.
    EXPECT_EQ(drag->onBeginDrag.Count(), 1u) << "attached once";
}

struct RefusalCase {
    const char* name;
    std::int32_t unitId;
    // Runs after the shared reset in the loop and sets the one thing that should refuse the drag.
    std::function<void()> arrange;
};

TEST_F(HudButtonsTest, ABeginDragWithoutQiOrPermissionOrForASecondHeroSelectsNothing) {
    Deploy();
    const std::vector<RefusalCase> cases = {
        {"Qi 5 short of 6", 1030, [] {}},
        {"no permission left", 1010, [this] { field.pool = 0; }},
        {"the hero stands on the field", kHero, [this] { field.heroOnField = 77; }},
    };
    for (const RefusalCase& c : cases) {
        // Back to a state that refuses nobody for want of permission or for a hero on the field,
        // so each case fails for its own reason only.
        field.pool = 3;
        field.heroOnField = 0;
        c.arrange();
        // Called directly rather than through the trigger, because a button without permissions
        // can have its drag handlers removed and the handler's own check would then not be
        // reached.
        page->Deploy().TroopBeginDrag(Button(c.unitId));
        // -1 means no selection; the page and the controller each keep their own, and both must
        // stay clear.
        EXPECT_EQ(page->Deploy().curInterActiveId, -1) << c.name;
        EXPECT_EQ(controller->Placement().SelectedId(), -1) << c.name;
        EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIDrag>()) << c.name;
    }
}

TEST_F(HudButtonsTest, DraggingAButtonOntoTheFieldPlacesTheUnitOnTheCellUnderThePointer) {
    Deploy();
    DragButtonTo(1010, ScreenOf(AimAt(5, 3)));
    ASSERT_EQ(controller->SetTroopsHistory().size(), 1u);
    for (const auto& [handle, placed] : controller->SetTroopsHistory()) {
        // The history is keyed by a handle, so the loop reads the single entry without knowing its
        // key.
        EXPECT_EQ(placed.UnitId, 1010);
        EXPECT_EQ(placed.Cell, glm::ivec2(5, 3));
    }
    ASSERT_EQ(field.built.size(), 1u);
    // Unit 1010 costs 3, so the Qi drops from 5 to 2 and the pool from 3 to 2, and the text counts
    // one permission used.
    EXPECT_EQ(Qi(), 2);
    EXPECT_EQ(field.pool, 2);
    EXPECT_EQ(Text(Button(1010), "unit/CostPanel/Count"), "2");
    EXPECT_EQ(page->Deploy().PermissionText->text(), "<color=red>1</color>/3");
    EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIDrag>()) << "the drag card closes at the drop";
    EXPECT_EQ(controller->Placement().SelectedId(), -1);
    EXPECT_TRUE(Tips().empty());
    // Qi 2 no longer covers 1010 once the Qi view has counted down.
    clock.Advance(0.5f);
    // 2 is short of the 3 for unit 1010 but still covers the 2 for unit 3001.
    EXPECT_TRUE(FaceGrey(1010));
    EXPECT_FALSE(FaceGrey(3001));
}

struct DropCase {
    const char* name;
    glm::ivec2 cell;
    std::function<void()> arrange;
    // The tip ids expected on screen. A closed cell explains itself with a tip, while ground on
    // the wrong layer is dropped without one.
    std::vector<std::int32_t> tips;
};

TEST_F(HudButtonsTest, ADropThatCannotBePlacedPaysNothing) {
    Deploy();
    const std::vector<DropCase> cases = {
        // Only the bottom eight rows are open.
        {"a cell outside the deploy area", {5, 12}, [] {}, {910007}},
        {"ground that is not the battlefield's layer", {5, 3},
         [this] { ground->SetLayer(0); },
         {}},
    };
    for (const DropCase& c : cases) {
        // Tips gather over the whole test, so they are emptied before each drop.
        Tips().clear();
        // The second case changes the ground's layer and nothing sets it back, so a case that
        // needs proper ground has to stand before it.
        c.arrange();
        DragButtonTo(3001, ScreenOf(AimAt(c.cell.x, c.cell.y)));
        EXPECT_TRUE(controller->SetTroopsHistory().empty()) << c.name;
        EXPECT_TRUE(field.built.empty()) << c.name;
        EXPECT_EQ(Qi(), 5) << c.name;
        EXPECT_EQ(field.pool, 3) << c.name;
        EXPECT_EQ(Tips(), c.tips) << c.name;
        // The selection must end with a failed drop too, or the unit would still be held when the
        // next drag starts.
        EXPECT_EQ(controller->Placement().SelectedId(), -1) << c.name;
        EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIDrag>()) << c.name;
    }
}

TEST_F(HudButtonsTest, TheSellFaceShowsFromTheSecondWorldOnAndTheRefundWhileASaleIsOffered) {
    Deploy();
    engine::GameObject* call = page->Deploy().CallTroopGO.get();
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(Shown(call, ""));
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Deploy);
    EXPECT_TRUE(Shown(call, "Call"));
    EXPECT_EQ(Text(call, "Call/num"), "10");

    KV::Model::SaveObject().MaxMap = 1;
    page->Deploy().SetTroopButtonState(UIBattleSetter::TroopButtonState::Sell);
    // The request is dropped without a word while MaxMap is 1; from 2 on the same call goes
    // through.
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Deploy) << "nothing is sold in world 1";
    EXPECT_TRUE(Shown(call, "Call"));
    EXPECT_FALSE(Shown(call, "Sell"));

    KV::Model::SaveObject().MaxMap = 2;
    page->Deploy().SetTroopButtonState(UIBattleSetter::TroopButtonState::Sell);
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Sell);
    EXPECT_FALSE(Shown(call, "Call"));
    EXPECT_TRUE(Shown(call, "Sell"));
    page->Deploy().SetSellable(true, 12);
    EXPECT_TRUE(page->Deploy().isTroopSellable);
    EXPECT_TRUE(Shown(call, "Sell/Price"));
    EXPECT_EQ(Text(call, "Sell/Price"), "+12");
    page->Deploy().SetSellable(false, 12);
    // With false the refund is hidden, whatever amount is passed along.
    EXPECT_FALSE(Shown(call, "Sell/Price"));

    // While the call popup is open the button stays on its sell face.
    page->Deploy().isShowCallView = true;
    page->Deploy().SetTroopButtonState(UIBattleSetter::TroopButtonState::Deploy);
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Sell);
    page->Deploy().isShowCallView = false;
    // The change refused while the popup was open is not remembered, so it has to be asked for
    // again once the flag is down.
    page->Deploy().SetTroopButtonState(UIBattleSetter::TroopButtonState::Deploy);
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Deploy);
    EXPECT_TRUE(Shown(call, "Call"));
    EXPECT_FALSE(Shown(call, "Call/glow"));
    EXPECT_FALSE(Shown(call, "Call/newSign"));
}

TEST_F(HudButtonsTest, APlacedTroopDroppedOnTheSellFaceIsSoldForItsStars) {
    field.mode = KV::BattleManagerMode::Default;
    Deploy();
    ASSERT_TRUE(Place(1010, Corner(2, 2), std::string("2")));
    // The field keeps its own record of where units stand, so it is told separately from the
    // controller's placement.
    field.AddTroopSetPos(controller->Placement().FirstUnitOf(HandleAt({2, 2})), 2, 2);
    ASSERT_EQ(field.pool, 2);

    // Picking the troop up turns the button to its sell face with the refund.
    DragFromField({2, 2});
    engine::GameObject* call = page->Deploy().CallTroopGO.get();
    EXPECT_EQ(page->Deploy().CurTroopButtonState, UIBattleSetter::TroopButtonState::Sell);
    EXPECT_TRUE(Shown(call, "Sell"));
    EXPECT_TRUE(Shown(call, "Sell/Price"));
    // The refund shown is the amount that the sale pays into the star record below.
    EXPECT_EQ(Text(call, "Sell/Price"), "+24");

    // The finger rests on the button when the troop is dropped.
    feed->Down(engine::Time::unscaledTime() + 0.01f, ScreenCentre(call));
    clock.Step(2);
    EXPECT_TRUE(controller->TrySellTroop(true));
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 24);
    EXPECT_TRUE(controller->SetTroopsHistory().empty());
    // A sale also gives the permission back: 2 left becomes 3.
    EXPECT_EQ(field.pool, 3);
    EXPECT_FALSE(Shown(call, "Sell/Price"));
    // Ends the press on the button, so the next one starts at a new place.
    feed->Cancel(engine::Time::unscaledTime() + 0.01f, ScreenCentre(call));
    clock.Step(2);

    // Off the button nothing is sold. (The troop stood on the field before: placed
    // again, it is not paid for.)
    controller->SelectTroopIdToSet(1010);
    controller->ShowSelectToSet(Corner(4, 2), KV::ControllerShowUnitFor::Set, std::string("1"));
    ASSERT_TRUE(controller->SetPlacedTroop(Corner(4, 2), true, std::string("1")));
    field.AddTroopSetPos(controller->Placement().FirstUnitOf(HandleAt({4, 2})), 4, 2);
    DragFromField({4, 2});
    // Same drop as before with the finger over the field: the sale is turned down and the stars
    // stay at 24.
    feed->Down(engine::Time::unscaledTime() + 0.01f, ScreenOf(Corner(8, 5)));
    clock.Step(2);
    EXPECT_FALSE(controller->TrySellTroop(true));
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 24);
}

struct FightGreyCase {
    const char* name;
    std::function<void()> arrange;
    // Expected both for the grey button and for the tip beside it, which show together.
    bool grey;
};

TEST_F(HudButtonsTest, TheFightButtonGreysWhileNothingIsPlacedOrMoreCanBeDeployed) {
    Deploy();
    // Grey when nothing is placed, or when a permission is left and the stars pay for another call
    // at 10. So 10 stars grey the button and 9 do not, and with an empty pool even 30 leave it
    // lit.
    const std::vector<FightGreyCase> cases = {
        {"nothing placed", [] {}, true},
        {"placed, permissions and stars for a call left",
         [this] {
             field.positions = {{1010, {1, 1}}};
             KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 10, 1);
         },
         true},
        {"placed, permissions left but too few stars",
         [this] {
             field.positions = {{1010, {1, 1}}};
             KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 9, 1);
         },
         false},
        {"placed, stars but no permission",
         [this] {
             field.positions = {{1010, {1, 1}}};
             field.pool = 0;
             KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 30, 1);
         },
         false},
    };
    for (const FightGreyCase& c : cases) {
        // Clears what the case before arranged, since the cases set only what they need.
        field.positions.clear();
        field.pool = 3;
        KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 0, 1);
        c.arrange();
        // The state is already Deploy; the call is made because it also refreshes the fight button
        // and the star count from the field and the record.
        page->Deploy().SetTroopButtonState(UIBattleSetter::TroopButtonState::Deploy);
        EXPECT_EQ(KV::HudWidgets::IsGrey(page->Deploy().FightButton->GetComponent<engine::Image>()), c.grey) << c.name;
        EXPECT_EQ(Shown(page->Deploy().FightTips.get(), ""), c.grey) << c.name;
        EXPECT_EQ(Text(page->Deploy().CallTroopGO.get(), "Content/Record/Count"),
                  std::to_string(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1)))
            << c.name;
    }
}

// The first world's summon guide masks the page around the call button; a fight
// started another way than by its steps (the fight button, the automatic player) takes
// the guide and its mask away.
TEST_F(HudButtonsTest, AFightStartedWhileTheSummonGuideShowsTakesItsMaskAway) {
    // A fatal failure inside the helper returns only from the helper, so it has to be caught here
    // to stop the test.
    ASSERT_NO_FATAL_FAILURE(DeployWithTheSummonGuide());
    page->OnStartFight();
    clock.Step(2);
    EXPECT_EQ(KV::GuideSystem::Running(), KV::GuideCode::None);
}

// The placements used up during the summon guide show the start (under the guide's
// mask) but leave the guide's hand and text where a person still needs them; once no
// guide runs, the same count closes the HUD's own overlay.
TEST_F(HudButtonsTest, ThePlacementsUsedUpKeepTheSummonGuidesHandUntilItsStepIsDone) {
    ASSERT_NO_FATAL_FAILURE(DeployWithTheSummonGuide());
    auto* guide = KV::WQUIPage::GetPage<KV::UIGuide>();
    // The handle is dereferenced from here on, so a missing guide page or handle ends the test at
    // this point.
    ASSERT_TRUE(guide && guide->isActivated && guide->ClickHandleTF);
    ASSERT_TRUE(guide->ClickHandleTF->gameObject().activeInHierarchy());

    // Feeds the page a count of 0 without touching the field's pool, so only the view reacts.
    page->Deploy().AllSetPermissionCountView(0);
    clock.Step(2);
    EXPECT_TRUE(page->Deploy().FightButton->activeSelf());
    EXPECT_TRUE(guide->isActivated) << "the hand at the call button stays";
    EXPECT_TRUE(guide->ClickHandleTF->gameObject().activeInHierarchy());

    KV::GuideSystem::CloseGuide(KV::GuideCode::SummonBeginGuide);
    ASSERT_EQ(KV::GuideSystem::Running(), KV::GuideCode::None);
    // Brings the overlay up with no guide running, the state in which the same count of 0 is
    // expected to close it.
    KV::WQUIPage::GetOrShow<KV::UIGuide>();
    page->Deploy().AllSetPermissionCountView(0);
    EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIGuide>());
}


// The component views the HUD shows over units stay while the bench platform leaves
// and go when the fight starts.
TEST_F(HudButtonsTest, TheComponentViewsGoWhenTheFightStarts) {
    KV::UIHud* hud = KV::WQUIPage::ShowPage<KV::UIHud>();
    ASSERT_NE(hud, nullptr);
    // An arbitrary key; registering and looking up only have to use the same owner and name.
    const std::uint64_t owner = 4242;
    KV::HUD::Register<engine::Image>(owner, hud->ComponentView.get(), "ComponentView", KV::UIHud::Self);
    ASSERT_NE((KV::HUD::GetValue<engine::Image>(owner, "ComponentView")), nullptr);
    controller->SetMode(KV::ControllerMode::Playing);
    clock.Advance(0.3f);
    // Still there 0.3 seconds after the switch to Playing and gone at 0.8, so the views are not
    // removed at the moment the mode is set.
    EXPECT_NE((KV::HUD::GetValue<engine::Image>(owner, "ComponentView")), nullptr);
    clock.Advance(0.5f);
    EXPECT_EQ(controller->GetControllerMode(), KV::ControllerMode::Playing);
    EXPECT_EQ((KV::HUD::GetValue<engine::Image>(owner, "ComponentView")), nullptr);
}

} // namespace
