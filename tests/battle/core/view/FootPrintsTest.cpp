/*
 * Drives a FootPrints object with hand-picked time steps to check how marks appear, fade, are
 * refused and are pooled. Marks enter through SetFoodSteps, age in Update, and are then observed
 * from outside: Count gives the live marks, Shown counts what is visible, and
 * FoodStep::PooledCount tells how many records wait for reuse. The templates are shared global
 * state, so the fixture installs them after the framework is up and releases them before it goes
 * down.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/core/view/FootPrints.h"
#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"
#include "support/battle/FootprintTemplates.h"

namespace {

using KV::FootPrints;
using KV::FootStepsShapeType;

// The footprint templates ("Foot", "FootDis1" to "FootDis5", each with a renderer) and
// the tuning switch on.
class FootPrintsTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        testing_support::InstallFootprintTemplates();
    }
    void TearDown() override {
        testing_support::ReleaseFootprintTemplates();
        FrameworkTest::TearDown();
    }
    // Matches the exact object name and skips hidden renderers. The tests expect 1 after a single
    // mark, so an installed template must not itself count as visible.
    static int Shown(const char* name) {
        int n = 0;
        for (engine::Renderer* r : engine::Renderer::All())
            if (r->gameObject().name() == name && r->isVisible()) ++n;
        return n;
    }
    FootPrints prints;
};

TEST_F(FootPrintsTest, AMarkShowsForItsLifeThenFadesThroughFiveStages) {
    prints.SetFoodSteps(FootStepsShapeType::Foot, {1.f, 5.f, 2.f}, glm::quat(1, 0, 0, 0), 2.f, 0.1f);
    ASSERT_EQ(prints.Count(), 1u);
    ASSERT_EQ(Shown("Foot"), 1);
    prints.Update(0.05f);
    EXPECT_EQ(Shown("Foot"), 1);
    // 0.05 + 0.06 passes the life of 0.1, so the first fade stage takes over. Count stays 1
    // because a stage replaces the mark instead of joining it.
    prints.Update(0.06f);
    Frames(1);
    EXPECT_EQ(Shown("Foot"), 0);
    EXPECT_EQ(Shown("FootDis1"), 1);
    EXPECT_EQ(prints.Count(), 1u);
    for (int stage = 2; stage <= 5; ++stage) {
        prints.Update(FootPrints::StageTime);
        Frames(1);
        EXPECT_EQ(Shown(("FootDis" + std::to_string(stage)).c_str()), 1) << stage;
        EXPECT_EQ(Shown(("FootDis" + std::to_string(stage - 1)).c_str()), 0) << stage;
    }
    prints.Update(FootPrints::StageTime);
    Frames(1);
    EXPECT_EQ(prints.Count(), 0u);
    EXPECT_EQ(Shown("FootDis5"), 0);
    // Each stage is placed before the mark it follows is handed back: two records take turns.
    EXPECT_EQ(KV::FoodStep::PooledCount(), 2u);
}

TEST_F(FootPrintsTest, NothingIsPlacedWithoutLifeShapeTemplatesOrTheSwitch) {
    prints.SetFoodSteps(FootStepsShapeType::Foot, {}, glm::quat(1, 0, 0, 0), 1.f, 0.f);
    prints.SetFoodSteps(FootStepsShapeType::None, {}, glm::quat(1, 0, 0, 0), 1.f, 1.f);
    prints.SetDisappearFoodSteps(FootStepsShapeType::Foot, 1, {}, glm::quat(1, 0, 0, 0), glm::vec3(1.f), 0.f);
    KV::Define::Setting::SetFootSteps = false;
    prints.SetFoodSteps(FootStepsShapeType::Foot, {}, glm::quat(1, 0, 0, 0), 1.f, 1.f);
    // Back on before the templates are dropped, so the last call is refused for the missing
    // templates alone.
    KV::Define::Setting::SetFootSteps = true;
    KV::Source::Battle::FootPointPrefabs.reset();
    prints.SetFoodSteps(FootStepsShapeType::Foot, {}, glm::quat(1, 0, 0, 0), 1.f, 1.f);
    EXPECT_EQ(prints.Count(), 0u);
}

TEST_F(FootPrintsTest, ClearingRemovesEveryMarkAndReleasingDropsThePool) {
    for (int i = 0; i < 3; ++i)
        prints.SetFoodSteps(FootStepsShapeType::Wheel, {static_cast<float>(i), 0.f, 0.f}, glm::quat(1, 0, 0, 0), 1.f, 1.f);
    prints.ClearAllFootPrints();
    Frames(1);
    EXPECT_EQ(prints.Count(), 0u);
    EXPECT_EQ(Shown("Foot"), 0);
    // Three marks were alive at once, so none could reuse another's record and all three come
    // back.
    EXPECT_EQ(KV::FoodStep::PooledCount(), 3u);
    // A live mark is present again, so the release has to deal with both live and pooled records.
    prints.SetFoodSteps(FootStepsShapeType::Spark, {}, glm::quat(1, 0, 0, 0), 1.f, 1.f);
    prints.ReleaseAllFootPrints();
    EXPECT_EQ(KV::FoodStep::PooledCount(), 0u);
}

} // namespace
