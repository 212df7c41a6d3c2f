// The empty battlefield as the first start shows it: every column and row on screen,
// and the deploy bench between the field and the HUD's bottom bar while deploying, on
// tall, design-sized and wide screens.
#if BASTION_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "BootFixture.h"
#include "app/boot/BattlefieldCamera.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/FlowProcess.h"
#include "data/model/Model.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/WorldView.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

namespace {

using KV::BattlefieldCamera;
using testing_support::BootTest;

struct Size {
    int width, height;
};

class BattlefieldViewTest : public BootTest, public testing::WithParamInterface<Size> {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        engine::RenderPipeline::Instance().Reset();
        BootTest::TearDown();
    }
};

bool StandingBy() {
    KV::IBattleModel* battle = KV::Model::Battle();
    KV::IBattleManager* manager = battle ? battle->Manager() : nullptr;
    return KV::FlowProcess::IsIn(KV::GameState::BattleFlow) && manager &&
           manager->State() == KV::BattleManagerMode::Default;
}

bool NearColour(SDL_Surface* s, glm::vec2 at, const glm::vec4& want) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    auto near = [](Uint8 got, float wanted) { return std::abs(static_cast<int>(got) - std::lround(wanted * 255.f)) <= 3; };
    return near(p[0], want.r) && near(p[1], want.g) && near(p[2], want.b);
}

// Shoots the world as the camera sees it and checks that the centre of each corner
// cell shows the field's ground.
void ExpectTheCornerCellsOnScreen(const Size& size, const std::string& png) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto& pipeline = engine::RenderPipeline::Instance();
    pipeline.Reset();
    pipeline.AddPass(engine::RenderPipeline::WorldOrder, [](engine::IPainter& p) { engine::WorldView::Draw(p); });
    ASSERT_TRUE(engine::SaveScreenshot(png, size.width, size.height));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    const glm::vec2 painter(static_cast<float>(size.width), static_cast<float>(size.height));
    const int last[2] = {BattlefieldCamera::Columns - 1, BattlefieldCamera::Rows - 1};
    for (int x : {0, last[0]}) {
        for (int z : {0, last[1]}) {
            glm::vec2 at;
            ASSERT_TRUE(engine::WorldView::ToPixels(camera, painter, BattlefieldCamera::CellCentre(x, z), at));
            EXPECT_TRUE(NearColour(image, at, engine::WorldView::FieldGround))
                << "cell (" << x << ", " << z << ") at pixel " << at.x << ", " << at.y << " on " << size.width << "x"
                << size.height;
        }
    }
    SDL_FreeSurface(image);
}

// The four corner cells are on screen, and stay there when a hit shakes the camera
// (a cannon ball, a blast): the shake leaves the camera where it stood, not at the
// world's origin with the near half of the field out of view.
TEST_P(BattlefieldViewTest, TheFourCornerCellsAreOnScreenThroughAShake) {
    const Size size = GetParam();
    engine::Screen::SetSize(size.width, size.height);
    Boot();
    // The field as it stands at the run map, before the map's wait starts the first
    // node's deployment and its terrain covers the ground.
    for (int i = 0; i < 5 * 60 && !StandingBy(); ++i) Frames(1);
    ASSERT_TRUE(StandingBy());
    ExpectTheCornerCellsOnScreen(size, (data.Path() / "field.png").string());

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 before = camera->transform().position();
    KV::Model::CameraShake(2);
    for (int i = 0; i < 60 && KV::Model::CameraShakeTween(); ++i) Frames(1);
    ASSERT_EQ(KV::Model::CameraShakeTween(), nullptr);
    EXPECT_LT(glm::distance(camera->transform().position(), before), 1e-3f);
    ExpectTheCornerCellsOnScreen(size, (data.Path() / "shaken.png").string());
}

// The bench once it has slid in: its platform at the shown depth.
engine::Transform* ShownBench() {
    KV::IBattleModel* battle = KV::Model::Battle();
    KV::IBattleController* controller = battle ? battle->Controller() : nullptr;
    engine::GameObject* first = controller ? controller->DeployPlatformFirstGO() : nullptr;
    engine::Transform* platform = first ? first->transform().parent() : nullptr;
    if (!platform || !platform->gameObject().activeInHierarchy()) return nullptr;
    return std::fabs(platform->position().z - -29.96331f) < 1e-3f ? platform : nullptr;
}

TEST_P(BattlefieldViewTest, TheDeployBenchShowsAboveTheHudsBottomBar) {
    const Size size = GetParam();
    engine::Screen::SetSize(size.width, size.height);
    Boot();
    // The run map's wait starts the first node's deployment; the bench slides in.
    for (int i = 0; i < 20 * 60 && !ShownBench(); ++i) Frames(1);
    engine::Transform* bench = ShownBench();
    ASSERT_NE(bench, nullptr);
    Frames(1);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    auto& pipeline = engine::RenderPipeline::Instance();
    pipeline.Reset();
    pipeline.AddPass(engine::RenderPipeline::WorldOrder, [](engine::IPainter& p) { engine::WorldView::Draw(p); });
    engine::UIRenderer::AddToPipeline();
    const std::string name = "bench-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    SDL_Surface* loaded = testing_support::ShotScreen(data.Path(), name, size.width, size.height);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // The right end of both rows, next to the HUD's call button: a stage's own colour
    // shows there only when no control of the HUD covers it.
    const glm::vec4 stageColour{90.f / 255.f, 74.f / 255.f, 58.f / 255.f, 1.f};
    const glm::vec2 painter(static_cast<float>(size.width), static_cast<float>(size.height));
    for (int stage : {6, 13}) {
        engine::Transform* place = bench->GetChild(stage);
        ASSERT_NE(place, nullptr);
        glm::vec2 at;
        ASSERT_TRUE(engine::WorldView::ToPixels(camera, painter, place->position() + glm::vec3(0.f, 0.01f, 0.f), at));
        EXPECT_TRUE(NearColour(image, at, stageColour))
            << "stage " << stage << " at pixel " << at.x << ", " << at.y << " on " << size.width << "x" << size.height;
    }
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlefieldViewTest,
                         testing::Values(Size{1080, 1920}, Size{750, 1334}, Size{1440, 3200}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
#endif
