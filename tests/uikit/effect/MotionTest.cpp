/*
 * Covers an element that moves by its velocity, an object placed from a UI element and the tagged
 * camera, and a probe that logs mesh rebuilds, each by setting up objects, running frames and
 * reading positions or the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/effect/SimpleUIMove.h"
#include "uikit/effect/UIMeshReBuildingTest.h"
#include "uikit/effect/UItoWorldFilter.h"

using namespace engine;

namespace {
class MotionTest : public ui_test::UiTest {};
} // namespace

TEST_F(MotionTest, ElementsMoveAtTheirVelocityAndObjectsFollowTheirElement) {
    auto* canvas = MakeCanvas();
    auto* moving = MakeRect("Moving", canvas, {10.f, 10.f}, {5.f, 5.f});
    moving->AddComponent<KV::SimpleUIMove>()->MoveVector = {20.f, -10.f};
    // Four frames of 0.25 make one second, so (5, 5) gains the whole vector (20, -10).
    Frames(4, 0.25f);
    EXPECT_EQ(RT(moving).anchoredPosition(), Vector2(25.f, -5.f));

    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<Camera>();
    cameraGo->transform().SetPosition({1.f, 2.f, -10.f});
    auto* follower = GameObject::Create("Model", &moving->transform());
    follower->AddComponent<KV::UItoWorldFilter>();
    // Zero game time lets the follower update without moving the element further.
    Frames(1, 0.f);
    EXPECT_EQ(follower->transform().position(), moving->transform().position() + Vector3(1.f, 2.f, -10.f) +
                                                    Vector3(0.f, -1.f, 5.f));
}

TEST_F(MotionTest, RebuildLogNamesTheElementAndItsCanvas) {
    auto* canvas = MakeCanvas("HudCanvas");
    auto* picture = MakeRect("Picture", canvas, {10.f, 10.f});
    auto* image = picture->AddComponent<Image>();
    MakeRect("Probe", canvas, {1.f, 1.f})->AddComponent<KV::UIMeshReBuildingTest>();
    Frames(1);
    // Settles the first build before the capture starts, so that only the colour change can be
    // counted.
    image->mesh();
    log::Capture capture;
    log::SetLevel(spdlog::level::debug);
    image->SetColor({1.f, 0.f, 0.f, 1.f});
    Frames(1);
    log::SetLevel(spdlog::level::warn);
    EXPECT_EQ(capture.Count("Picture caused a mesh rebuild of HudCanvas"), 1);
}
