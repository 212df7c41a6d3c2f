#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/WorldView.h"
#include "support/EngineTest.h"
#include "support/ui/MainCamera.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The shipped unit templates drawn on the field through the atlases the build made
// from the sprite tables, as the game draws them: the resource store with the built
// pages over the content, the world view, the SDL software renderer.
class FieldPicturesTest : public testing_support::EngineTest {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        ASSERT_TRUE(engine::Resources::AddOverlay(BASTION_ATLAS_DIR));
        engine::Screen::SetSize(100, 100);
        engine::RenderPipeline::Instance().Reset();
        engine::RenderPipeline::Instance().AddPass(engine::RenderPipeline::WorldOrder,
                                                   [](engine::IPainter& p) { engine::WorldView::Draw(p); });
        // Straight down from 20 up over 10 units: 10 pixels a unit.
        testing_support::MakeMainCamera({0, 20, 0}, 5.f)->transform().SetEulerAngles({90, 0, 0});
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        engine::Screen::Reset();
        engine::Resources::Reset();
        EngineTest::TearDown();
    }

    // The 100 x 100 picture of one sprite stretched over 8 x 8 units at the origin.
    std::vector<std::array<int, 3>> Shot(const std::string& sprite, const std::string& name) {
        auto* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Resources::LoadSprite(sprite);
        r->drawMode = engine::SpriteDrawMode::Sliced;
        r->size = {8.f, 8.f};
        r->label = "X";
        const fs::path png = dir.Path() / (name + ".png");
        std::vector<std::array<int, 3>> pixels;
        if (engine::SaveScreenshot(png.string(), 100, 100)) {
            SDL_Surface* loaded = IMG_Load(png.string().c_str());
            SDL_Surface* img = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            for (int y = 10; img && y < 90; ++y)
                for (int x = 10; x < 90; ++x) {
                    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
                    pixels.push_back({p[0], p[1], p[2]});
                }
            if (img) SDL_FreeSurface(img);
            if (loaded) SDL_FreeSurface(loaded);
        }
        GameObject::DestroyImmediate(go);
        return pixels;
    }
};

// The sprite of every unit template's skin, by template.
std::map<std::string, std::string> SkinSprites() {
    std::map<std::string, std::string> out;
    const fs::path root = testing_support::SourceDir() / "content/Resources/UnitPrefab";
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const nlohmann::json doc = nlohmann::json::parse(in);
        std::vector<const nlohmann::json*> stack{&doc};
        while (!stack.empty()) {
            const nlohmann::json& node = *stack.back();
            stack.pop_back();
            if (node.value("name", std::string()) == "skin" && node.contains("components"))
                for (const auto& c : node["components"])
                    if (c.value("type", std::string()) == "SpriteRenderer" && c.contains("sprite"))
                        out[file.path().stem().stem().string()] = c["sprite"].get<std::string>();
            if (node.contains("children"))
                for (const auto& child : node["children"]) stack.push_back(&child);
        }
    }
    return out;
}

int Distance(const std::vector<std::array<int, 3>>& a, const std::vector<std::array<int, 3>>& b) {
    long total = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (std::size_t c = 0; c < 3; ++c) total += std::abs(a[i][c] - b[i][c]);
    return static_cast<int>(total / static_cast<long>(std::max<std::size_t>(1, a.size())));
}

TEST_F(FieldPicturesTest, EveryUnitKindShowsAPictureOfItsOwnWithoutALetter) {
    const std::map<std::string, std::string> skins = SkinSprites();
    ASSERT_GE(skins.size(), 25u) << "every unit template has a skin with a sprite";
    const auto ground = Shot("", "ground");
    ASSERT_EQ(ground.size(), 6400u);
    std::map<std::string, std::vector<std::array<int, 3>>> shots;
    for (const auto& [unit, sprite] : skins) {
        SCOPED_TRACE(unit + " " + sprite);
        auto sp = engine::Resources::LoadSprite(sprite);
        ASSERT_NE(sp, nullptr);
        ASSERT_NE(sp->texture, nullptr) << "the sprite has a page";
        shots[unit] = Shot(sprite, unit);
        // A picture, not a flat fill: it covers the ground and has shades (a placeholder
        // square shows its colour, the ground and its letter).
        EXPECT_GT(Distance(shots[unit], ground), 10);
        std::map<int, int> colours;
        for (const auto& p : shots[unit]) ++colours[(p[0] / 16) * 256 + (p[1] / 16) * 16 + p[2] / 16];
        EXPECT_GT(colours.size(), 6u);
    }
    // No two kinds look alike.
    for (auto a = shots.begin(); a != shots.end(); ++a)
        for (auto b = std::next(a); b != shots.end(); ++b)
            EXPECT_GT(Distance(a->second, b->second), 8) << a->first << " and " << b->first << " look alike";
}

TEST_F(FieldPicturesTest, ASpriteWithoutItsPageShowsItsColourAndLabel) {
    // The content's sprite table alone (no built pages): the sprite is a placeholder in
    // the table's colour, drawn as a square with its label.
    engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
    auto sp = engine::Resources::LoadSprite("Atlas/UnitAtlas:unit_5001");
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->texture, nullptr);
    const auto shot = Shot("Atlas/UnitAtlas:unit_5001", "placeholder");
    ASSERT_EQ(shot.size(), 6400u);
    const auto& corner = shot[5 * 80 + 5];  // inside the square, away from the label
    EXPECT_NEAR(corner[0], 0xD9, 2);
    EXPECT_NEAR(corner[1], 0x53, 2);
    EXPECT_NEAR(corner[2], 0x4F, 2);
}

// A figure stands on its place facing the camera: under a slanted camera it is as
// tall on the screen as it is wide, where a sprite lying on the ground is foreshortened,
// and the one nearer the camera covers the one behind it, whatever order they came in.
TEST_F(FieldPicturesTest, AnUprightSpriteStandsOnItsPlaceAndTheNearerOneIsInFront) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // 36 degrees below the horizon, 20 units from the origin, 10 pixels a unit.
    camera->transform().SetEulerAngles({36.f, 0.f, 0.f});
    camera->transform().SetPosition(-camera->transform().forward() * 20.f);
    auto figure = [](const char* name, float z, const glm::vec4& colour, bool upright) {
        auto* r = GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        r->transform().SetPosition({0.f, 0.f, z});
        r->size = {4.f, 4.f};
        r->color = colour;
        r->upright = upright;
        return r;
    };
    const glm::vec4 blue{0.f, 0.f, 1.f, 1.f}, red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    // The near figure first, the far one after it; a flat green one off to the side.
    figure("near", -1.f, blue, true);
    figure("far", 1.f, red, true);
    auto* flat = figure("flat", 0.f, green, false);
    flat->transform().SetPosition({3.5f, 0.f, 0.f});
    flat->size = {2.f, 4.f};

    const fs::path png = dir.Path() / "upright.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 100, 100));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto at = [&](const glm::vec3& world) {
        glm::vec2 px;
        EXPECT_TRUE(engine::WorldView::ToPixels(camera, {100.f, 100.f}, world, px));
        const int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
        if (x < 0 || y < 0 || x >= img->w || y >= img->h) return std::array<int, 3>{-1, -1, -1};
        const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const glm::vec3 up = camera->transform().up();
    const std::array<int, 3> blueOn{0, 0, 255}, redOn{255, 0, 0}, greenOn{0, 255, 0};
    // The near figure over the far one where they overlap, and all 4 units of its height.
    EXPECT_EQ(at(glm::vec3(0.f, 0.f, -1.f) + up * 0.2f), blueOn);
    EXPECT_EQ(at(glm::vec3(0.f, 0.f, -1.f) + up * 3.8f), blueOn);
    // The far one's top shows above it; nothing of either below the near one's foot.
    EXPECT_EQ(at(glm::vec3(0.f, 0.f, 1.f) + up * 3.8f), redOn);
    EXPECT_NE(at(glm::vec3(0.f, 0.f, -1.f) - up * 0.3f), blueOn);
    // The flat one lies on the ground: its far end is where the ground point is.
    EXPECT_EQ(at({3.5f, 0.f, 1.8f}), greenOn);
    EXPECT_NE(at(glm::vec3(3.5f, 0.f, 0.f) + up * 1.9f * 2.f), greenOn);
    SDL_FreeSurface(img);
}

} // namespace
