/*
 * Drives a camera controller with scripted touches, one fixed time step per frame, and compares
 * camera position, glide speed and handler calls with worked-out numbers. The fixture registers
 * the systems, installs the scripted input and places the tagged camera before a test creates its
 * controller, because the controller picks up the main camera when it awakes. Script times are in
 * seconds and line up with multiples of dt, so the first frame, at 0.02, sees the first touch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ecs/AController.h"
#include "core/ecs/CoreSystems.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

struct FieldController : AController {
    KV_FRAMEWORK_PARENT(FieldController, AController)
    FieldController() : AController(ControllerType::BattleController, typeid(FieldController)) {}
    void OnAwake() override {
        AController::OnAwake();
        // The senses set here as 1 and 0.1 both read back as 0.3, so later sums must use 0.3 and
        // not these arguments.
        SetControlSense(1.f);
        SetCameraControlDragSense(0.1f);
        SetCameraControlFlagX(true);
        leftBound = -5.f;
        rightBound = 5.f;
    }
};

struct AControllerTest : testing_support::FrameworkTest {
    // Shared with the input backend, so a test can go on adding touches to the script after SetUp
    // has handed it over.
    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::Transform* cam = nullptr;
    static constexpr float dt = 0.02f;

    void SetUp() override {
        FrameworkTest::SetUp();
        CoreSystems::Register();
        AController::RegisterSystems();
        engine::Screen::SetSize(1000, 2000);
        engine::Input::SetBackend(feed);
        Singleton<InputSystem>::Dock();
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 10, 0});
        go->transform().SetEulerAngles({90, 0, 0});
        go->AddComponent<engine::Camera>();
        cam = &go->transform();
    }
    // Creation goes through the pool, which awakes the controller; by the time this returns,
    // OnAwake has written the bounds and senses.
    FieldController& Make() { return Singleton<ObjectPool>::Dock().Create<FieldController>(); }
    float CamX() const { return cam->position().x; }
};

TEST_F(AControllerTest, AwakeTakesTheMainCameraAndTheSenses) {
    FieldController& c = Make();
    EXPECT_TRUE(c.Enable());
    EXPECT_EQ(c.CameraTF(), cam);
    EXPECT_EQ(c.EffectCamera(), engine::Camera::main());
    EXPECT_FLOAT_EQ(c.ControlSense(), 0.3f);
    EXPECT_FLOAT_EQ(c.CameraControlDragSense(), 0.3f);
    EXPECT_EQ(c.EntityType(), EntityType::Controller);
}

TEST_F(AControllerTest, DragGlidesThenDecaysUntilATapHaltsIt) {
    FieldController& c = Make();
    // 20 px a frame to the right: the axis reads 2, the camera goes left 0.6 a frame.
    feed->Down(0.02f, {500, 1000});
    for (int i = 1; i <= 3; ++i) feed->Move(0.02f + dt * static_cast<float>(i), {500.f + 20.f * static_cast<float>(i), 1000});
    feed->Up(0.1f, {560, 1000});
    Frames(1, dt);  // down
    Frames(3, dt);  // three drag frames
    EXPECT_TRUE(c.isMovingCamera);
    // An axis of 2 times the sense of 0.3 gives 0.6, and the glide factor of 0.7 already applies
    // in the same frame, leaving 0.42. Three such frames move the camera by 1.26.
    EXPECT_NEAR(c.speed_Camera_X, -0.42f, 1e-5f);
    EXPECT_NEAR(CamX(), -1.26f, 1e-4f);
    Frames(1, dt);  // up: the glide goes on and the flag clears at the end of the frame
    EXPECT_FALSE(c.isMovingCamera);
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        Frames(1, dt);
        speeds.push_back(c.speed_Camera_X);
    }
    EXPECT_NEAR(speeds[1] / speeds[0], 0.7f, 1e-4f);
    EXPECT_NEAR(speeds[2] / speeds[1], 0.7f, 1e-4f);
    float before = CamX();
    // The script resumes at 0.2 while the clock stands at 0.16, so the camera still glides before
    // the touch stops it. The tolerance in the loop absorbs rounding in the summed frame times,
    // which could otherwise cost an extra frame.
    feed->Down(0.2f, {300, 300}).Up(0.25f, {300, 300});
    while (engine::Time::unscaledTime() < 0.2f - 1e-4f) Frames(1, dt);
    EXPECT_EQ(c.speed_Camera_X, 0.f);
    float halted = CamX();
    EXPECT_LT(halted, before);
    Frames(5, dt);
    EXPECT_FLOAT_EQ(CamX(), halted);
}

TEST_F(AControllerTest, DragPastTheBoundStopsExactlyOnIt) {
    FieldController& c = Make();
    // Has to follow Make, since OnAwake writes -5 during creation. With 20 px giving steps of
    // 0.42, 60 px gives 1.26, so the first drag frame would already overshoot -1.
    c.leftBound = -1.f;
    feed->Drag(0.02f, {500, 1000}, {800, 1000}, 0.1f, 5);  // 60 px a frame
    Frames(10, dt);
    EXPECT_FLOAT_EQ(CamX(), -1.f);
    EXPECT_EQ(c.speed_Camera_X, 0.f);
    EXPECT_FLOAT_EQ(cam->position().y, 10.f);
}

TEST_F(AControllerTest, HandlersWaitWhileTheCameraMoves) {
    FieldController& c = Make();
    std::vector<std::string> seen;
    c.upActions.Add([&](engine::Vector3) { seen.push_back("up"); });
    c.downActions.Add([&](engine::Vector3) { seen.push_back("down"); });
    c.moveActions.Add([&](engine::Vector3) { seen.push_back("move"); });
    c.clickActions.Add([&](engine::Vector3) { seen.push_back("click"); });
    feed->Drag(0.02f, {500, 1000}, {560, 1000}, 0.06f, 3);
    Frames(10, dt);
    // The down comes before the first drag frame; the moves and the up are held back.
    EXPECT_EQ(seen, (std::vector<std::string>{"down"}));
    seen.clear();
    // A tap has no travel, so no move is reported, and its down halts what is left of the glide,
    // which lets the up and the click through.
    feed->Tap(0.4f, {300, 300}, 0.04f);
    Frames(30, dt);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(AControllerTest, InactiveOrDormantControllerDoesNothing) {
    FieldController& c = Make();
    int downs = 0;
    c.downActions.Add([&](engine::Vector3) { ++downs; });
    c.SetActive(false);
    feed->Drag(0.02f, {500, 1000}, {600, 1000}, 0.06f, 3);
    Frames(10, dt);
    EXPECT_EQ(downs, 0);
    EXPECT_FLOAT_EQ(CamX(), 0.f);
    // Dormancy drops the handlers and the camera, so the next use of the pooled object starts
    // without listeners of the last one. The bounds are left as they were.
    c.OnDormancy();
    EXPECT_TRUE(c.downActions.Empty());
    EXPECT_EQ(c.CameraTF(), nullptr);
    EXPECT_FALSE(c.CameraControlFlagX());
    EXPECT_FLOAT_EQ(c.leftBound, -5.f);
}

} // namespace
