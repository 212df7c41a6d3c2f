/*
 * Builds path components from JSON templates, puts them on game objects and checks that the
 * settings arrive and take effect. Registration comes first, since the registry creates a
 * component by its name; Load then fills it and AddComponent hands it to an object. Agents and
 * graph updates work on whichever path service is active, so one has to exist before they are
 * used. Agents move their transform as frames are stepped, while graph updates wait in the service
 * until a flush.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/path/GraphUpdateComponent.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/path/PathComponents.h"
#include "engine/path/PathService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/path/PathServiceComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "PathTestGrid.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::PathAgentComponent;
using path_test::Cell;

namespace {
class PathComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_unique<engine::PathService>();
        // No obstacles are placed, so all 30 nodes are walkable and the tests see just what the
        // components change.
        service->AddGridGraph(path_test::GridSettings(10, 3));
        service->Scan();
    }
    void TearDown() override {
        testing_support::ResetEngineState();  // scene objects go before the service
        service.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<engine::PathService> service;
};
} // namespace

TEST_F(PathComponentsTest, TemplateSettingsAndTheAgentDrivesTheTransform) {
    engine::RegisterPathComponents();
    auto made = engine::ComponentRegistry::Instance().Create("PathAgent");
    ASSERT_NE(made, nullptr);
    // Both masks are bit sets: 9 selects graphs 0 and 3, of which the fixture has graph 0, and 5
    // allows tags 0 and 2. Freshly scanned nodes have tag 0, so the agent may enter them.
    made->Load(nlohmann::json::parse(
        R"({"maxSpeed": 2.5, "rotationSpeed": 720, "graphMask": 9, "traversableTags": 5, "tagPenalties": [0, 40]})"));
    GameObject* creature = GameObject::Create("creature");
    // The object holds the component from here on, so it is reached through the returned pointer.
    // The cast relies on the name "PathAgent" creating this type.
    auto* mover = static_cast<PathAgentComponent*>(creature->AddComponent(std::move(made)));
    EXPECT_EQ(mover->agent().maxSpeed, 2.5f);
    EXPECT_EQ(mover->seeker().graphMask, 9u);
    EXPECT_EQ(mover->seeker().traversal.traversableTags, 5u);
    // Penalties are indexed by tag: the second entry, 40, belongs to tag 1.
    EXPECT_EQ(mover->seeker().traversal.tagPenalties[1], 40u);
    EXPECT_TRUE(mover->agent().enabled());

    // A copy of the object carries the settings.
    GameObject* copy = engine::Object::Instantiate(*creature);
    EXPECT_EQ(copy->GetComponent<PathAgentComponent>()->agent().maxSpeed, 2.5f);
    EXPECT_EQ(copy->GetComponent<PathAgentComponent>()->seeker().graphMask, 9u);

    // The agent starts from where the transform stands and moves it.
    creature->transform().SetPosition(Cell(0, 1, 0.15f));
    mover->agent().SetDestination(Cell(9, 1));
    mover->agent().SearchPath();
    // One frame of 0.2 seconds covers 2.5 * 0.2 = 0.5 units, from x = 0.5 to 1. It also allows a
    // turn of 720 * 0.2 = 144 degrees, more than the quarter turn to +x, so the agent faces its
    // way at once.
    Frames(1, 0.2f);
    EXPECT_NEAR(creature->transform().position().x, 1.f, 1e-4f);
    EXPECT_EQ(creature->transform().position().y, 0.15f);
    EXPECT_NEAR(creature->transform().forward().x, 1.f, 1e-4f);  // turned to walk along +x

    // Moving the transform moves the agent; switching the component off stops it.
    creature->transform().SetPosition(Cell(4, 1, 0.15f));
    // The path from the earlier search is still followed: the agent takes over the new place, x =
    // 4.5, and walks on to 5 without another search.
    Frames(1, 0.2f);
    EXPECT_NEAR(creature->transform().position().x, 5.f, 1e-4f);
    mover->SetEnabled(false);
    EXPECT_FALSE(mover->agent().enabled());
    EXPECT_FALSE(mover->agent().hasPath());
    Frames(3, 0.2f);
    EXPECT_NEAR(creature->transform().position().x, 5.f, 1e-4f);
}

TEST(PathServiceComponentTest, GraphsComeFromTheTemplateAndTheServiceIsActiveWhileLive) {
    // A plain TEST, because the fixture's own service would already be active and the check for no
    // active service below would fail.
    testing_support::ResetEngineState();
    // The names must be known before the template's layers are turned into mask bits.
    // "NoSuchLayer" has no number and adds no bit, so the ground mask is exactly 1 << 9.
    engine::LayerMask::SetLayerName(9, "ObstacleUnitMask");
    engine::LayerMask::SetLayerName(10, "AirObstacleUnitMask");
    engine::RegisterPathComponents();
    auto made = engine::ComponentRegistry::Instance().Create("PathService");
    ASSERT_NE(made, nullptr);
    made->Load(nlohmann::json::parse(R"({"graphs": [
        {"name": "Ground", "width": 14, "depth": 24, "nodeSize": 1, "center": [7, 0, 12], "neighbours": 4,
         "collision": {"shape": "Box", "diameter": 0.8, "layers": ["ObstacleUnitMask", "NoSuchLayer"]}},
        {"name": "Air", "width": 14, "depth": 24, "center": [7, 2.3, 12],
         "collision": {"layers": ["AirObstacleUnitMask"]}}]})"));
    EXPECT_EQ(engine::PathService::Active(), nullptr);  // not on a live object yet

    GameObject* scene = GameObject::Create("Astar");
    // Joining a live object is what makes the service active; loading the template did not.
    auto* holder = static_cast<engine::PathServiceComponent*>(scene->AddComponent(std::move(made)));
    engine::PathService& service = holder->service();
    EXPECT_EQ(engine::PathService::Active(), &service);
    // Stops the test here on a wrong count, since the lines below go through graph(0) and
    // graph(1).
    ASSERT_EQ(service.graphCount(), 2);
    const auto& ground = service.graph(0)->settings();
    EXPECT_EQ(ground.name, "Ground");
    EXPECT_EQ(service.graph(0)->nodeCount(), 14 * 24);
    EXPECT_EQ(ground.neighbours, engine::NeighbourMode::Four);
    EXPECT_EQ(ground.collision.shape, engine::ObstacleShape::Box);
    EXPECT_EQ(ground.collision.mask, 1u << 9);
    EXPECT_EQ(service.graph(1)->settings().collision.mask, 1u << 10);
    EXPECT_EQ(service.graph(1)->NodePosition(0).y, 2.3f);
    // The test sets no obstacle query, so this one comes with the component.
    EXPECT_NE(service.obstacleQuery(), nullptr);

    scene->SetActive(false);
    EXPECT_FALSE(engine::PathService::IsActive());
    testing_support::ResetEngineState();
}

TEST_F(PathComponentsTest, GraphUpdateComponentsApplyTheirSettingsOverTheGivenOutline) {
    engine::RegisterPathComponents();
    auto made = engine::ComponentRegistry::Instance().Create("GraphUpdate");
    ASSERT_NE(made, nullptr);
    made->Load(nlohmann::json::parse(R"({"modifyTag": true, "setTag": 4, "addPenalty": 2})"));
    GameObject* base = GameObject::Create("MapWeightModifier");
    base->AddComponent(std::move(made));
    // Only the copy is applied, so the tags below also show that the loaded settings survived the
    // copying.
    GameObject* copy = engine::Object::Instantiate(*base);
    auto* weight = copy->GetComponent<engine::GraphUpdateComponent>();
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->setTag, 4u);
    // The template does not mention physics; with it off, applying leaves walkability as it was.
    EXPECT_FALSE(weight->updatePhysics);

    // One object, two outlines in turn: each takes the settings it had when applied.
    weight->points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};
    EXPECT_TRUE(weight->Apply());
    weight->points = {{5, 0, 2}, {7, 0, 2}, {7, 0, 3}, {5, 0, 3}};
    weight->setTag = 6;
    // The first update is still queued here, so it must have its own copy of the outline and the
    // tag. If it read them from the component at the flush, both updates would write tag 6 to the
    // second outline and cell (1, 0) would keep tag 0.
    weight->Apply();
    service->FlushGraphUpdates();
    const auto& g = *service->graph(0);
    EXPECT_EQ(g.node(1, 0).tag, 4u);
    // 2 and not 4, as the second outline does not cover this cell.
    EXPECT_EQ(g.node(1, 0).penalty, 2u);
    EXPECT_EQ(g.node(6, 2).tag, 6u);
    EXPECT_EQ(g.node(3, 0).tag, 0u);
    EXPECT_TRUE(g.node(1, 0).walkable);
}
