#include "tests/battle/core/controller/DeployFieldTest.h"

#include "core/hub/Source.h"
#include "core/media/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

using Cell = glm::ivec2;
using testing_support::DeployField;
using Troops = std::vector<std::tuple<std::int32_t, std::int32_t, Cell>>;

// Three field places in all: free permissions plus placed troops stay three.
class DropsTest : public testing_support::DeployFieldTest {
protected:
    void SetUp() override {
        DeployFieldTest::SetUp();
        stages = MakeBench(3);
    }
    void PlaceAt(std::int32_t unitId, Cell cell, const std::string& save) {
        ASSERT_TRUE(Place(unitId, Corner(cell.x, cell.y), save));
        field.AddTroopSetPos(FirstUnit(cell), cell.x, cell.y);
    }
    KV::AUnit* FirstUnit(Cell cell) {
        return controller->Placement().FirstUnitOf(HandleAt(cell));
    }
    std::deque<engine::GameObject*> Under(Cell cell) {
        std::deque<engine::GameObject*> handles;
        if (engine::GameObject* handle = HandleAt(cell)) handles.push_back(handle);
        return handles;
    }
    // Battle stars: sales are confirmed at once.
    std::int32_t Stars() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1); }
    std::string Stage(std::size_t i) {
        const auto entry = controller->Bench().EntryOf(stages[i]);
        return entry ? std::to_string(entry->Key) + ":" + entry->Value : "";
    }
    void ExpectInvariant() {
        EXPECT_EQ(field.pool + static_cast<std::int32_t>(controller->SetTroopsHistory().size()), places);
        EXPECT_EQ(controller->SetTroopsHistory().size(), field.positions.size());
    }

    std::vector<engine::GameObject*> stages;
    // Field places of the battle.
    std::int32_t places = 3;
};

TEST_F(DropsTest, ABenchTroopOnFreeGroundIsPlacedAndTakesAPlace) {
    controller->Bench().SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 3));
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

TEST_F(DropsTest, WithoutAPermissionABenchTroopGoesBackButStillDisplacesOnePlacedTroop) {
    field.pool = places = 1;
    PlaceAt(1030, {5, 3}, "2");
    controller->Bench().SetEntry(stages[1], Troop(1010, "1"));
    DragFromBench(stages[1], Corner(9, 3));
    controller->PlaceCachedTroop(Corner(9, 3), {9, 3}, {});
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{940208});
    EXPECT_EQ(Stage(1), "1010:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 2, {5, 3}}}));

    DragFromBench(stages[1], Corner(5, 3));
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, Under({5, 3}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {5, 3}}}));
    EXPECT_EQ(Stage(1), "1030:2");
    EXPECT_EQ(field.pool, 0);
    EXPECT_EQ(field.positions, (std::vector<DeployField::Position>{{1010, {5, 3}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, ABenchTroopOnALikeTroopMergesAtTheSameCost) {
    PlaceAt(1010, {5, 3}, "1");
    controller->Bench().SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 3));
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, Under({5, 3}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 2, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.merges.size(), 1u);
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

TEST_F(DropsTest, ABenchTroopNextToTwoPlacedTroopsGoesBack) {
    PlaceAt(1030, {5, 3}, "1");
    PlaceAt(1030, {6, 4}, "1");
    controller->Bench().SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 4));
    std::deque<engine::GameObject*> handles = Under({5, 3});
    handles.push_back(HandleAt({6, 4}));
    controller->PlaceCachedTroop(Corner(5, 4), {5, 4}, handles);
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_EQ(FieldTroops().size(), 2u);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopMovesOrSwapsAndKeepsItsPlaceCount) {
    PlaceAt(1010, {2, 2}, "1");
    PlaceAt(1030, {8, 4}, "3");
    DragFromField({2, 2});
    EXPECT_EQ(FieldTroops().size(), 1u);
    controller->MoveFieldTroop(Corner(11, 6), {2, 2}, {11, 6}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 3, {8, 4}}, {1010, 1, {11, 6}}}));
    ExpectInvariant();

    DragFromField({11, 6});
    controller->MoveFieldTroop(Corner(8, 4), {11, 6}, {8, 4}, Under({8, 4}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {8, 4}}, {1030, 3, {11, 6}}}));
    EXPECT_EQ(field.pool, 1);
    ExpectInvariant();
}

// A troop from the bench pays its cost once (and goes back to its stage when the
// deploy resource is short); moving, swapping or merging placed troops pays nothing.
TEST_F(DropsTest, BenchPlacementsPayOnceAndFieldMovesPayNothing) {
    field.costs[1010] = 2;
    field.costs[1030] = 2;
    controller->Bench().SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(2, 2));
    controller->PlaceCachedTroop(Corner(2, 2), {2, 2}, {});
    controller->Bench().SetEntry(stages[1], Troop(1030, "1"));
    DragFromBench(stages[1], Corner(8, 4));
    controller->PlaceCachedTroop(Corner(8, 4), {8, 4}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {2, 2}}, {1030, 1, {8, 4}}}));
    EXPECT_EQ(Qi(), 1);

    DragFromField({2, 2});
    controller->MoveFieldTroop(Corner(11, 6), {2, 2}, {11, 6}, {});
    DragFromField({11, 6});
    controller->MoveFieldTroop(Corner(8, 4), {11, 6}, {8, 4}, Under({8, 4}));
    DragFromField({8, 4});
    controller->PutBackFieldTroop();
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 1, {11, 6}}, {1010, 1, {8, 4}}}));
    EXPECT_EQ(Qi(), 1);

    // Short of the cost: the bench troop stays on its stage; nothing is placed free.
    controller->Bench().SetEntry(stages[2], Troop(1010, "1"));
    DragFromBench(stages[2], Corner(2, 6));
    controller->PlaceCachedTroop(Corner(2, 6), {2, 6}, {});
    EXPECT_EQ(Stage(2), "1010:1");
    EXPECT_EQ(FieldTroops().size(), 2u);
    EXPECT_EQ(Qi(), 1);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopMergedOntoALikeOneFreesAPlace) {
    PlaceAt(1010, {2, 2}, "1");
    PlaceAt(1010, {8, 4}, "1");
    field.costs[1010] = 2;
    DragFromField({2, 2});
    controller->MergeOntoFieldTroop(HandleAt({8, 4}), true);
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 2, {8, 4}}}));
    EXPECT_EQ(field.pool, 2);
    // The merged troop is not paid for again.
    EXPECT_EQ(Qi(), 5);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopOnAStageGoesToTheBenchOrSwapsWithItsTroop) {
    PlaceAt(1010, {2, 2}, "1");
    DragFromField({2, 2});
    controller->Drops().DropFieldTroopOnStage(stages[0]);
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(field.pool, 3);
    ExpectInvariant();

    PlaceAt(1010, {2, 2}, "1");
    controller->Bench().SetEntry(stages[1], Troop(1030, "2"));
    DragFromField({2, 2});
    controller->Drops().DropFieldTroopOnStage(stages[1]);
    EXPECT_EQ(Stage(1), "1010:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 2, {2, 2}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, ASwapWhoseStageTroopCannotBeBuiltPutsTheDraggedTroopBack) {
    PlaceAt(1010, {2, 2}, "1");
    // A stage troop of a unit the table does not know cannot be built anywhere.
    controller->Bench().SetEntry(stages[0], Troop(4242, "1"));
    DragFromField({2, 2});
    controller->Drops().DropFieldTroopOnStage(stages[0]);
    EXPECT_EQ(Stage(0), "4242:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {2, 2}}}));
    EXPECT_EQ(field.positions, (std::vector<DeployField::Position>{{1010, {2, 2}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, AMoveWithNothingBuiltPutsTheTroopBackOrOnTheBench) {
    PlaceAt(1010, {2, 2}, "1");
    DragFromField({2, 2});
    // The new place is closed: the troop goes back where it stood.
    field.open = [](Cell cell) { return cell.x < 4; };
    controller->MoveFieldTroop(Corner(8, 4), {2, 2}, {8, 4}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {2, 2}}}));
    ExpectInvariant();

    // Nothing can be built at all: it is kept on the bench instead of being lost.
    DragFromField({2, 2});
    field.failBuilds = true;
    controller->MoveFieldTroop(Corner(3, 4), {2, 2}, {3, 4}, {});
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(Stage(0), "1010:1");
    ExpectInvariant();
}

TEST_F(DropsTest, SalesPayByStarLevelAndFreeTheFieldPlace) {
    testing_support::NullControllerHud& hud = *testing_support::InstalledNullControllerHud();
    hud.hitName = "CallOrSellTroop";
    hud.troopButtonState = 2;
    PlaceAt(1010, {2, 2}, "2");
    DragFromField({2, 2});
    EXPECT_TRUE(controller->TrySellTroop(true));
    EXPECT_EQ(Stars(), 24);
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(field.pool, 3);
    ExpectInvariant();

    controller->Bench().SetEntry(stages[0], Troop(1010, "3"));
    DragFromBench(stages[0], Corner(5, 3));
    EXPECT_TRUE(controller->TrySellTroop(false));
    EXPECT_EQ(Stars(), 24 + 48);
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.pool, 3);

    // A hero is never sold.
    controller->Bench().SetEntry(stages[0], Troop(1200, "0"));
    DragFromBench(stages[0], Corner(5, 3));
    EXPECT_FALSE(controller->TrySellTroop(false));
}

TEST_F(DropsTest, ComponentsPlugIntoABenchTroopsSaveText) {
    controller->Bench().SetEntry(stages[0], Troop(1010, "2"));
    controller->PlugComponentToCachedTroop(stages[0], 40, true);
    EXPECT_EQ(Stage(0), "1010:2^SP,40");
    controller->PlugComponentToCachedTroop(stages[0], 41, false);
    EXPECT_EQ(Stage(0), "1010:2^SP,40,41");
}

} // namespace

namespace {

// The same deployment seen through a camera above the field, with the pointer driven
// through the engine's input service: the ground, the troop handles and one bench
// stage carry colliders on their layers, as the battle scene has them.
class PointerDropsTest : public DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();

        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(8);
        ground->transform().SetPosition({0.f, -0.5f, 18.f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({14.f, 1.f, 36.f});

        // A troop handle: its collider on a child, as the template has it.
        std::shared_ptr<engine::GameObject> handle = engine::GameObject::CreateTemplate("SelectUnitHandle");
        std::unique_ptr<engine::GameObject> pad = engine::GameObject::CreateTemplate("Pad");
        pad->SetLayer(9);
        pad->transform().SetLocalPosition({0.5f, 0.1f, 0.75f});
        pad->AddComponent<engine::BoxCollider>()->SetSize({1.f, 0.2f, 1.5f});
        handle->AddTemplateChild(std::move(pad));
        if (!KV::Source::Battle::AssignPrefabs) KV::Source::Battle::AssignPrefabs.emplace();
        (*KV::Source::Battle::AssignPrefabs)["SelectUnitHandle"] = std::move(handle);

        stages[0]->SetLayer(10);
        stages[0]->transform().SetPosition({5.f, 0.f, -3.f});
        stages[0]->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 0.5f, 1.5f});
    }
    void BeforeController() override {
        engine::Screen::SetSize(1000, 2000);
        engine::Input::SetBackend(feed);
        KV::Singleton<KV::InputSystem>::Dock();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.f, 30.f, 12.f});
        cameraObject->transform().SetEulerAngles({90.f, 0.f, 0.f});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        KV::Source::Battle::AssignPrefabs.reset();
        DropsTest::TearDown();
    }
    glm::vec2 Screen(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Presses at `from`, drags in four steps to `to` and releases there, frame by frame.
    void DragPointer(const glm::vec3& from, const glm::vec3& to) {
        const float t = engine::Time::unscaledTime();
        feed->Drag(t + 0.02f, Screen(from), Screen(to), 0.2f, 4);
        Frames(30, 0.02f);
    }
    // A point inside the cell, near its lower left corner.
    glm::vec3 In(std::int32_t x, std::int32_t z) const { return Corner(x, z) + glm::vec3(0.2f, 0.f, 0.2f); }

    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::Camera* camera = nullptr;
};

TEST_F(PointerDropsTest, APlacedTroopDraggedToFreeGroundMoves) {
    PlaceAt(1010, {2, 2}, "1");
    field.mode = KV::BattleManagerMode::Playing;
    DragPointer(In(2, 2), In(8, 4));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {8, 4}}}));
    EXPECT_EQ(field.positions, (std::vector<DeployField::Position>{{1010, {8, 4}}}));
    ExpectInvariant();
}

// Like buildings never merge: a building dragged from the field onto a like one goes
// back where it stood, one dragged from the bench goes back to its stage; both placed
// buildings stand as before, nothing is merged, and no placement is spent or given back.
TEST_F(PointerDropsTest, ABuildingDroppedOnALikeBuildingGoesBackWhereItCameFrom) {
    PlaceAt(3001, {2, 2}, "");
    PlaceAt(3001, {8, 4}, "");
    controller->Bench().SetEntry(stages[0], Troop(3001, ""));
    field.mode = KV::BattleManagerMode::Playing;
    // The placed buildings by cell: one put back is filed again, after the other.
    const auto byCell = [this] {
        Troops troops = FieldTroops();
        std::sort(troops.begin(), troops.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<2>(a).x, std::get<2>(a).y) < std::tie(std::get<2>(b).x, std::get<2>(b).y);
        });
        return troops;
    };
    const Troops placed = byCell();
    ASSERT_EQ(placed.size(), 2u);
    const std::int32_t pool = field.pool;
    struct Case {
        const char* from;
        glm::vec3 at;
    };
    for (const Case& c : {Case{"the field", In(2, 2)}, Case{"the bench", stages[0]->transform().position()}}) {
        SCOPED_TRACE(c.from);
        DragPointer(c.at, In(8, 4));
        EXPECT_EQ(byCell(), placed);
        EXPECT_TRUE(field.merges.empty());
        EXPECT_EQ(field.pool, pool);
        EXPECT_EQ(Stage(0), "3001:");
        ExpectInvariant();
    }
}

TEST_F(PointerDropsTest, ABenchTroopDraggedOntoTheFieldIsPlacedAndATapOnlyShowsIt) {
    controller->Bench().SetEntry(stages[0], Troop(1030, "2"));
    field.mode = KV::BattleManagerMode::Playing;
    // A press and release without a drag leaves the troop on its stage.
    const float t = engine::Time::unscaledTime();
    feed->Tap(t + 0.02f, Screen(stages[0]->transform().position()));
    Frames(10, 0.02f);
    EXPECT_EQ(Stage(0), "1030:2");

    DragPointer(stages[0]->transform().position(), In(6, 5));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 2, {6, 5}}}));
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

} // namespace

namespace {

class PointerComponentsTest : public PointerDropsTest {
protected:
    void SetUp() override {
        PointerDropsTest::SetUp();
        KV::doubles::FixtureTables::Component(40, {}).Type = 5;
        stages[1]->SetLayer(10);
        stages[1]->transform().SetPosition({1.f, 0.f, -3.f});
        stages[1]->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 0.5f, 1.5f});
        field.mode = KV::BattleManagerMode::Playing;
    }
    // The text ids of the two-option boxes asked, and the last box's answers.
    std::vector<std::int32_t> Boxes() const {
        std::vector<std::int32_t> texts;
        for (const auto& box : testing_support::InstalledNullControllerHud()->optionBoxes) texts.push_back(box.textId);
        return texts;
    }
    const testing_support::NullControllerHud::OptionBox& LastBox() const {
        return testing_support::InstalledNullControllerHud()->optionBoxes.back();
    }
};

TEST_F(PointerComponentsTest, AComponentAwaitingTheAnswerStaysOnItsStage) {
    controller->Bench().SetEntry(stages[0], Troop(-40, "0"));
    controller->Bench().SetEntry(stages[1], Troop(1010, "2"));
    // 1010 has no slot of the component's kind: the player is asked.
    DragPointer(stages[0]->transform().position(), stages[1]->transform().position());
    ASSERT_EQ(Boxes(), std::vector<std::int32_t>{940211});
    EXPECT_EQ(Stage(0), "-40:0");
    EXPECT_EQ(Stage(1), "1010:2");
    LastBox().option2();
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(Stage(1), "1010:2^SP,40");

    // Kept: it simply stays where it waited.
    controller->Bench().SetEntry(stages[0], Troop(-40, "0"));
    DragPointer(stages[0]->transform().position(), stages[1]->transform().position());
    ASSERT_EQ(Boxes().size(), 2u);
    LastBox().option1();
    EXPECT_EQ(Stage(0), "-40:0");
    EXPECT_EQ(Stage(1), "1010:2^SP,40");
}

TEST_F(PointerComponentsTest, AComponentOnAFullTroopOrAnotherComponentChangesStages) {
    KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010].ComponentMax = 1;
    controller->Bench().SetEntry(stages[0], Troop(-40, "0"));
    controller->Bench().SetEntry(stages[1], Troop(1010, "1^SP,41"));
    DragPointer(stages[0]->transform().position(), stages[1]->transform().position());
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{940212});
    EXPECT_EQ(Stage(0), "1010:1^SP,41");
    EXPECT_EQ(Stage(1), "-40:0");
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
