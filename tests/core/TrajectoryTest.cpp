/*
 * Checks the flight maths of the parabola path, the recognition of round swipes, and the line and
 * ray helpers that place points in space. The path and gesture tests need numbers alone, while the
 * marker test uses the framework fixture because it creates game objects. Results that come from a
 * formula are compared with a tolerance, and results that are meant to be set directly are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/helpers/FigureGesture.h"
#include "core/helpers/HandlerParabolaRay.h"
#include "core/helpers/Line.h"
#include "core/helpers/ParabolaPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::Vector3;

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(ParabolaPathTest, ApexTimesAndStartVelocity) {
    struct Case {
        Vector3 start, end;
        float height;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 1.f},
        {{0, 0, 0}, {4, 0, 0}, 0.6f},
        {{1, 2, 3}, {-5, 6, 11}, 1.7f},
    };
    for (const auto& c : cases) {
        ParabolaPath p(c.start, c.end);
        EXPECT_NEAR(p.height(), c.height, 1e-5f);
        // The height is measured above the higher end, not above the start: the third case peaks
        // at 6 + 1.7 = 7.7.
        float apex = std::max(c.start.y, c.end.y) + c.height;
        EXPECT_NEAR(p.top().y, apex, 1e-4f);
        // A fall from height h takes sqrt(2h / 9.8) seconds; the rise is the same fall reversed,
        // measured from the start's height.
        EXPECT_NEAR(p.upTime(), std::sqrt(2.f / 9.8f * (apex - c.start.y)), 1e-5f);
        EXPECT_NEAR(p.downTime(), std::sqrt(2.f / 9.8f * (apex - c.end.y)), 1e-5f);
        EXPECT_EQ(p.GetPosition(0.f), c.start);
        // Exact equality holds at both ends of the flight, so an object that lands sits on the
        // target without rounding error.
        EXPECT_EQ(p.GetPosition(p.totalTime()), c.end);
        // The formula reaches the end too, up to rounding.
        ExpectNear(p.GetPosition(p.totalTime() * (1.f - 1e-7f)), c.end, 1e-3f);
    }
    ParabolaPath straight({0, 0, 0}, {0, 0, 10});
    EXPECT_NEAR(straight.upTime(), 0.4518f, 1e-4f);
    // With the peak 1 above the start, the upward speed is 9.8 * 0.4518 = 4.427, and the 10
    // forward units take 0.9035 seconds, giving 11.067.
    ExpectNear(straight.velocityStart(), {0, 4.427f, 11.067f}, 1e-3f);
    ParabolaPath uneven({0, 0, 0}, {0, 3, 10});
    EXPECT_GT(uneven.upTime(), uneven.downTime());
}

TEST(ParabolaPathTest, PathPointsClampAndAStandstill) {
    ParabolaPath p({0, 0, 0}, {2, 1, 6});
    auto points = p.GetPathPoint(10);
    ASSERT_EQ(points.size(), 10u);
    // The points leave out the start but include the end.
    EXPECT_NE(points.front(), p.start());
    ExpectNear(points.back(), p.end(), 1e-3f);
    p.isClampStartEnd = true;
    p.SetTime(-1.f);
    EXPECT_EQ(p.position(), p.start());
    p.SetTime(100.f);
    EXPECT_EQ(p.position(), p.end());
    // At the peak the vertical speed is zero and the horizontal speed is still that of the start.
    ExpectNear(p.GetVelocity(p.upTime()), {p.velocityStart().x, 0, p.velocityStart().z});
    // Both ends at one place: no flight and no undefined numbers.
    ParabolaPath still({1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(still.totalTime(), 0.f);
    for (const auto& q : still.GetPathPoint(3)) EXPECT_EQ(q, Vector3(1, 1, 1));
}

TEST(FigureGestureTest, ARoundSwipeIsACircleAndAStraightOneIsNot) {
    FigureGesture g;
    g.Init();
    // 41 points around (200, 200) with radius 100; the last falls on the first and closes the
    // round.
    for (int i = 0; i <= 40; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 40.f;
        g.AddPoint({200.f + 100.f * std::cos(a), 200.f + 100.f * std::sin(a)});
    }
    g.Motion();
    EXPECT_TRUE(g.isCircle) << g.DigitText();
    EXPECT_EQ(g.DigitText().substr(0, 3), "234");
    g.Init();
    for (int i = 0; i < 20; ++i) g.AddPoint({static_cast<float>(i) * 20.f, static_cast<float>(i) * 3.f});
    g.Motion();
    EXPECT_FALSE(g.isCircle);
    // All 19 moves share one direction and shrink to a single digit.
    EXPECT_EQ(g.DigitText(), "0");
    g.End();
    g.AddPoint({0, 0});
    // Init dropped the earlier 41 points, and after End a new point is ignored, so 20 remain.
    EXPECT_EQ(g.swipeDatas.size(), 20u);
    EXPECT_EQ(FigureGesture::DirectionCode({0, 0}, {-5, -5}), 5);
}

struct MarkerTest : testing_support::FrameworkTest {};

TEST_F(MarkerTest, LineAndRayPlaceTheirMarkers) {
    auto marker = engine::GameObject::CreateTemplate("Marker");
    Line line({1, 0, 1}, {0, 0, 0});
    EXPECT_NEAR(glm::length(line.Dir), 1.f, 1e-6f);
    // The argument is a direction whose length doesn't matter, not a point to face.
    line.LookAt({0, 0, 2});
    line.SetSignObjects(marker.get(), 3, 2.f);
    ASSERT_EQ(line.SignObjects().size(), 3u);
    // Markers start at the line's own position and stand 2 apart, at z = 1, 3 and 5.
    ExpectNear(line.SignObjects()[2]->transform().position(), {1, 0, 5});
    line.Move({1, 0, 0});
    ExpectNear(line.SignObjects()[1]->transform().position(), {2, 0, 3});
    line.Rotate({0, 1, 0}, 90.f);
    ExpectNear(line.Dir, {1, 0, 0});

    HandlerParabolaRay ray;
    Vector3 dir;
    // Before any state is set the ray answers the origin and a default direction instead of
    // failing.
    EXPECT_EQ(ray.GetPosition(3.f, dir), Vector3(0.f));
    EXPECT_EQ(dir, Vector3(1, 0, 0));
    ray.SetState({0, 0, 0}, {-1, -1, 0});
    EXPECT_TRUE(ray.ready);
    EXPECT_LT(ray.a, 0.f);
    // The curve is y = a * x * x + b * x. The vector (-1, -1, 0) gives slope 1 with x growing
    // positive, so the ray runs opposite to the vector passed in.
    EXPECT_NEAR(ray.b, 1.f, 1e-4f);
    Vector3 p = ray.GetPosition(2.f, dir);
    EXPECT_NEAR(p.x, 2.f, 1e-5f);
    EXPECT_NEAR(p.y, ray.a * 4.f + ray.b * 2.f, 1e-5f);
    ray.OnDormancy();
    EXPECT_FALSE(ray.ready);
    EXPECT_EQ(ray.a, 0.f);
}

} // namespace
