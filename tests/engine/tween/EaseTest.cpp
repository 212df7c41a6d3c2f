/*
 * Checks engine::Evaluate, which turns a progress t into an eased value, first at both ends of a
 * run of curves and then at points worked out by hand. The last test looks curves up by name.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum's numbers from 0 up to InOutBounce, so a curve declared after
    // InOutBounce needs a test of its own.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Evaluate(e, 0.f), 0.f, 1e-5f) << i;
        EXPECT_NEAR(engine::Evaluate(e, 1.f), 1.f, 1e-5f) << i;
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::InQuart, 0.5f, 0.0625f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InCirc, 0.6f, 0.2f},      {Ease::OutCirc, 0.4f, 0.8f},
        // The back curves dip below 0 / overshoot past 1.
        {Ease::InBack, 0.2f, -0.0465f},  {Ease::OutBack, 0.8f, 1.0465f},
    };
    // The expected values are rounded, hence the wider tolerance. InCirc at 0.6 is 1 - sqrt(1 -
    // 0.36) = 0.2.
    for (const auto& c : cases) EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-3f) << static_cast<int>(c.ease);
}

TEST(Ease, ElasticOvershootsAndFlashEndsByCount) {
    bool above = false;
    // t stays below 1, where the curve is exactly at its end; one sample above 1 is enough.
    for (float t = 0.f; t < 1.f; t += 0.01f) above |= engine::Evaluate(Ease::OutElastic, t) > 1.f;
    EXPECT_TRUE(above);
    EXPECT_NEAR(engine::Evaluate(Ease::Flash, 1.f, 2.f), 0.f, 1e-5f);  // an even count ends where it began
    EXPECT_NEAR(engine::Evaluate(Ease::Flash, 1.f, 3.f), 1.f, 1e-5f);
}

TEST(Ease, Names) {
    Ease e = Ease::Linear;
    EXPECT_TRUE(engine::EaseFromName("InOutElastic", e));
    EXPECT_EQ(e, Ease::InOutElastic);
    EXPECT_FALSE(engine::EaseFromName("Wobble", e));
}
