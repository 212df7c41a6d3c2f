/*
 * Checks the scripts that change how a sprite is drawn: a click flash that swaps the renderer's
 * material for its own and gives it back, two darkening scripts that write the renderer's colour,
 * and a filter that passes on the atlas rectangle. The fixture supplies one unit with an atlas
 * sprite and a known material, so a test can tell whose material is in use. Flash tests advance
 * frame by frame, because the values depend on how many frames the routine has run.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/ScriptTestSupport.h"
#include "battle/combat/scripts/SpriteAtlasUVFilter.h"
#include "battle/combat/scripts/SpriteClickFlash.h"
#include "battle/combat/scripts/SpriteDark.h"
#include "battle/combat/scripts/SpriteDarkMask.h"
#include "core/media/GameObjectExtension.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace KV {
namespace {

using engine::Vector4;

class SpriteScriptTest : public doubles::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        go = engine::GameObject::Create("Unit");
        renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = AtlasSprite();
        own = std::make_shared<engine::Material>("Own", "Sprites/Default");
        renderer->SetSharedMaterial(own);
    }
    // Reads from the flash's material, so a test must set flash before calling this.
    float F(const char* name) const { return flash->flushMaterial->GetFloat(name); }

    engine::GameObject* go = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    // Kept here as well as in the renderer, so that the tests can check that this very material
    // comes back after a flash.
    std::shared_ptr<engine::Material> own;
    SpriteClickFlash* flash = nullptr;
};

// The sprite's full rectangle {0.1, 0.2, 0.4, 0.6}, drawn in by 0.05 on each side.
const Vector4 Inner{0.15f, 0.25f, 0.35f, 0.55f};

TEST_F(SpriteScriptTest, FlashInAddsTheFlashByNameAndRampsOverEightFrames) {
    GameObjectExtension::FlashIn(renderer);
    flash = go->GetComponent<SpriteClickFlash>();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->flushMaterial, nullptr);
    EXPECT_EQ(flash->oldMaterial, own);
    EXPECT_EQ(renderer->sharedMaterial(), flash->flushMaterial);
    EXPECT_TRUE(flash->inFlush && flash->inProcess);
    EXPECT_EQ(flash->flushMaterial->GetVector("_uvRect"), Inner);
    Frames(6);
    EXPECT_TRUE(flash->inProcess);
    // The ramp comes to 1/16 a frame, 0.375 after six. The seventh frame ends it at the full 0.5,
    // not at 7/16, and the routine's handle is empty from then on.
    EXPECT_FLOAT_EQ(F("_BPow"), 6.f / 16.f);
    EXPECT_FLOAT_EQ(F("_Strength"), 6.f / 16.f);
    Frames(1);
    EXPECT_FALSE(flash->inProcess);
    EXPECT_TRUE(flash->cor.IsEmpty());
    EXPECT_FLOAT_EQ(F("_BPow"), 0.5f);
    EXPECT_FLOAT_EQ(F("_Strength"), 0.5f);

    // While held, the flash follows the sprite's place in the atlas.
    renderer->sprite->rect.x = 50.f;
    Frames(1);
    // The left edge has moved to 0.5 and the same 0.05 inset is added, giving 0.55.
    EXPECT_FLOAT_EQ(flash->flushMaterial->GetVector("_uvRect").x, 0.55f);

    GameObjectExtension::FlashOut(renderer);
    EXPECT_TRUE(flash->outProcess);
    Frames(6);
    EXPECT_TRUE(flash->outProcess);
    // Six of eight steps: _Lerp is 0.2625 on its way to 0.35, _CPow 0.675 on its way to 0.9, and
    // _Strength has come down from 0.5 to 0.125.
    EXPECT_FLOAT_EQ(F("_Lerp"), 6.f * 0.35f / 8.f);
    EXPECT_FLOAT_EQ(F("_CPow"), 6.f * 0.9f / 8.f);
    EXPECT_FLOAT_EQ(F("_Strength"), 0.5f - 6.f * 0.5f / 8.f);
    Frames(1);
    EXPECT_FALSE(flash->outProcess || flash->inFlush);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(own->GetVector("_uvRect").x, 0.55f);
    // The values go back to zero at the end, so that the next flash does not start with leftovers
    // of this one.
    for (const char* p : {"_Lerp", "_CPow", "_BPow", "_Strength"}) EXPECT_EQ(F(p), 0.f) << p;
}

TEST_F(SpriteScriptTest, OutWithoutInAndSpritelessRenderersDoNothing) {
    flash = go->AddComponent<SpriteClickFlash>();
    // No flash is running, so there is no old material to give back; Out must leave the renderer's
    // material alone.
    flash->Out();
    EXPECT_FALSE(flash->outProcess || flash->inFlush);
    EXPECT_EQ(renderer->sharedMaterial(), own);

    renderer->sprite = nullptr;
    // Without a sprite there is no atlas rectangle to send, so In must not swap the material or
    // set a flag that a later Out would act on.
    flash->In();
    Frames(2);
    flash->Out();
    EXPECT_FALSE(flash->inFlush || flash->inProcess || flash->outProcess);
    EXPECT_EQ(renderer->sharedMaterial(), own);
}

TEST_F(SpriteScriptTest, OutDuringInFadesFromWhereItWasAndDisablingResets) {
    GameObjectExtension::FlashIn(renderer);
    flash = go->GetComponent<SpriteClickFlash>();
    Frames(3);
    const float strength = F("_Strength");
    GameObjectExtension::FlashOut(renderer);
    EXPECT_FALSE(flash->inProcess);
    EXPECT_TRUE(flash->outProcess);
    // Three frames in, the strength is 3/16. Reversing must keep that value as the start of the
    // fade-out, or the sprite would visibly jump.
    EXPECT_FLOAT_EQ(F("_Strength"), strength);
    EXPECT_FLOAT_EQ(F("_BPow"), 3.f / 16.f);  // the fade-out leaves it where it was

    // In during the fade-out starts flashing in again.
    Frames(2);
    flash->In();
    EXPECT_TRUE(flash->inProcess);
    EXPECT_FALSE(flash->outProcess);
    // The new flash starts its ramp from zero and does not carry on from the 3/16 left by the
    // first one.
    EXPECT_EQ(F("_BPow"), 0.f);

    // Disabling in mid-flash has to do the whole clean-up at once: flags, material and values,
    // with no frame in between.
    flash->SetEnabled(false);
    EXPECT_FALSE(flash->inFlush || flash->inProcess || flash->outProcess);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    Frames(10);  // the stopped routine never comes back
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(F("_BPow"), 0.f);
}

TEST_F(SpriteScriptTest, DarkeningClampsAndMaskKeepsSmallSteps) {
    auto* dark = go->AddComponent<SpriteDark>();
    ASSERT_NE(dark->flushMaterial, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), own);  // the dark material is only kept
    struct Case {
        float in, stored;
        Vector4 color;
    };
    // Each colour channel is 1 minus the stored value and alpha stays 1: 0.25 gives 0.75, while
    // 1.5 is held at 1 (black) and -2 at 0 (white).
    for (const Case& c : {Case{0.25f, 0.25f, {0.75f, 0.75f, 0.75f, 1.f}}, Case{1.5f, 1.f, {0.f, 0.f, 0.f, 1.f}},
                          Case{-2.f, 0.f, {1.f, 1.f, 1.f, 1.f}}}) {
        dark->SetProcess(c.in);
        EXPECT_EQ(dark->DarkProcess, c.stored) << c.in;
        EXPECT_EQ(renderer->color, c.color) << c.in;
    }

    renderer->color = Vector4(0.2f, 0.4f, 0.6f, 1.f);
    auto* mask = go->AddComponent<SpriteDarkMask>();
    // The mask remembers the colour the renderer has when the script is added, so the colour must
    // be set before AddComponent.
    EXPECT_EQ(mask->tempColor, Vector4(0.2f, 0.4f, 0.6f, 1.f));
    mask->SetProcess(1.f);
    EXPECT_EQ(renderer->color, Vector4(0.f, 0.f, 0.f, 1.f));
    mask->SetProcess(1.03f);  // a small step is taken as it is
    EXPECT_FLOAT_EQ(mask->DarkProcess, 1.03f);
    // The step of 0.03 past 1 takes red from 0 to -0.03 and alpha from 1 to 1.03.
    EXPECT_NEAR(renderer->color.x, -0.03f, 1e-6f);
    EXPECT_FLOAT_EQ(renderer->color.w, 1.03f);
    // Back to 1 first, so that the next call is a large step of 0.5; that one is held at 1.
    mask->SetProcess(1.f);
    mask->SetProcess(1.5f);
    EXPECT_EQ(mask->DarkProcess, 1.f);
    EXPECT_EQ(renderer->color, Vector4(0.f, 0.f, 0.f, 1.f));
}

TEST_F(SpriteScriptTest, AtlasFilterSendsTheFullRectangle) {
    go->AddComponent<SpriteAtlasUVFilter>();
    // The filter writes into the renderer's own material as soon as it is added, and without the
    // inset the flash uses.
    EXPECT_EQ(own->GetVector("_uvRect"), Vector4(0.1f, 0.2f, 0.4f, 0.6f));
}

} // namespace
} // namespace KV
