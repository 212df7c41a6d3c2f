#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
void ExpectNear(Vector3 a, Vector2 b, float tol = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}
} // namespace

TEST_F(UiTest, ScalerFactorFollowsWidthHeightOrBlend) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float expected;
    } cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, {1500, 1334}, 2.f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f, {1500, 2668}, 2.f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1500, 667}, 1.f},  // 2^((1 + -1) / 2)
        {CanvasScaler::ScreenMatchMode::Expand, 0.f, {1500, 667}, 0.5f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.f, {1500, 667}, 2.f},
    };
    auto* go = MakeCanvas();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {750.f, 1334.f};
    for (const auto& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFor(c.screen), c.expected, 1e-4f);
    }
}

TEST_F(UiTest, AnchorsAndPivotsPlaceRectanglesUnderAScaledCanvas) {
    UiSystem::Instance().SetScreenSize({1080.f, 1920.f});
    auto* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {750.f, 1334.f};
    scaler->matchWidthOrHeight = 1.f;
    Layout();
    const float k = 1920.f / 1334.f;
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), k, 1e-4f);
    EXPECT_NEAR(RT(canvas).rect().height, 1334.f, 0.01f);
    EXPECT_NEAR(RT(canvas).rect().width, 1080.f / k, 0.01f);

    // Top-right corner, pivot top-right, 10 x 20 units in.
    auto* badge = MakeRect("Badge", canvas, {100.f, 50.f}, {-10.f, -20.f}, {1.f, 1.f}, {1.f, 1.f});
    auto corners = RT(badge).GetWorldCorners();
    ExpectNear(corners[2], {1080.f - 10.f * k, 1920.f - 20.f * k});
    ExpectNear(corners[0], {1080.f - 110.f * k, 1920.f - 70.f * k});

    // Stretched over the canvas with margins: offsets are the margins.
    auto* panel = MakeRect("Panel", canvas, {0.f, 0.f});
    RT(panel).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    RT(panel).SetOffsetMin({20.f, 30.f});
    RT(panel).SetOffsetMax({-20.f, -40.f});
    EXPECT_NEAR(RT(panel).rect().width, 1080.f / k - 40.f, 0.01f);
    EXPECT_NEAR(RT(panel).rect().height, 1334.f - 70.f, 0.01f);
    ExpectNear(RT(panel).GetWorldCorners()[0], {20.f * k, 30.f * k});

    // A child with a bottom-left pivot at its parent's centre.
    auto* dot = MakeRect("Dot", panel, {10.f, 10.f}, {0.f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f});
    Vector3 centre = RT(panel).TransformPoint(Vector3(RT(panel).rect().center(), 0.f));
    ExpectNear(RT(dot).GetWorldCorners()[0], Vector2(centre));

    // The parent growing moves the stretched child and keeps its margins.
    UiSystem::Instance().SetScreenSize({1080.f, 2100.f});
    Layout();
    EXPECT_NEAR(RT(panel).rect().height, 2100.f / (2100.f / 1334.f) - 70.f, 0.01f);
}

TEST_F(UiTest, LocalPositionAndEdgesWriteBackTheAnchoredPosition) {
    auto* canvas = MakeCanvas();
    auto* box = MakeRect("Box", canvas, {100.f, 40.f});
    box->transform().SetLocalPosition({30.f, -20.f, 5.f});
    EXPECT_EQ(RT(box).anchoredPosition(), Vector2(30.f, -20.f));
    EXPECT_FLOAT_EQ(RT(box).anchoredPosition3D().z, 5.f);

    RT(box).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.f, 60.f);
    // 600 high canvas: the top edge of the box is 10 below the canvas top.
    EXPECT_NEAR(RT(box).GetWorldCorners()[1].y, 590.f, 0.01f);
    EXPECT_NEAR(RT(box).rect().height, 60.f, 0.01f);

    // Re-parenting keeps the world place and works out the new anchored position.
    auto* other = MakeRect("Other", canvas, {200.f, 200.f}, {100.f, 100.f});
    Vector3 before = box->transform().position();
    box->transform().SetParent(&other->transform());
    EXPECT_TRUE(math::Approximately(box->transform().position(), before));
    RT(box).Refresh();
    EXPECT_TRUE(math::Approximately(box->transform().position(), before));
}

// A rectangle is kept between changes: it follows a parent's new size or pivot, a new
// parent and a parent that becomes a rectangle at once, without waiting for a frame.
TEST_F(UiTest, KeptRectanglesFollowTheirParentsAtOnce) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {200.f, 100.f});
    auto* fill = MakeRect("Fill", panel, {-20.f, -10.f}, {0.f, 0.f}, {0.f, 0.f});
    RT(fill).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    auto* inner = MakeRect("Inner", fill, {0.f, 0.f});
    RT(inner).SetAnchors({0.f, 0.f}, {0.5f, 1.f});
    EXPECT_FLOAT_EQ(RT(inner).rect().width, 90.f);

    RT(panel).SetSizeDelta({400.f, 300.f});
    EXPECT_FLOAT_EQ(RT(fill).rect().width, 380.f);
    EXPECT_FLOAT_EQ(RT(inner).rect().width, 190.f);
    EXPECT_FLOAT_EQ(RT(inner).rect().height, 290.f);

    // The inner half sits at the left of the fill: its centre a quarter in, whatever
    // the fill's pivot.
    RT(fill).SetPivot({1.f, 1.f});
    ExpectNear(RT(inner).localPosition(), {-380.f + 95.f, -290.f + 145.f});

    // Under another parent the anchors span that parent; the anchored position holds.
    auto* other = MakeRect("Other", canvas, {60.f, 50.f});
    RT(fill).SetAnchoredPosition({5.f, 0.f});
    fill->transform().SetParent(&other->transform(), false);
    EXPECT_FLOAT_EQ(RT(fill).rect().width, 40.f);
    EXPECT_FLOAT_EQ(RT(inner).rect().width, 20.f);
    ExpectNear(RT(fill).localPosition(), {30.f + 5.f, 25.f});

    // A plain object that becomes a rectangle: the stretched child spans it.
    auto* plain = GameObject::Create("Plain", &canvas->transform());
    auto* child = MakeRect("Child", plain, {0.f, 0.f});
    RT(child).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    EXPECT_FLOAT_EQ(RT(child).rect().width, 0.f);
    plain->AddComponent<RectTransform>()->SetSizeDelta({120.f, 80.f});
    EXPECT_FLOAT_EQ(RT(child).rect().width, 120.f);
    EXPECT_FLOAT_EQ(RT(child).rect().height, 80.f);

    // A template part made on its own, then put under its template parent.
    auto tmpl = GameObject::CreateTemplate("Template");
    tmpl->AddComponent<RectTransform>()->SetSizeDelta({300.f, 200.f});
    auto part = GameObject::CreateTemplate("Part");
    auto* partRect = part->AddComponent<RectTransform>();
    partRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    partRect->SetSizeDelta({-10.f, 0.f});
    EXPECT_FLOAT_EQ(partRect->rect().width, -10.f);
    tmpl->AddTemplateChild(std::move(part));
    EXPECT_FLOAT_EQ(partRect->rect().width, 290.f);
    EXPECT_FLOAT_EQ(partRect->rect().height, 200.f);
}
