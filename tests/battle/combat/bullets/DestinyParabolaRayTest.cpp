/*
 * Checks the arc that DestinyParabolaRay fits between two points from a horizontal speed and a
 * vertical acceleration. SetFromEnd solves the arc once; GetPosition then takes the ground
 * distance covered, not a time, and fills in the position and the velocity at that point. A ray
 * that refused its input must still answer GetPosition with finite values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/combat/bullets/DestinyParabolaRay.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(DestinyParabolaRayTest, ArcOfTenAtSpeedFiveUnderTenDown) {
    DestinyParabolaRay ray;
    ASSERT_TRUE(ray.SetFromEnd({0, 0, 0}, {10, 0, 0}, 5.f, -10.f));
    // The flight lasts 10 / 5 = 2 s, so b, the upward speed at the start, must be 10. Halfway, at
    // 1 s, the height is 10 - 5 = 5 and the vertical speed 10 - 10 = 0.
    EXPECT_FLOAT_EQ(ray.b, 10.f);
    Vector3 pos, rot;
    ray.GetPosition(5.f, pos, rot);
    EXPECT_FLOAT_EQ(ray.time, 1.f);
    ExpectNear(pos, {5, 5, 0});
    ExpectNear(rot, {5, 0, 0});
    ray.GetPosition(10.f, pos, rot);
    EXPECT_FLOAT_EQ(ray.time, 2.f);  // the flight time
    ExpectNear(pos, {10, 0, 0});
    ExpectNear(rot, {5, -10, 0});
}

TEST(DestinyParabolaRayTest, EndIsReachedAtTheGroundDistanceWhateverTheHeights) {
    struct Case {
        Vector3 from, to;
        float v, g;
    };
    for (const Case& c : {Case{{1, 2, 3}, {4, -6, 7}, 2.f, -9.8f}, Case{{-3, 0, 0}, {0, 8, -4}, 7.f, -1.f},
                          Case{{0, 5, 0}, {0, 5, 2}, 0.5f, 3.f}}) {
        DestinyParabolaRay ray;
        ASSERT_TRUE(ray.SetFromEnd(c.from, c.to, c.v, c.g));
        // Height is left out: in the first case the offsets 3 and 4 give 5, despite the drop of 8.
        // vertical_Vct holds the horizontal velocity, so its length is the given speed.
        const float ground = std::hypot(c.to.x - c.from.x, c.to.z - c.from.z);
        EXPECT_NEAR(glm::length(ray.vertical_Vct), c.v, 1e-4f);
        Vector3 pos, rot;
        ray.GetPosition(0.f, pos, rot);
        ExpectNear(pos, c.from);
        ray.GetPosition(ground, pos, rot);
        ExpectNear(pos, c.to);
    }
}

TEST(DestinyParabolaRayTest, NoGroundDistanceOrSpeedIsRefusedAndLogged) {
    struct Case {
        Vector3 from, to;
        float v;
    };
    for (const Case& c : {Case{{1, 0, 1}, {1, 9, 1}, 5.f}, Case{{0, 0, 0}, {3, 0, 0}, 0.f},
                          Case{{0, 0, 0}, {3, 0, 0}, -2.f}}) {
        engine::log::Capture capture;
        DestinyParabolaRay ray;
        EXPECT_FALSE(ray.SetFromEnd(c.from, c.to, c.v, -10.f));
        EXPECT_TRUE(capture.Contains("DestinyParabolaRay: no arc"));
        // Starting from 7 shows that GetPosition writes the zeros itself.
        Vector3 pos{7.f}, rot{7.f};
        ray.GetPosition(1.f, pos, rot);
        EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(rot.y));
        ExpectNear(pos, {0, 0, 0});
    }
}

TEST(DestinyParabolaRayTest, DormancyClearsTheArc) {
    DestinyParabolaRay ray;
    ray.SetFromEnd({0, 0, 0}, {10, 0, 0}, 5.f, -10.f);
    Vector3 pos, rot;
    // Sampling first sets time to 3 / 5 = 0.6, so the zero after dormancy is a real reset.
    ray.GetPosition(3.f, pos, rot);
    ray.OnDormancy();
    EXPECT_EQ(ray.time, 0.f);
    EXPECT_EQ(ray.b, 0.f);
    EXPECT_EQ(ray.g, 0.f);
    EXPECT_EQ(ray.vertical_v, 0.f);
    EXPECT_EQ(ray.to, Vector3(0.f));
    EXPECT_EQ(ray.temVX, engine::Vector2(0.f));
    EXPECT_FALSE(ray.IsDisposed());
    ray.OnDispose();
    EXPECT_TRUE(ray.IsDisposed());
}

} // namespace
} // namespace KV
