/*
 * Tests a background effect whose animation state is shared by its instances, while its results
 * are written into the image's material. Each test therefore starts and ends with ResetShared, so
 * that no angle, colour position or used-up fit rate carries over. The helper wakes an image with
 * the component on it, frames advance the animation, and the checks read the shared state and the
 * material properties.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/model/Model.h"
#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/effect/UIAddMove.h"

using namespace engine;
using KV::UIAddMove;

namespace {

class UIAddMoveTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UIAddMove::ResetShared();
        canvas = MakeCanvas();
        material = std::make_shared<Material>("Background");
    }
    void TearDown() override {
        UIAddMove::ResetShared();
        UiTest::TearDown();
    }
    // A background image with the shared material, woken with the component on it.
    UIAddMove* Background(bool autoColor = false, std::shared_ptr<Sprite> sprite = nullptr) {
        auto* go = MakeRect("Background", canvas, {100.f, 100.f});
        // Kept inactive while it is put together, so that the component wakes with the material,
        // sprite and AutoChangeColor already set.
        go->SetActive(false);
        auto* image = go->AddComponent<Image>();
        image->SetMaterial(material);
        if (sprite) image->SetSprite(sprite);
        auto* move = go->AddComponent<UIAddMove>();
        move->AutoChangeColor = autoColor;
        go->SetActive(true);
        return move;
    }

    GameObject* canvas = nullptr;
    std::shared_ptr<Material> material;
};

bool Near(const Vector4& a, const Vector4& b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector4(1e-5f))); }

} // namespace

TEST_F(UIAddMoveTest, OnlyTheFirstInstanceOfAFrameStepsTheSharedAnimation) {
    Background(true);
    // If this second instance stepped as well, 31 frames would give 62 colour steps.
    Background(true);
    auto& s = UIAddMove::Shared();
    const float start = s.angle;
    Frames(31, 0.5f);
    // One angle step per 31 frames and one colour step per frame, not two.
    EXPECT_FLOAT_EQ(material->GetFloat("_Angle"), start + 0.0001f);
    EXPECT_EQ(s.x, 0);
    EXPECT_NEAR(s.autoChangeColorPosition, 0.45f, 1e-4f);  // 20 steps of 0.05 up to 1, then 11 down
    // The sign also carries the rate, 0.1 per second: at 0.5 seconds a frame that is 0.05. It
    // turns negative once the position reaches 1.
    EXPECT_FLOAT_EQ(s.autoChangeColorModifySign, -0.1f);
    float speed = material->GetFloat("_Speed");
    EXPECT_TRUE(speed == 10.f || speed == -10.f);
}

TEST_F(UIAddMoveTest, ColourCycleStops) {
    EXPECT_TRUE(Near(UIAddMove::CycleColor(0.3f), {0.9f, 0.6f, 1.f, 1.f}));
    EXPECT_TRUE(Near(UIAddMove::CycleColor(0.8f), {0.8f, 0.9f, 1.f, 1.f}));
    EXPECT_TRUE(Near(UIAddMove::CycleColor(0.f), {1.f, 1.f, 1.f, 1.f}));

    Background(true);
    UIAddMove::Shared().autoChangeColorPosition = 0.3f;
    // With no time passing the position stays at 0.3, so the material must hold the colour of that
    // stop.
    Frames(1, 0.f);
    EXPECT_TRUE(Near(material->GetColor("_Color"), {0.9f, 0.6f, 1.f, 1.f}));
}

TEST_F(UIAddMoveTest, AnAngleOutsideTheSwingStartsAtItsLowEnd) {
    // Set before the component wakes, since the start angle is taken from the material.
    material->SetFloat("_Angle", -0.05f);
    // Points the step down, so the turn at the low end shows as a change of sign after one frame.
    UIAddMove::Shared().angleStep = -0.0001f;
    Background();
    EXPECT_FLOAT_EQ(UIAddMove::Shared().angle, -0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(UIAddMove::Shared().angleStep, 0.0001f);
}

TEST_F(UIAddMoveTest, FitRateIsWrittenOnTheNextTickOnceAProcess) {
    KV::Model::FitScreen(540, 960, 10.f);
    auto sprite = std::make_shared<Sprite>("Sky");
    sprite->texture = std::make_shared<Texture>("SkyTexture", 200, 100);
    sprite->rect = {0.f, 0.f, 100.f, 100.f};
    Background(false, sprite);
    EXPECT_FALSE(material->HasProperty("FixRate"));
    Frames(2);
    // Texture coordinates 0..0.5 across and 0..1 up over a square sprite: r = 2.
    const double rate = KV::Model::ScreenFitRate();
    EXPECT_FLOAT_EQ(material->GetFloat("FixRate"), static_cast<float>(rate / 0.8214286 / 2.0));
    EXPECT_FLOAT_EQ(material->GetFloat("YUPBorder"), 1.f);
    EXPECT_FLOAT_EQ(material->GetFloat("YDOWNBorder"), 0.f);
    EXPECT_FLOAT_EQ(material->GetFloat("_AddPicSize"), 0.4f);

    // Without a sprite the picture counts as 1 / 1.7765957; later instances schedule nothing.
    auto plain = std::make_shared<Material>("Plain");
    material = plain;
    auto* second = Background();
    Frames(2);
    EXPECT_FALSE(plain->HasProperty("FixRate"));
    // Called directly, the method still writes the rate; only the scheduling is limited to once.
    // Dividing by a picture ratio of 1 / 1.7765957 gives the multiplication below.
    second->SetAddMoveFitRate();
    EXPECT_FLOAT_EQ(plain->GetFloat("FixRate"), static_cast<float>(rate / 0.8214286 * 1.7765957));
    EXPECT_FLOAT_EQ(plain->GetFloat("YUPBorder"), 1.f);
}
