#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

// A canvas seen through an orthographic UI camera that shows 100 pixels per world unit.
TEST_F(UiTest, CameraCanvasLiesInTheCameraWorldInWorldUnits) {
    Screen::SetSize(750, 1334);
    UiSystem::Instance().SetScreenSize({750.f, 1334.f});
    auto* root = MakeCanvas("UIRoot");
    root->transform().SetPosition({200.f, 0.f, 0.f});
    auto* camGo = GameObject::Create("UICamera", &root->transform());
    camGo->transform().SetLocalPosition({0.f, 0.f, -10.f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 6.67f;
    auto* canvas = root->GetComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 10.f;
    canvas->SetWorldCamera(cam);
    Layout();

    Vector3 camPos = camGo->transform().position();
    EXPECT_TRUE(math::Approximately(camPos, {200.f, 0.f, -10.f}));  // the camera stays where it was
    EXPECT_TRUE(math::Approximately(root->transform().position(), camPos + Vector3(0.f, 0.f, 10.f)));
    EXPECT_NEAR(root->transform().localScale().x, 0.01f, 1e-5f);
    EXPECT_NEAR(RT(root).rect().width, 750.f, 0.01f);

    auto* badge = MakeRect("Badge", root, {80.f, 40.f}, {100.f, 0.f});
    badge->AddComponent<Image>();
    EXPECT_NEAR(badge->transform().position().x - root->transform().position().x, 1.f, 1e-4f);
    auto corners = RT(badge).GetScreenCorners();
    EXPECT_NEAR(corners[0].x, 375.f + 60.f, 0.05f);
    EXPECT_NEAR(corners[0].y, 667.f - 20.f, 0.05f);
    EXPECT_EQ(EventSystem::Instance().RaycastNames({375.f + 100.f, 667.f}), (std::vector<std::string>{"Badge"}));
    EXPECT_TRUE(EventSystem::Instance().RaycastNames({375.f, 667.f}).empty());

    // Two world units up is two hundred pixels on the screen.
    badge->transform().SetPosition(badge->transform().position() + Vector3(0.f, 2.f, 0.f));
    EXPECT_NEAR(RT(badge).anchoredPosition().y, 200.f, 0.01f);
    EXPECT_EQ(EventSystem::Instance().RaycastNames({475.f, 867.f}), (std::vector<std::string>{"Badge"}));

    // Drawn where the camera sees it, text at its pixel size.
    auto* label = MakeRect("Label", root, {200.f, 40.f}, {0.f, -300.f});
    label->AddComponent<Text>()->SetText("Hi");
    label->GetComponent<Text>()->SetFontSize(20);
    RecordingPainter painter({750.f, 1334.f});
    UIRenderer::Draw(painter);
    // "Hi" is 20 wide and 20 high (the recording painter's measure) at the upper left
    // of a 200 x 40 box centred 300 below the middle.
    const std::string& call = painter.Calls().back();
    EXPECT_EQ(call.rfind("DrawText 275 947 ", 0), 0u) << call;
    EXPECT_NE(call.find(" 20 #ffffffff Hi"), std::string::npos) << call;
}
