/*
 * Checks that building the UI root copies the main camera's orthographic size and viewport to both
 * UI cameras.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/root/WQUIRoot.h"

using namespace KV;

namespace {

class RootCamerasTest : public ui_framework_test::UiFrameworkTest {
protected:
    // Call this before the root is first accessed: the test reads the copied values straight after
    // Instance, with no frame in between.
    engine::Camera* MainCamera(float size, engine::Rect rect) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = size;
        cam->rect = rect;
        return cam;
    }
};

TEST_F(RootCamerasTest, TheUiCamerasTakeTheMainCamerasSizeAndViewport) {
    MainCamera(9.5f, engine::Rect(0.f, 0.1f, 1.f, 0.8f));
    WQUIRoot* root = WQUIRoot::Instance();
    ASSERT_NE(root, nullptr);
    for (engine::Camera* cam : {root->uiCamera.get(), root->uiModelRenderCamera.get()}) {
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->orthographicSize, 9.5f);
        EXPECT_EQ(cam->rect, engine::Rect(0.f, 0.1f, 1.f, 0.8f));
    }
    EXPECT_TRUE(root->uiCamera->gameObject().activeSelf());
    // The model camera's object is switched off, yet it must have received the same values.
    EXPECT_FALSE(root->uiModelRenderCamera->gameObject().activeSelf());
    // Living in the persistent scene keeps the root apart from the scene that holds the main
    // camera.
    EXPECT_EQ(root->gameObject().scene(), &engine::SceneManager::Instance().PersistentScene());
}

} // namespace
