#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1000, 2000);
    }
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    Camera* Make(const char* name, Vector3 pos, Vector3 euler) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, LookingDownPutsTheGroundBelowItInTheMiddle) {
    Camera* cam = Make("Cam", {3, 10, 4}, {90, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({3, 0, 4}), {500, 1000, 10});
    // +x is right and +z is up on the screen when looking straight down.
    Vector3 right = cam->WorldToScreenPoint({4, 0, 4});
    Vector3 ahead = cam->WorldToScreenPoint({3, 0, 5});
    EXPECT_GT(right.x, 500.f);
    EXPECT_NEAR(right.y, 1000.f, 1e-3f);
    EXPECT_GT(ahead.y, 1000.f);
    EXPECT_NEAR(ahead.x, 500.f, 1e-3f);
}

TEST_F(CameraTest, ScreenWorldRoundTrips) {
    struct Case {
        bool ortho;
        Vector3 pos, euler;
        engine::Rect viewport;
        engine::Vector2 shift{0.f, 0.f};
    } cases[] = {
        {false, {0, 10, -5}, {50, 0, 0}, {0, 0, 1, 1}},
        {false, {2, 3, 4}, {20, 30, 10}, {0.25f, 0.1f, 0.5f, 0.8f}},
        {true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        {true, {-3, 5, 1}, {35, -60, 0}, {0.5f, 0.5f, 0.5f, 0.5f}},
        {true, {0, 30, -40}, {36, 0, 0}, {0, 0, 1, 1}, {1.5f, -2.f}},
    };
    for (const auto& c : cases) {
        Camera* cam = Make("Cam", c.pos, c.euler);
        cam->orthographic = c.ortho;
        cam->rect = c.viewport;
        cam->lensShift = c.shift;
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(1.5f, 0, 7), Vector3(-4, 2, 3)}) {
            Vector3 screen = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            Vector3 vp = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToScreenPoint(vp), screen);
            ExpectNear(cam->ScreenToViewportPoint(screen), vp);
        }
        // A ray through a screen point passes through the world point seen there.
        Vector3 world(1, 0, 2);
        engine::Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(world));
        ExpectNear(ray.GetPoint(glm::dot(world - ray.origin, ray.direction)), world);
        engine::Object::DestroyImmediate(&cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportRectAndAspect) {
    Camera* cam = Make("Cam", {0, 0, 0}, {0, 0, 0});
    cam->rect = {0.5f, 0.f, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), engine::Rect(500, 0, 500, 1000));
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    cam->SetAspect(2.f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    // The viewport's centre is straight ahead at any depth.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7});
    ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.5f, 7}), {750, 500, 7});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = Make("UI", {}, {});
    ui->depth = 5;
    Camera* a = Make("A", {}, {});
    a->gameObject().SetTag("MainCamera");
    Camera* b = Make("B", {}, {});
    b->gameObject().SetTag("MainCamera");
    b->depth = -1;
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], ui);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// A shifted lens moves the view, not the camera: what lay on the camera's axis shows
// the shift's share of the half size off the centre, the other way.
TEST_F(CameraTest, ALensShiftMovesTheViewAlongTheCamerasRightAndUp) {
    Camera* cam = Make("Cam", {3, 10, 4}, {90, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 5.f;  // 10 units high over 2000 pixels, 5 across 1000
    cam->lensShift = {1.f, 2.5f};
    // Looking down, right is +x and up is +z: the point under the camera shows 1 unit
    // left and 2.5 units down of the centre, 200 pixels a unit.
    ExpectNear(cam->WorldToScreenPoint({3, 0, 4}), {300, 500, 10});
    ExpectNear(cam->WorldToScreenPoint({4, 0, 6.5f}), {500, 1000, 10});
}

} // namespace
