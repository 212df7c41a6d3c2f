/*
 * Checks how resource templates are filed by their names, and how the battle and public sets are
 * loaded and released. The filing tests pass lists of named templates straight to the functions
 * and need neither files nor frames. The battle fixture writes a small resource folder, starts the
 * yielder system and lets frames carry the load along. The loaded sets are static and outlive a
 * test, so the fixture releases them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/LoadingPage.h"
#include "core/hub/Source.h"
#include "core/hub/YielderSystem.h"
#include "engine/resources/Resources.h"
#include "core/hub/SingletonHub.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

using Templates = std::vector<Source::Template>;

Templates Named(std::initializer_list<const char*> names) {
    Templates out;
    // The shared pointer takes over the new template, so the list owns what it holds.
    for (const char* n : names) out.push_back(std::shared_ptr<engine::GameObject>(engine::GameObject::CreateTemplate(n)));
    return out;
}

// A missing key gives a marker text instead of an exception, so a failed comparison shows what was
// absent.
std::string NameAt(const Source::TemplateMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? "<none>" : it->second->name();
}

TEST(SourceFilingTest, GroundTemplatesGoToTheIndexInTheirName) {
    // The order is mixed on purpose: the index has to come from the name and not from the position
    // in the list.
    auto earth = Source::Battle::Earth(Named({"Earth_3", "Earth_0", "Earth_4", "Earth_1", "Earth_2"}));
    ASSERT_EQ(earth.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(earth[i]->name(), "Earth_" + std::to_string(i));
    // A number outside the folder's count is skipped; loading goes on.
    auto partial = Source::Battle::Earth(Named({"Earth_0", "Earth_7"}));
    // Two templates give two slots, so number 7 has no place and slot 1 stays null. Code that
    // reads the list has to allow for such gaps.
    EXPECT_EQ(partial[0]->name(), "Earth_0");
    EXPECT_EQ(partial[1], nullptr);
}

TEST(SourceFilingTest, TheMassifTypesVariantOfACellEffectWinsElseTheFirst) {
    const auto effects = Named({"RedFire_1", "RedFire_2", "BlueFire_3", "None_2", "Smoke_1"});
    // For type 2, RedFire_2 beats the earlier RedFire_1, while BlueFire has no such variant and
    // falls back to its first, BlueFire_3. None_2 and Smoke_1 are not filed, which leaves two
    // entries.
    auto two = Source::Battle::CellEffects(effects, 2);
    EXPECT_EQ(two.at(MapCellEffectGameObject::RedFire)->name(), "RedFire_2");
    EXPECT_EQ(two.at(MapCellEffectGameObject::BlueFire)->name(), "BlueFire_3");
    EXPECT_EQ(two.count(MapCellEffectGameObject::None), 0u);
    EXPECT_EQ(two.size(), 2u);
    auto three = Source::Battle::CellEffects(effects, 3);
    EXPECT_EQ(three.at(MapCellEffectGameObject::RedFire)->name(), "RedFire_1");
}

TEST(SourceFilingTest, ThemeVariantsOfBulletsAreFiledOnlyForTheirTheme) {
    // A name without a theme suffix is filed as it is. Shell_2mtype matches theme 2 and loses its
    // suffix in the key; Fire_3mtype belongs to another theme and is left out.
    auto bullets = Source::Battle::Bullets(Named({"Arrow", "Shell_2mtype", "Fire_3mtype"}), 2);
    EXPECT_EQ(NameAt(bullets, "Arrow"), "Arrow");
    EXPECT_EQ(NameAt(bullets, "Shell"), "Shell_2mtype");
    EXPECT_EQ(bullets.count("Fire"), 0u);
    EXPECT_EQ(bullets.size(), 2u);
}

TEST(SourceFilingTest, EvaPlusNamesShareAListByThePartBeforeTheDash) {
    // A name without a dash is its own key, and within a list the templates keep their given
    // order.
    auto eva = Source::Battle::EvaPlus(Named({"T1-a", "T1-b", "T2"}));
    ASSERT_EQ(eva.at("T1").size(), 2u);
    EXPECT_EQ(eva.at("T1")[0]->name(), "T1-a");
    EXPECT_EQ(eva.at("T1")[1]->name(), "T1-b");
    EXPECT_EQ(eva.at("T2").size(), 1u);
}

TEST(SourceFilingTest, MassifTitlesByTheirNumberTheLaterWins) {
    // Just the number after the underscore makes the key, so Other_1 replaces Title_1 under 1.
    // Title_x has no number and is skipped.
    auto titles = Source::Battle::Titles(Named({"Title_1", "Title_2", "Other_1", "Title_x"}));
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles.at(1)->name(), "Other_1");
    EXPECT_EQ(titles.at(2)->name(), "Title_2");
}

// The battle set over a small resource folder.
class BattleSourceTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The numbered folders are massif types. Footprints exist for type 1 alone, so that
        // loading type 2 meets a missing set.
        for (const char* path : {"Massifs/Earth/2/Earth_1", "Massifs/Earth/2/Earth_0", "UnitPrefab/Tower/T1",
                                 "Masffects/RedFire_1", "Masffects/RedFire_2", "Eva/Eva2", "FootPoints/1/F"}) {
            auto file = root.Path() / (std::string(path) + ".prefab.json");
            std::filesystem::create_directories(file.parent_path());
            // The template's name is the file name up to the first dot: Earth_1.prefab.json gives
            // Earth_1.
            std::ofstream(file) << "{\"name\": \"" << file.filename().string().substr(0, file.filename().string().find('.'))
                                << "\"}";
        }
        engine::Resources::SetRoot(root.Path());
        // The load is spread over frames by this system and would not move on without it.
        Singleton<YielderSystem>::Dock().Active();
    }
    void TearDown() override {
        // Runs before the base teardown, so that no template is left in the static sets for the
        // next test.
        Source::Battle::Release(-1);
        FrameworkTest::TearDown();
    }
    testing_support::TempDir root;
};

TEST_F(BattleSourceTest, LoadsInStepsReportsProgressAndCallsBackOnce) {
    int calls = 0;
    std::vector<float> progress;
    Source::Battle::Load([&] { ++calls; }, 2, "");
    EXPECT_EQ(Source::Battle::curMassifType, 2);
    // More frames than the load needs, so a second callback or a bar that falls back would show
    // up.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        progress.push_back(Singleton<LoadingPage>::Dock().Fill());
    }
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(Source::Battle::EarthPrefs);
    ASSERT_EQ(Source::Battle::EarthPrefs->size(), 2u);
    EXPECT_EQ((*Source::Battle::EarthPrefs)[0]->name(), "Earth_0");
    EXPECT_EQ(NameAt(*Source::Battle::UnitTowerPrefabs, "T1"), "T1");
    EXPECT_EQ(Source::Battle::MassifEffectPrefs->at(MapCellEffectGameObject::RedFire)->name(), "RedFire_2");
    ASSERT_NE(Source::Battle::EnvironmentPrefab, nullptr);
    EXPECT_EQ(Source::Battle::EnvironmentPrefab->name(), "Eva2");
    // No footprints for massif type 2: the map stays absent.
    EXPECT_FALSE(Source::Battle::FootPointPrefabs);
    // An absent set and an empty one are different results: the walls are there with no entries,
    // the footprints are not there at all. Presence has to be checked before the contents.
    EXPECT_TRUE(Source::Battle::UnitWallPrefabs && Source::Battle::UnitWallPrefabs->empty());
    // The bar climbs in tenths and ends full.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    // The bar may pause between steps but must never move back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    Source::Battle::Release(2);
    // -1 stands for no battle set being loaded.
    EXPECT_EQ(Source::Battle::curMassifType, -1);
    EXPECT_TRUE(Source::Battle::curMassifMusic.empty());
    EXPECT_FALSE(Source::Battle::EarthPrefs);
    EXPECT_FALSE(Source::Battle::UnitTowerPrefabs);
    EXPECT_FALSE(Source::Battle::MassifEffectPrefs);
    EXPECT_EQ(Source::Battle::EnvironmentPrefab, nullptr);
}

TEST_F(BattleSourceTest, ThePublicSetKeepsItsMaterialsReadyOnceLoaded) {
    bool done = false;
    Source::Public::Load([&] { done = true; });
    Frames(2);
    EXPECT_TRUE(done);
    // Releasing sets the shared material back to null, so it must not be used until the set has
    // been loaded again.
    Source::Public::Release();
    EXPECT_EQ(Source::Public::uiGrayMaterial, nullptr);
}

} // namespace
