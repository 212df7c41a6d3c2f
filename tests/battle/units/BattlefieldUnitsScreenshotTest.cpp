// A battlefield with the packaged unit templates drawn by the software renderer: the
// hero, a warrior, a tower, a wall and two monsters, each hurt so that it shows its HP
// bar. Set BASTION_SCREENSHOT_DIR to keep the picture.
#if __has_include(<SDL.h>)
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/battle/units/BuildingsTest.h"
#include "battle/units/creatures/CreatureKinds.h"
#include "engine/resources/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/WorldView.h"
#include "engine/ui/UIRenderer.h"
#include "support/battle/HudPage.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

constexpr int Width = 750, Height = 1334;

struct Rgb {
    int r, g, b;
};

glm::vec4 Colour(const std::string& hex) {
    auto byte = [&](int at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f; };
    return {byte(1), byte(3), byte(5), 1.f};
}

class BattlefieldUnitsScreenshotTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        CreatureKinds::Register();
        hud = std::make_unique<testing_support::HudPage>();
        ASSERT_NE(hud->page, nullptr);
        // The packaged templates of the creatures and walls; the tables name no tower,
        // so the scene makes a purple square for it.
        using engine::Resources;
        Source::Battle::UnitMonsterPrefabs =
            Source::Battle::ByName(Resources::LoadAll<engine::GameObject>("UnitPrefab/Monster"));
        Source::Battle::UnitWallPrefabs = Source::Battle::ByName(Resources::LoadAll<engine::GameObject>("UnitPrefab/Wall"));
        ASSERT_TRUE(Source::Battle::UnitMonsterPrefabs->contains("Unit_110"));
        AddTowerTemplate();

        Record(110, UnitVO::FunctionWarrior, 4, "Unit_110", 400);
        Record(1010, UnitVO::FunctionWarrior, 1, "Unit_1010", 200);
        Record(5001, UnitVO::FunctionWarrior, 1, "Unit_5001", 100);
        Record(5010, UnitVO::FunctionWarrior, 1, "Unit_5010", 600).Boss = 1;
        Tower(20, 0).Appearance = "ScreenTower";
        Record(30, UnitVO::FunctionWall, 0, "Unit_1", 300);

        engine::RenderPipeline::Instance().Reset();
        engine::RenderPipeline::Instance().AddPass(engine::RenderPipeline::WorldOrder,
                                                   [](engine::IPainter& p) { engine::WorldView::Draw(p); });
        engine::UIRenderer::AddToPipeline();
        engine::WorldView::SetField(engine::WorldView::Field{manager.origin, 1.f, 1.5f, 14, 24});
        // A slanted look from the player's end, as the game's camera has: the HUD
        // anchors over the units come out above them.
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0.f, 26.f, 3.f});
        camGo->transform().SetEulerAngles({60.f, 0.f, 0.f});
        camera = camGo->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 17.5f;
        EnterBattleFlow();
    }
    void TearDown() override {
        engine::WorldView::SetField(std::nullopt);
        engine::RenderPipeline::Instance().Reset();
        hud.reset();
        BuildingsTest::TearDown();
    }

    static UnitVO& Record(std::int32_t id, std::int32_t functionType, std::int32_t subclass, const std::string& look,
                          std::int32_t hp) {
        UnitVO& vo = FixtureTables::Unit(id, functionType, hp);
        vo.Subclass = subclass;
        vo.Appearance = look;
        vo.Type = functionType == UnitVO::FunctionWall ? 8 : 1;
        vo.HitRadius = 0.3f;
        vo.Mobility = 130;
        vo.ActionSpeed = 1.f;
        vo.Bullet = StrikeBullet;
        return vo;
    }
    static void AddTowerTemplate() {
        std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate("ScreenTower");
        auto child = [&](engine::GameObject& parent, const char* name, glm::vec3 at) {
            std::unique_ptr<engine::GameObject> c = engine::GameObject::CreateTemplate(name);
            c->transform().SetLocalPosition(at);
            engine::GameObject* made = c.get();
            parent.AddTemplateChild(std::move(c));
            return made;
        };
        child(*t, "Pivot", {0.f, 0.5f, 0.f});
        child(*t, "Hud", {0.f, 2.f, 0.f});
        child(*t, "LR", {0.f, 1.f, 0.f});
        child(*t, "FirePos", {0.f, 1.f, 0.f});
        auto* skin = child(*child(*t, "Body", {0.f, 0.f, 0.f}), "skin", {0.f, 0.f, 0.f});
        auto* sprite = skin->AddComponent<engine::SpriteRenderer>();
        sprite->shape = engine::SpriteShape::Square;
        sprite->size = {0.9f, 1.3f};
        sprite->color = Colour(TowerColour);
        sprite->label = "T";
        (*Source::Battle::UnitTowerPrefabs)["ScreenTower"] = std::move(t);
    }
    AUnit* Creature(std::int32_t id, Combater side, glm::ivec2 cell) {
        AUnit* unit = Build(id, side, cell);
        if (unit) unit->SetState(UnitState::Idle);
        return unit;
    }
    // The pixel of a world point.
    glm::vec2 PixelOf(const glm::vec3& world) const {
        glm::vec2 at(-1.f);
        engine::WorldView::ToPixels(camera, {static_cast<float>(Width), static_cast<float>(Height)}, world, at);
        return at;
    }
    // How many pixels of a square around `at` (half size `half`) are near the colour.
    static int Near(SDL_Surface* s, glm::vec2 at, int half, const glm::vec4& want) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                auto close = [](Uint8 got, float wanted) {
                    return std::abs(static_cast<int>(got) - static_cast<int>(std::lround(wanted * 255.f))) <= 6;
                };
                if (close(p[0], want.r) && close(p[1], want.g) && close(p[2], want.b)) ++n;
            }
        return n;
    }
    // Pixels of the colour in the band from just above the unit's spot up to `up`
    // pixels above it, 45 pixels to either side (bars are drawn over the HUD point).
    static int NearAbove(SDL_Surface* s, glm::vec2 at, int up, const glm::vec4& want) {
        int n = 0;
        for (int dy = 4; dy <= up; dy += 2)
            for (int dx = -45; dx <= 45; dx += 2)
                n += Near(s, at + glm::vec2(static_cast<float>(dx), -static_cast<float>(dy)), 0, want);
        return n;
    }

    static constexpr const char* TowerColour = "#7E57C2";
    std::unique_ptr<testing_support::HudPage> hud;
    engine::Camera* camera = nullptr;
};

TEST_F(BattlefieldUnitsScreenshotTest, EveryUnitStandsWhereItWasPlacedWithItsBar) {
    struct Placed {
        AUnit* unit;
        const char* colour;  // of its template
        int half;            // of the square sampled around its spot, in pixels
        const char* bar;     // the fill sprite's colour
    };
    AUnit* hero = Creature(110, Combater::Player, {7, 6});
    AUnit* warrior = Creature(1010, Combater::Player, {10, 7});
    AUnit* tower = Place(20, {3, 5});
    AUnit* wall = Place(30, {7, 9});
    AUnit* goblin = Creature(5001, Combater::Enemy, {4, 16});
    AUnit* ogre = Creature(5010, Combater::Enemy, {9, 18});
    for (AUnit* u : {hero, warrior, tower, wall, goblin, ogre}) ASSERT_NE(u, nullptr);
    clock.Advance(0.5f);  // the creatures have dropped in
    hero->Damage(160, nullptr, nullptr);
    warrior->Damage(120, nullptr, nullptr);
    tower->Damage(90, nullptr, nullptr);
    wall->Damage(150, nullptr, nullptr);
    goblin->Damage(70, nullptr, nullptr);
    ogre->Damage(120, nullptr, nullptr);
    clock.Advance(2.f);  // the bars have slid, the numbers have faded

    testing_support::TempDir dir;
    const auto png = dir.Path() / "battlefield_units.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), Width, Height));
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / "battlefield_units.png",
                                   std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    const Placed placed[] = {{hero, "#F2C94C", 5, "#3F8CF0"},    {warrior, "#4A90E2", 4, "#3F8CF0"},
                             {tower, TowerColour, 5, "#3F8CF0"}, {wall, "#8C7B6B", 5, "#3F8CF0"},
                             {goblin, "#D9534F", 4, "#E04848"},  {ogre, "#A6322E", 6, "#E04848"}};
    for (const Placed& p : placed) {
        const glm::vec2 at = PixelOf(p.unit->Position());
        const int side = 2 * p.half + 1;
        EXPECT_GE(Near(image, at, p.half, Colour(p.colour)), side * side / 3)
            << p.unit->VO().Appearance << " at pixel " << at.x << ", " << at.y;
        EXPECT_GE(NearAbove(image, at, 120, Colour(p.bar)), 3) << "no bar over " << p.unit->VO().Appearance;
    }
    // The badges: the warrior's level (star level 0) beside its bar, a star over each monster.
    EXPECT_GE(NearAbove(image, PixelOf(warrior->Position()), 120, Colour("#9AA4B0")), 3) << "the warrior's badge";
    for (AUnit* monster : {goblin, ogre})
        EXPECT_GE(NearAbove(image, PixelOf(monster->Position()), 120, Colour("#FFD700")), 3)
            << "the star of " << monster->VO().Appearance;
    EXPECT_GE(Near(image, PixelOf(manager.CellCentre(12, 22)), 4, engine::WorldView::FieldGround), 40)
        << "an empty cell shows the ground";
    SDL_FreeSurface(image);
}

// Each unit stands on a ring in its side's colour: the band between its picture's edge
// and the ring's, to its right, is blue under the player's units and red under the
// enemy's.
TEST_F(BattlefieldUnitsScreenshotTest, EachSideStandsOnARingOfItsColour) {
    struct Case {
        AUnit* unit;
        float band;  // world units right of the centre: outside the picture, inside the ring
        bool player;
    };
    const Case cases[] = {{Creature(110, Combater::Player, {7, 6}), 0.43f, true},
                          {Creature(1010, Combater::Player, {10, 7}), 0.32f, true},
                          {Creature(5001, Combater::Enemy, {4, 16}), 0.32f, false},
                          {Creature(5010, Combater::Enemy, {9, 18}), 0.65f, false}};
    for (const Case& c : cases) ASSERT_NE(c.unit, nullptr);
    clock.Advance(2.f);  // the creatures have dropped in

    testing_support::TempDir dir;
    const auto png = dir.Path() / "rings.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), Width, Height));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (const Case& c : cases) {
        const glm::vec2 at = PixelOf(c.unit->Position() + glm::vec3(c.band, 0.f, 0.f));
        const Uint8* p = static_cast<const Uint8*>(image->pixels) + static_cast<int>(at.y) * image->pitch +
                         static_cast<int>(at.x) * 4;
        const int red = p[0], blue = p[2];
        if (c.player) {
            EXPECT_GT(blue, red + 60) << c.unit->VO().Appearance << ": " << red << " red, " << blue << " blue";
        } else {
            EXPECT_GT(red, blue + 60) << c.unit->VO().Appearance << ": " << red << " red, " << blue << " blue";
        }
    }
    SDL_FreeSurface(image);
}

} // namespace
#endif
