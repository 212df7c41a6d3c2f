/*
 * Draws small scenes through the SDL software path into PNG files, loads them back and checks
 * single pixels. The fixture sets the screen size and installs the world view as the one pass of
 * the shared RenderPipeline, so nothing else is painted over the picture. Each picture test builds
 * its objects, calls SaveScreenshot and turns world coordinates into pixels by hand. The last two
 * tests measure text and check that a failed save is reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/WorldView.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ScreenshotTest : public testing_support::EngineTest {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(200, 400);
        // The pipeline is shared between tests, so passes left by an earlier one are dropped
        // before the world pass is added; otherwise they would be drawn too.
        engine::RenderPipeline::Instance().Reset();
        engine::RenderPipeline::Instance().AddPass(engine::RenderPipeline::WorldOrder,
                                                   [](engine::IPainter& p) { engine::WorldView::Draw(p); });
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    // The main camera looking straight down from 20 up: 20 units over 400 pixels, 20
    // pixels a unit.
    static engine::Camera* TopDownCamera() {
        auto* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 20, 0});
        // Pitched down by 90 degrees, the camera has world +x to the right of the picture and
        // world +z towards its top.
        camGo->transform().SetEulerAngles({90, 0, 0});
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->orthographic = true;
        // This is half the visible height, so 10 shows 20 units from top to bottom.
        cam->orthographicSize = 10.f;
        return cam;
    }
    engine::SpriteRenderer* Sprite(Vector3 at, glm::vec4 color, engine::SpriteShape shape, float size) {
        auto* go = GameObject::Create("piece");
        go->transform().SetPosition(at);
        auto* s = go->AddComponent<engine::SpriteRenderer>();
        s->color = color;
        s->shape = shape;
        s->size = {size, size};
        return s;
    }
};

struct Rgb {
    int r, g, b;
};

// Converting to RGBA32 first puts the bytes in the order r, g, b, a whatever format the PNG was
// loaded in. Rows are stepped by pitch, which is in bytes and may be more than 4 * w. The caller
// keeps ownership of s, and x and y must lie inside the picture.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(c);
    return out;
}

TEST_F(ScreenshotTest, TopDownCameraShowsPiecesWhereTheyStand) {
    engine::Camera* cam = TopDownCamera();
    Sprite({0, 0, 0}, {1, 0, 0, 1}, engine::SpriteShape::Disc, 2.f)->label = "A";
    Sprite({3, 0, 5}, {0, 0, 1, 1}, engine::SpriteShape::Square, 2.f);
    auto* hidden = Sprite({-3, 0, -5}, {1, 1, 0, 1}, engine::SpriteShape::Square, 2.f);
    hidden->gameObject().SetLayer(3);
    // Clears the bit of layer 3 alone, so the yellow square is left out while the other two pieces
    // stay visible.
    cam->cullingMask = ~(1u << 3);

    auto png = dir.Path() / "shot.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 200, 400));
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 200);
    EXPECT_EQ(img->h, 400);
    // The disc around the middle, the square 3 right and 5 up of it (20 px a unit).
    Rgb disc = PixelAt(img, 100 + 12, 200 + 12);
    // The sample lies 12 pixels right and 12 down, about 17 from the centre: inside the disc's
    // radius of 20 but clear of the label in its middle.
    EXPECT_GT(disc.r, 200);
    EXPECT_LT(disc.b, 50);
    // The centre is at 100 + 3 * 20 = 160 and 200 - 5 * 20 = 100. The offset of 15 falls near a
    // corner, which the half side of 20 still covers.
    Rgb square = PixelAt(img, 160 + 15, 100 - 15);
    EXPECT_GT(square.b, 200);
    EXPECT_LT(square.r, 50);
    // The hidden square would be centred here, at 100 - 60 and 200 + 100. Its yellow would give a
    // high red value, so a low one shows the ground.
    Rgb culled = PixelAt(img, 40, 300);
    EXPECT_LT(culled.r, 100);
    SDL_FreeSurface(img);
}

TEST_F(ScreenshotTest, AMeshShowsItsMaterialColourTimesItsTint) {
    // Without a camera: 24 units top to bottom over 400 pixels, the origin in the middle.
    auto* go = GameObject::Create("skin");
    go->transform().SetLocalScale({4, 1, 4});
    auto material = std::make_shared<engine::Material>("Skin");
    // The two colours are multiplied channel by channel: white times green leaves green, so red
    // must vanish from the pixel.
    material->SetColor("_Color", {1, 1, 1, 1});
    material->SetColor("_ColorMultiply", {0, 1, 0, 1});
    // The object has no MeshFilter, and its scaled footprint is still filled with the material's
    // colour.
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);

    auto png = dir.Path() / "tint.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 200, 400));
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    Rgb tinted = PixelAt(img, 100, 200);
    EXPECT_GT(tinted.g, 200);
    EXPECT_LT(tinted.r, 50);
    SDL_FreeSurface(img);
}

TEST_F(ScreenshotTest, MeshesShowTheirTrianglesAndTallCastersADarkFootprint) {
    // Without a camera: 24 units top to bottom over 400 pixels, the origin in the middle.
    auto red = std::make_shared<engine::Material>("Red");
    red->SetColor("_Color", {1, 0, 0, 1});
    auto* tri = GameObject::Create("merged");
    auto mesh = std::make_shared<engine::Mesh>();
    // A right-angled triangle flat on the ground, its long edge along x + z = 3. The sample at
    // (0.5, 0.5) sums to 1 and is inside; (2.5, 2.5) sums to 5 and is outside.
    mesh->vertices = {{0, 0, 0}, {3, 0, 0}, {0, 0, 3}};
    mesh->triangles = {0, 2, 1};
    tri->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    tri->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(red);
    auto box = [&](Vector3 at, bool casts) {
        auto* go = GameObject::Create("tower");
        go->transform().SetPosition(at);
        go->transform().SetLocalScale({1, 4, 1});
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(red);
        r->castShadows = casts;
    };
    // With a height of 4 and its centre at y = 2, each box stands exactly on the ground. The two
    // differ in place and in whether they cast a shadow.
    box({-4, 2, -4}, true);
    box({4, 2, -4}, false);

    auto png = dir.Path() / "mesh.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 200, 400));
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    // About 16.7 pixels a unit. Below, z is subtracted because picture rows count downwards while
    // +z points up.
    const float unit = 400.f / 24.f;
    auto at = [&](float x, float z) {
        return PixelAt(img, static_cast<int>(100.f + x * unit), static_cast<int>(200.f - z * unit));
    };
    EXPECT_GT(at(0.5f, 0.5f).r, 200);   // inside the triangle
    EXPECT_LT(at(2.5f, 2.5f).r, 100);   // beside its long edge: ground
    const Rgb ground = at(0.f, -8.f);
    // Both samples lie 1 right and 1.3 below their box's centre, outside its half width of 0.5, so
    // they read the ground beside the box and not the box itself.
    const Rgb shadow = at(-3.f, -5.3f);  // pushed away from the light by the height
    const Rgb none = at(5.f, -5.3f);
    // The margin of 10 asks for a visibly darker patch, while the box without a shadow must leave
    // the ground's green unchanged.
    EXPECT_LT(shadow.g + 10, ground.g);
    EXPECT_EQ(none.g, ground.g);
    SDL_FreeSurface(img);
}

TEST_F(ScreenshotTest, AVignettePulseTintsTheWorld) {
    // No pieces are placed, so the middle pixel shows the ground and any change in it comes from
    // the effect.
    auto* vignette = TopDownCamera()->gameObject().AddComponent<engine::VignetteEffect>();
    vignette->intensity = 2.2f;
    auto shot = [&](const char* name) {
        auto png = dir.Path() / name;
        EXPECT_TRUE(engine::SaveScreenshot(png.string(), 200, 400));
        SDL_Surface* img = IMG_Load(png.string().c_str());
        Rgb p = img ? PixelAt(img, 100, 200) : Rgb{0, 0, 0};
        if (img) SDL_FreeSurface(img);
        return p;
    };
    const Rgb resting = shot("rest.png");
    vignette->pulse = 1.f;
    const Rgb pulsed = shot("pulse.png");
    // The pulse must take away more than 10 levels of green even in the middle of the picture.
    EXPECT_LT(pulsed.g + 10, resting.g);
    vignette->SetEnabled(false);
    // The pulse is still 1 here, so the return to the resting value is due to the disabled
    // component alone. It also shows that intensity without a pulse leaves the middle pixel as it
    // is.
    EXPECT_EQ(shot("off.png").g, resting.g);
}

TEST_F(ScreenshotTest, TextInEveryScriptHasASize) {
    auto font = std::make_shared<engine::SdlFont>();
    // Without an installed font there is nothing to measure, so the test is skipped rather than
    // failed.
    if (!font->Available()) GTEST_SKIP() << "font package not installed";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the painter's life before the renderer it was given is destroyed
        // below.
        engine::SdlPainter painter(r, font);
        // Latin, simplified Chinese, traditional Chinese and Japanese samples; a script without
        // usable glyphs could come out with too little width.
        for (const char* text : {"Bastion", "城堡防御", "城堡防禦", "バスティオン"}) {
            glm::vec2 size = painter.MeasureText(text, 20);
            EXPECT_GT(size.x, 20.f) << text;
            EXPECT_GT(size.y, 10.f) << text;
        }
        EXPECT_EQ(painter.Size(), glm::vec2(64, 64));
    }
    // The renderer goes first because it draws into the surface, which must outlive it.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithoutCrashing) {
    // Missing folders are not created for the caller: the save returns false. A width of zero is
    // refused the same way, even though that path could be written.
    EXPECT_FALSE(engine::SaveScreenshot((dir.Path() / "no/such/folder/x.png").string(), 10, 10));
    EXPECT_FALSE(engine::SaveScreenshot((dir.Path() / "x.png").string(), 0, 10));
}

} // namespace
