/*
 * Two pictures are taken in one run: the unit sheet with two components mounted, then the mounting
 * view that tries a third. The fixture loads the English texts, fills in table records for one
 * unit and three components, and hooks the UI renderer into a freshly reset pipeline. The records
 * must be complete before a unit is built, because Preview works on a copy of the record.
 * Components made through the fixture's helper are recycled at tear-down, so the test has to take
 * them off the unit first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/language/LanguageVODictionary.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "tests/ui/units/fit/FitTest.h"

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;
using KV::UIFit;

// The unit sheet and the mounting view of a warrior, drawn by the software renderer
// over the packaged UI with the packaged English texts and sprites. Set
// BASTION_SCREENSHOT_DIR to keep the pictures.
class FitScreenshotTest : public fit_test::FitTest {
protected:
    void SetUp() override {
        FitTest::SetUp();
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        // The area and the packaged folder are in place before OnInit runs, so the dictionary
        // starts up with both.
        KV::LanguageVODictionary::Area = KV::LanguageArea::English;
        KV::Singleton<KV::LanguageVODictionary>::Dock().OnInit();
        clock.Step(3);
        KV::UnitVO& warrior = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010];
        warrior.Name = 10010101;
        warrior.TypeName = 10010102;
        warrior.Describe = 10010103;
        warrior.Icon = 1010;
        warrior.AttributeShow = {1, 2, 3, 4, 5, 6};
        // Kind 0 takes normal components and kind 1 plugs. A maximum of 3 leaves room for
        // components 2 and 5 plus the trial mount of 4.
        warrior.ComponentSlot = {0, 1};
        warrior.ComponentMax = 3;
        KV::ComponentVO& armour = KV::doubles::FixtureTables::Component(2, {{1, 1, 0, 0, 50.f, 0, 0, 0, 0}});
        armour.Name = 14000021;
        armour.Describe = {14000022};
        armour.Quality = 1;
        armour.Icon = 2;
        KV::ComponentVO& boots = KV::doubles::FixtureTables::Component(4, {{1, 2, 0, 0, 30.f, 0, 0, 0, 0}});
        boots.Name = 14000041;
        boots.Describe = {14000042};
        boots.Quality = 2;
        boots.Icon = 4;
        KV::ComponentVO& plug = KV::doubles::FixtureTables::Component(5, {}, 1);
        plug.Name = 14000051;
        plug.Describe = {14000052};
        plug.Icon = 5;
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        for (KV::AUnitComponent* c : built) KV::UnitComponentFactory::Recycle(c);
        FitTest::TearDown();
    }
    KV::AUnitComponent* Component(std::int32_t id) {
        // The fixture keeps the pointer and recycles it in TearDown; a test must not recycle it as
        // well.
        built.push_back(KV::UnitComponentFactory::BuildCannonComponent(id));
        return built.back();
    }

    testing_support::TempDir dir;
    std::vector<KV::AUnitComponent*> built;
};

TEST_F(FitScreenshotTest, TheUnitSheetWithAComponentAndAPlugAndTheMountingViewOfASecond) {
    KV::AUnit* unit = Preview(1010);
    unit->MountUnitComponent(Component(2), false, true, true);
    unit->MountUnitComponent(Component(5), false, true, true);
    KV::WQUIPage::ShowPage<UIFit>()->OnShowUnitProperty(unit, {}, false, {}, {});
    clock.Step();
    // The slide starts on the tick above and lasts 0.2 s, so 0.3 s puts the sheet at rest before
    // the shot.
    clock.Advance(0.3f);
    SDL_Surface* sheet = testing_support::ShotScreen(dir.Path(), "fit_unit_sheet.png");
    ASSERT_NE(sheet, nullptr);
    // The sheet's body (#1E2A44) in the middle, the dimmed battle HUD above it.
    const Rgb body = PixelAt(sheet, 375 + 250, 1334 / 2);
    // #1E2A44 is red 30 and blue 68, so the loose bounds of 60 and 50 leave room for blending yet
    // still tell the body from a bright or reddish pixel.
    EXPECT_LT(body.r, 60);
    EXPECT_GT(body.b, 50);
    SDL_FreeSurface(sheet);

    ClickAt("Fit/BG");
    clock.Advance(0.3f);
    ASSERT_FALSE(FitOpen());
    KV::WQUIPage::ShowPage<UIFit>()->OnMountComp(unit, Component(4), {}, false, {}, {});
    clock.Step();
    clock.Advance(0.3f);
    SDL_Surface* mount = testing_support::ShotScreen(dir.Path(), "fit_mount_view.png");
    ASSERT_NE(mount, nullptr);
    SDL_FreeSurface(mount);
    ClickAt("Fit/BG");
    clock.Advance(0.3f);
    // The loop runs over a copy, since unmounting shortens the list that PickedUnitComponents
    // refers to. The backdrop click has already undone the trial of component 4, so components 2
    // and 5 are left here.
    for (KV::AUnitComponent* on : std::vector<KV::AUnitComponent*>(unit->PickedUnitComponents()))
        unit->UnMountUnitComponent(on, true, true);
    KV::UnitFactory::Recycle(unit);
}

} // namespace
