/*
 * Runs the navigation components inside a live engine loop: JSON becomes components on game
 * objects, and frames of one fixed step then move the agents and update the mesh. Made builds a
 * component from its registered type name, Service adds a mesh service built over the shared test
 * field, and Agent warps a walker to a place. Obstacle changes reach the mesh with a later frame,
 * so the tests run one before they ask for a path. Joining or leaving a service shows at once and
 * is checked with no frame between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavTestField.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::NavMeshService;
using engine::NavPath;
using engine::NavPathStatus;
using nav_test::CellCenter;
using nav_test::OnCellFloor;

namespace {

// Fifty steps make a second, so a speed of 2 is 0.04 units a step. SetUp gives engine::Time the
// same value, which is what lets one frame of kDt carry one fixed step.
constexpr float kDt = 0.02f;

// The cast is static and `type` is only a string, so nothing checks that they agree: T must be the
// class registered under that name or a base of it, as engine::Component is in the table test
// below.
template <typename T>
T* Made(const char* type, const char* json, const char* name = "object") {
    auto made = engine::ComponentRegistry::Instance().Create(type);
    EXPECT_NE(made, nullptr) << type;
    if (!made) return nullptr;
    // Loaded before AddComponent, so the component has its values by the time it joins the object.
    made->Load(nlohmann::json::parse(json));
    GameObject* go = GameObject::Create(name);
    return static_cast<T*>(go->AddComponent(std::move(made)));
}

class NavComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types must be in the registry before Made asks for them by name; otherwise Create
        // has nothing to return.
        engine::RegisterNavComponents();
        engine::Time::setFixedDeltaTime(kDt);
    }
    NavMeshService* Service() {
        auto* s = Made<NavMeshService>("NavMeshService", R"({"agentRadius": 0.25, "maxAgents": 16})", "NavMesh");
        EXPECT_TRUE(s->Build(nav_test::Field()));
        return s;
    }
    NavMeshAgent* Agent(const glm::vec3& at,
                        const char* json = R"({"radius": 0.4, "speed": 2.0, "angularSpeed": 360})") {
        auto* a = Made<NavMeshAgent>("NavMeshAgent", json, "creature");
        // The warp may come before any service exists: MembersWaitForAServiceAndGoOnWithTheNextOne
        // places its agent this way and finds it on the mesh once a service is built.
        a->Warp(at);
        return a;
    }
    // Frames of one fixed step each, until `done` holds (at most `max`); the frames run.
    int FramesUntil(const std::function<bool()>& done, int max) {
        // Counts from 1 so that a success is above 0 even when the first frame is enough; callers
        // test for that, and -1 means that the limit ran out.
        for (int i = 1; i <= max; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
};

} // namespace

// The values are chosen so that a dropped one shows: an angular speed of 240 and a priority of 70,
// for instance, are not the 120 and 50 that the next test expects as defaults.
TEST_F(NavComponentsTest, TemplatePropertiesLoadAndCopiesKeepThem) {
    auto* agent = Made<NavMeshAgent>("NavMeshAgent",
                                     R"({"radius": 0.35, "speed": 1.3, "angularSpeed": 240, "acceleration": 12,
                                         "avoidancePriority": 70, "height": 1.5, "stoppingDistance": 0.2})");
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->radius(), 0.35f);
    EXPECT_FLOAT_EQ(agent->speed(), 1.3f);
    EXPECT_FLOAT_EQ(agent->angularSpeed(), 240.f);
    EXPECT_FLOAT_EQ(agent->acceleration(), 12.f);
    EXPECT_EQ(agent->avoidancePriority(), 70);
    EXPECT_FLOAT_EQ(agent->params().height, 1.5f);
    EXPECT_FLOAT_EQ(agent->params().stoppingDistance, 0.2f);
    auto* obstacle = Made<NavMeshObstacle>("NavMeshObstacle", R"({"center": [0, 0.5, 0.25], "size": [1, 1, 1.5]})");
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->center(), glm::vec3(0.f, 0.5f, 0.25f));
    EXPECT_EQ(obstacle->size(), glm::vec3(1.f, 1.f, 1.5f));
    auto* service = Made<NavMeshService>("NavMeshService", R"({"cellSize": 0.2, "tileSize": 48, "maxObstacles": 300})");
    ASSERT_NE(service, nullptr);
    EXPECT_FLOAT_EQ(service->settings().cellSize, 0.2f);
    EXPECT_EQ(service->settings().tileSize, 48);
    EXPECT_EQ(service->settings().maxObstacles, 300);

    // No JSON is loaded for the copies here, so their values can only have come from the component
    // that was copied.
    GameObject* copy = engine::Object::Instantiate(agent->gameObject());
    EXPECT_FLOAT_EQ(copy->GetComponent<NavMeshAgent>()->speed(), 1.3f);
    EXPECT_EQ(copy->GetComponent<NavMeshAgent>()->avoidancePriority(), 70);
    GameObject* wall = engine::Object::Instantiate(obstacle->gameObject());
    EXPECT_EQ(wall->GetComponent<NavMeshObstacle>()->size(), glm::vec3(1.f, 1.f, 1.5f));
    GameObject* scene = engine::Object::Instantiate(service->gameObject());
    EXPECT_EQ(scene->GetComponent<NavMeshService>()->settings().tileSize, 48);
}

// A row passes when its bad value leaves a log line with the given words and the getter still
// answers with the default, or, for maxAgents, with something above 0.
TEST_F(NavComponentsTest, ValuesOutOfRangeLogAndKeepTheDefault) {
    struct Case {
        const char* type;
        const char* json;
        const char* logged;
        // Takes the base class so that agents, obstacles and services fit in one table. The lambda
        // casts back to the class that the row's `type` names, so the two have to be changed
        // together.
        std::function<bool(engine::Component*)> fellBack;
    };
    // Rows that compare with a fresh NavAgentParams or NavMeshSettings follow a change of the
    // defaults by themselves. The 50, 120 and unit size are written out and must be changed by
    // hand.
    const std::vector<Case> cases = {
        {"NavMeshAgent", R"({"radius": -1})", "\"radius\" must be above 0",
         [](engine::Component* c) {
             return static_cast<NavMeshAgent*>(c)->radius() == engine::NavAgentParams{}.radius;
         }},
        {"NavMeshAgent", R"({"speed": -2})", "\"speed\"",
         [](engine::Component* c) { return static_cast<NavMeshAgent*>(c)->speed() == engine::NavAgentParams{}.speed; }},
        {"NavMeshAgent", R"({"avoidancePriority": 150})", "from 0 to 99",
         [](engine::Component* c) { return static_cast<NavMeshAgent*>(c)->avoidancePriority() == 50; }},
        {"NavMeshAgent", R"({"angularSpeed": -5})", "\"angularSpeed\"",
         [](engine::Component* c) { return static_cast<NavMeshAgent*>(c)->angularSpeed() == 120.f; }},
        {"NavMeshObstacle", R"({"size": [1, 0, 1]})", "\"size\" must be above 0",
         [](engine::Component* c) { return static_cast<NavMeshObstacle*>(c)->size() == glm::vec3(1.f); }},
        {"NavMeshService", R"({"cellSize": 0})", "\"cellSize\"",
         [](engine::Component* c) {
             return static_cast<NavMeshService*>(c)->settings().cellSize == engine::NavMeshSettings{}.cellSize;
         }},
        {"NavMeshService", R"({"agentMaxSlope": 95})", "between 0 and 90",
         [](engine::Component* c) {
             return static_cast<NavMeshService*>(c)->settings().agentMaxSlope ==
                    engine::NavMeshSettings{}.agentMaxSlope;
         }},
        {"NavMeshService", R"({"maxAgents": 0})", "\"maxAgents\"",
         [](engine::Component* c) { return static_cast<NavMeshService*>(c)->maxAgents() > 0; }},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that a message logged by an earlier row cannot satisfy
        // this one.
        engine::log::Capture capture;
        auto* made = Made<engine::Component>(c.type, c.json);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(capture.Contains(c.logged)) << c.type << " " << c.json;
        EXPECT_TRUE(c.fellBack(made)) << c.type << " " << c.json;
    }
    // A value of the wrong kind throws for the template loader to report.
    auto made = engine::ComponentRegistry::Instance().Create("NavMeshAgent");
    EXPECT_ANY_THROW(made->Load(nlohmann::json::parse(R"({"radius": "wide"})")));
}

TEST_F(NavComponentsTest, TheAgentWalksItsObjectOnTheFixedStepKeepingItsHeightAndTurningToItsWay) {
    Service();
    // Raised 0.15 above the field's height of 0, to show later that walking keeps the object's own
    // height instead of dropping it to the ground.
    const glm::vec3 from = CellCenter(3, 2) + glm::vec3(0.f, 0.15f, 0.f);
    NavMeshAgent* agent = Agent(from);
    ASSERT_TRUE(agent->isOnNavMesh());
    const glm::vec3 to = CellCenter(10, 2);
    ASSERT_TRUE(agent->SetDestination(to));
    EXPECT_EQ(agent->destination(), to);
    // Thirty steps are 0.6 s. At 360 degrees a second the quarter turn needs 0.25 s, about 13
    // steps, so the turn is over while the 7 units of the way are not.
    Frames(30, kDt);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    const engine::Transform& t = agent->transform();
    EXPECT_GT(t.position().x, from.x + 0.3f);
    EXPECT_FLOAT_EQ(t.position().y, 0.15f);
    // Walking toward +x: turned a quarter round about y.
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1.f);
    // Seven units at 2 a second take about 3.5 s, some 175 steps; the limit of 1000 only keeps a
    // stuck agent from looping on.
    ASSERT_GT(FramesUntil([&] { return !agent->hasPath(); }, 1000), 0);
    EXPECT_NEAR(t.position().x, to.x, 0.15f);

    // Put somewhere else by other code, the agent walks on from there.
    agent->transform().SetPosition(CellCenter(10, 10) + glm::vec3(0.f, 0.15f, 0.f));
    // The frame gives the agent a step in which it could pull the object back to its old place, at
    // z = -14.25 instead of -2.25.
    Frames(1, kDt);
    EXPECT_NEAR(agent->transform().position().z, CellCenter(10, 10).z, 1e-3f);
    NavPath path;
    EXPECT_TRUE(agent->CalculatePath(CellCenter(10, 20), path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The path must start from the new position; a crowd that still held the old one would put the
    // first corner in row 2.
    EXPECT_NEAR(path.corners.front().z, CellCenter(10, 10).z, 0.05f);

    // Disabled, it leaves the crowd and answers as an agent on no mesh.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(to));
    EXPECT_FALSE(agent->CalculatePath(to, path));
    // `path` still held the complete path from above, so this also shows that a refused call
    // resets the result it is given.
    EXPECT_EQ(path.status, NavPathStatus::None);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.f));
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Enabling puts the agent back on the mesh but does not bring back a destination from before.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavComponentsTest, AnObstacleSwitchedOnBlocksTheWayAndSwitchedOffOrMovedFreesIt) {
    NavMeshService* service = Service();
    // A wall of one box across the field but for its last column.
    GameObject* wall = GameObject::Create("wall");
    // Centred at x = -0.5 and 13 wide, the box covers x from -7 to 6, which leaves column 13 (6 to
    // 7) open. Its depth of 1.5 fills row 12.
    wall->transform().SetPosition(glm::vec3(-0.5f, 0.f, CellCenter(0, 12).z));
    auto* obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->SetCenter(glm::vec3(0.f, 0.5f, 0.f));
    obstacle->SetSize(glm::vec3(13.f, 1.f, 1.5f));
    EXPECT_TRUE(obstacle->placed());
    Frames(1, kDt);
    const glm::vec3 from = CellCenter(2, 4);
    const glm::vec3 to = CellCenter(2, 20);
    NavPath around = service->mesh().FindPath(from, to);
    ASSERT_EQ(around.status, NavPathStatus::Complete);
    // An unhindered path has two corners, its start and its end, so a third one means that the
    // path bends around the box.
    EXPECT_GT(around.corners.size(), 2u);

    obstacle->SetEnabled(false);
    EXPECT_FALSE(obstacle->placed());
    Frames(1, kDt);
    EXPECT_EQ(service->mesh().FindPath(from, to).corners.size(), 2u);
    obstacle->SetEnabled(true);
    Frames(1, kDt);
    EXPECT_GT(service->mesh().FindPath(from, to).corners.size(), 2u);

    // Moved far off the way, the box stands where it was moved to.
    wall->transform().SetPosition(glm::vec3(-0.5f, 0.f, CellCenter(0, 22).z));
    Frames(1, kDt);
    EXPECT_EQ(service->mesh().FindPath(from, to).corners.size(), 2u);
    EXPECT_FALSE(service->mesh().OnMesh(CellCenter(5, 22), 0.1f));
    // A move must take the old box away as well as add the new one; a count of 2 would mean that
    // the first was left behind.
    EXPECT_EQ(service->mesh().obstacleCount(), 1);
    // Destroying the object has to withdraw its box too. The frame after it lets the mesh open the
    // ground again.
    engine::Object::DestroyImmediate(wall);
    Frames(1, kDt);
    EXPECT_EQ(service->mesh().obstacleCount(), 0);
    EXPECT_TRUE(service->mesh().OnMesh(CellCenter(5, 22), 0.1f));
}

TEST_F(NavComponentsTest, MembersWaitForAServiceAndGoOnWithTheNextOne) {
    NavMeshAgent* agent = Agent(CellCenter(4, 4));
    auto* obstacle = Made<NavMeshObstacle>("NavMeshObstacle", R"({"size": [1, 1, 1.5]})", "tower");
    obstacle->transform().SetPosition(OnCellFloor(8, 8));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(obstacle->placed());

    NavMeshService* first = Service();
    // No frame has run since the service was built: the waiting agent and obstacle are taken in
    // during the build or before it returns to the test.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(obstacle->placed());
    EXPECT_EQ(first->crowd().agentCount(), 1);
    EXPECT_EQ(NavMeshService::Active(), first);

    NavMeshService* second = Service();
    EXPECT_EQ(NavMeshService::Active(), second);
    // A newer service becomes the active one but does not draw members away from a service that is
    // still enabled.
    EXPECT_EQ(first->crowd().agentCount(), 1);
    // Disabling hands the members over within the call: the agent leaves one crowd and is in the
    // other before any frame runs.
    first->SetEnabled(false);
    EXPECT_EQ(first->crowd().agentCount(), 0);
    EXPECT_EQ(second->crowd().agentCount(), 1);
    EXPECT_EQ(second->mesh().obstacleCount(), 1);
    EXPECT_TRUE(agent->isOnNavMesh());

    // The first service is still disabled here, so there is none to fall back on and the members
    // wait again.
    engine::Object::DestroyImmediate(&second->gameObject());
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(obstacle->placed());
    // Enabled again without a second Build, the first service still has a mesh to put its members
    // on.
    first->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(obstacle->placed());
}

TEST_F(NavComponentsTest, AnAgentTakingOverFromItsOwnObstacleStaysWhereItStands) {
    NavMeshService* service = Service();
    const glm::vec3 at = CellCenter(6, 10) + glm::vec3(0.f, 0.15f, 0.f);
    GameObject* creature = GameObject::Create("creature");
    creature->transform().SetPosition(at);
    auto* obstacle = creature->AddComponent<NavMeshObstacle>();
    auto* agent = creature->AddComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    Frames(1, kDt);
    // The default box is 1 wide, so walkable ground is at least 0.5 from its middle, out of reach
    // of 0.3.
    EXPECT_FALSE(service->mesh().OnMesh(at, 0.3f));

    // The obstacle goes and the agent comes in the same frame, before the next step.
    obstacle->SetEnabled(false);
    // The box is still cut out of the mesh at this moment, as removals wait for the next step. An
    // agent placed on the nearest walkable ground would be shifted by half a unit or more, which
    // the 1e-3 checks below would catch.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    Frames(1, kDt);
    const glm::vec3 now = agent->transform().position();
    EXPECT_NEAR(now.x, at.x, 1e-3f);
    EXPECT_NEAR(now.z, at.z, 1e-3f);
}
