/*
 * Checks a projector's shadow camera, a box decal, a screen distortion and the registry that makes
 * scripts from their names. The render tests build game objects, add the script under test,
 * advance frames or report a camera as rendered, then read back the script's fields and the
 * material it fills. The decal and distortion tests also need a tagged main camera, which Model
 * picks up in ConfigGameEnvironment.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/combat/effects/DistortPostEffect.h"
#include "battle/combat/scripts/CubeProjector.h"
#include "battle/combat/scripts/ProjectorShadow.h"
#include "data/model/Model.h"
#include "engine/core/Application.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/battle/combat/ScriptTestSupport.h"

namespace KV {
namespace {

using engine::Vector3;
using engine::Vector4;

class ProjectorScriptTest : public doubles::ScriptTest {
protected:
    // The tag is set before the Camera component is added, so the object is already marked as the
    // main camera when the component arrives.
    engine::Camera* MainCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    }
};

TEST_F(ProjectorScriptTest, ShadowCameraDrawsTheCastersIntoTheProjectedTexture) {
    engine::GameObject* go = engine::GameObject::Create("Shadow");
    // The object stays inactive while the projector and the mask are filled in, so that activation
    // below finds the final size, material and mask to copy into the camera.
    go->SetActive(false);
    auto* projector = go->AddComponent<engine::Projector>();
    projector->orthographic = true;
    projector->orthographicSize = 6.f;
    projector->material = std::make_shared<engine::Material>("Shadow", "Projector/Shadow");
    auto* shadow = go->AddComponent<ProjectorShadow>();
    shadow->shadowMask = 1u << 9;
    go->SetActive(true);

    engine::Camera* cam = shadow->mCam.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(go->GetComponent<engine::Camera>(), cam);
    // The camera has to match the projector's own projection, or the drawn shadow would not line
    // up with the area it is projected on: orthographic with size 6 here, seeing only layer 9.
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 6.f);
    EXPECT_EQ(cam->cullingMask, 1u << 9);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor, Vector4(1.f, 1.f, 1.f, 0.f));
    // The camera component is off, yet renderCount reaches 3 after three frames below, so the
    // shadow drawing must not depend on this flag.
    EXPECT_FALSE(cam->enabled());
    EXPECT_EQ(shadow->replacementShader, "Projector/Multiply");
    EXPECT_EQ(shadow->mRenderTex.width(), 1024);
    EXPECT_EQ(shadow->mRenderTex.height(), 1024);
    EXPECT_EQ(shadow->mRenderTex.depthBits, 0);
    EXPECT_EQ(shadow->mRenderTex.format, engine::RenderTextureFormat::RGB111110Float);
    EXPECT_EQ(shadow->mRenderTex.antiAliasing, 4);
    EXPECT_EQ(projector->material->GetTexture("_ShadowTex"), shadow->mRenderTex.texture);
    Frames(3);
    EXPECT_EQ(shadow->renderCount, 3);
    // Quitting must take the render texture out of the material again, because the shared material
    // can outlive the script that put it there.
    engine::Application::Instance().Quit();
    EXPECT_EQ(projector->material->GetTexture("_ShadowTex"), nullptr);
}

TEST_F(ProjectorScriptTest, BoxProjectorMapsTheBoxWhateverItsHeightAndDepth) {
    engine::Camera* main = MainCamera();
    // This runs before CubeProjector is added, since the script is expected to switch on bit 1 of
    // the main camera's depthTextureMode as soon as it is added.
    Model::ConfigGameEnvironment();
    ASSERT_EQ(Model::MainCamera(), main);

    engine::GameObject* go = engine::GameObject::Create("Decal");
    go->transform().SetPosition({10.f, 0.f, 5.f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({4.f, 0.5f, 9.f});
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Decal", "Projector/Box");
    mesh->SetSharedMaterial(material);
    auto* cube = go->AddComponent<CubeProjector>();
    EXPECT_EQ(main->depthTextureMode & 1, 1);
    Frames(1);

    // Half of the box's x size, 4 / 2 = 2, sets the size and both clip planes. The height 0.5 and
    // depth 9 are deliberately different and must not show up in the results.
    EXPECT_EQ(cube->m_size, 2.f);
    EXPECT_EQ(cube->m_nearClip, -2.f);
    EXPECT_EQ(cube->m_farClip, 2.f);
    EXPECT_EQ(cube->m_aspect, 1.f);
    // A world point and the place it should take in the projector's -1 to 1 box.
    struct Case {
        Vector3 world, box;
    };
    // Orthographic from -2 to 2 on each axis (the depth axis looks down -z).
    for (const Case& c : {Case{{10, 0, 5}, {0, 0, 0}}, Case{{12, 0, 5}, {1, 0, 0}}, Case{{8, -2, 5}, {-1, -1, 0}},
                          Case{{10, 2, 7}, {0, 1, -1}}, Case{{11, 1, 4}, {0.5f, 0.5f, 0.5f}}}) {
        const Vector4 p = cube->m_worldToProjector * Vector4(c.world, 1.f);
        EXPECT_NEAR(p.x, c.box.x, 1e-5f);
        EXPECT_NEAR(p.y, c.box.y, 1e-5f);
        EXPECT_NEAR(p.z, c.box.z, 1e-5f);
        EXPECT_NEAR(p.w, 1.f, 1e-6f);
    }
    const auto columns = material->GetVectorArray("_WorldToProjector");
    ASSERT_EQ(columns.size(), 4u);
    // The shader gets the matrix as four vectors, one for each column; they are copies, so exact
    // equality is right here.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(columns[i], cube->m_worldToProjector[i]);
}

TEST_F(ProjectorScriptTest, DistortionDrawsThroughItsMaterialOrSwitchesOffAndPassesImages) {
    engine::Camera* main = MainCamera();
    auto* distort = main->gameObject().AddComponent<DistortPostEffect>();
    EXPECT_EQ(distort->DistortStrength, 0.01f);
    // A draw without its inputs makes the effect disable itself, which is why the test has to
    // enable it again before each new attempt.
    main->Rendered(engine::RenderTextureFormat::ARGB32);  // no noise texture
    EXPECT_FALSE(distort->lastImageDistorted());
    EXPECT_FALSE(distort->enabled());
    EXPECT_EQ(distort->Material(), nullptr);

    // The noise texture alone is not enough: with no shader there is still no material to draw
    // with, and the effect goes off again.
    distort->NoiseTexture = std::make_shared<engine::Texture>("Noise", 64, 64);
    distort->SetEnabled(true);
    main->Rendered(engine::RenderTextureFormat::ARGB32);  // no shader
    EXPECT_FALSE(distort->enabled());

    distort->shader = "Hidden/Distort";
    distort->SetEnabled(true);
    // Changed after the effect is enabled, so the material can only have the 30 from the draw
    // onward.
    distort->Angle = 30.f;
    main->Rendered(engine::RenderTextureFormat::ARGB32);
    EXPECT_TRUE(distort->lastImageDistorted());
    auto material = distort->Material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "Hidden/Distort");
    // The strength 0.01 is the default checked above; time factor and frequency were not touched
    // either, so these lines also pin their defaults.
    EXPECT_EQ(material->GetTexture("_NoiseTex"), distort->NoiseTexture);
    EXPECT_EQ(material->GetFloat("_DistortTimeFactor"), 0.15f);
    EXPECT_EQ(material->GetFloat("_DistortStrength"), 0.01f);
    EXPECT_EQ(material->GetFloat("_DistortFrequency"), 1.f);
    EXPECT_EQ(material->GetFloat("_Angle"), 30.f);

    // The model finds it as the main camera's distortion.
    Model::ConfigGameEnvironment();
    EXPECT_EQ(Model::DistortPostEffect(), distort);
}

TEST_F(ProjectorScriptTest, ScriptsAreMadeByTheirClassNames) {
    auto& registry = engine::ComponentRegistry::Instance();
    for (const char* name :
         {"SpriteClickFlash", "SpriteDark", "SpriteDarkMask", "SpriteAtlasUVFilter", "AnimPlay", "AnimatorEvent",
          "RegularMove", "RegularUIMove", "RotationController", "RegularRandomParticles", "ArrowParticleClear",
          "FX_MaterialOffset", "PEDestroyTimed", "ProjectorShadow", "CubeProjector", "DistortPostEffect"}) {
        auto made = registry.Create(name);
        ASSERT_NE(made, nullptr) << name;
        // typeid of the dereferenced pointer gives the type of the object really made, so a name
        // registered for the wrong class fails here even though Create returned something.
        EXPECT_EQ(registry.NameOf(typeid(*made)), name);
    }
}

} // namespace
} // namespace KV
