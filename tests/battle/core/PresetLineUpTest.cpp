#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/PresetLineUp.h"
#include "battle/normal/NormalBattle.h"
#include "core/define/Define.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "support/battle/ManagerTest.h"

namespace {

using Ids = std::vector<std::int32_t>;
using Setting = KV::Define::Setting;

// The fixture's troops 1010, 1030 and 1100 and camp 2002, with hero 110, a further
// hero 120, tower 2100, wall 2200 and deliver unit 3000.
class PresetLineUpTest : public testing_support::ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        KV::doubles::FixtureTables::Unit(110, KV::UnitVO::FunctionWarrior).Subclass = 4;
        KV::doubles::FixtureTables::Unit(120, KV::UnitVO::FunctionWarrior).Subclass = 4;
        KV::doubles::FixtureTables::Unit(2100, KV::UnitVO::FunctionTower);
        KV::doubles::FixtureTables::Unit(2200, KV::UnitVO::FunctionWall);
        KV::doubles::FixtureTables::Unit(3000, KV::UnitVO::FunctionDeliver);
        // The readers' warnings are what these tests look at.
        engine::log::SetLevel(spdlog::level::info);
    }
    void TearDown() override {
        Setting::DefaultDeployBuildings = buildings;
        Setting::DefaultDeployMilitary = military;
        Setting::DefaultDeploySkillDelivers = delivers;
        Setting::DefaultDeployHero = hero;
        engine::log::SetLevel(spdlog::level::off);
        ManagerTest::TearDown();
    }

private:
    Ids buildings = Setting::DefaultDeployBuildings, military = Setting::DefaultDeployMilitary,
        delivers = Setting::DefaultDeploySkillDelivers;
    std::int32_t hero = Setting::DefaultDeployHero;
};

TEST_F(PresetLineUpTest, EntriesThatAreNoWholeIdAreNamedAndSkippedByBothReaders) {
    struct Case {
        std::string text;
        Ids ids;
        std::string heroOnly;
        int named;  // entries the id reader names
    };
    for (const Case& c : std::vector<Case>{
             {"110_1010_1030_1100_110", {110, 1010, 1030, 1100, 110}, "110_110", 0},
             {"1010_120_x_110_5", {1010, 120, 110, 5}, "120_120", 1},
             // A number with a tail is no id: the hero reader does not take "110x" as 110.
             {"110x_1010_120_120", {1010, 120, 120}, "120_120", 1},
             {"1010_110", {1010, 110}, "", 0},  // the hero only as the last entry
             {"_99999999999_-1", {-1}, "", 2},
             {"", {}, "", 0},
         }) {
        SCOPED_TRACE(c.text);
        engine::log::Capture log;
        EXPECT_EQ(KV::PresetLineUp::Ids(c.text, "test"), c.ids);
        EXPECT_EQ(log.Count("is no unit id; skipped"), c.named);
        EXPECT_EQ(KV::PresetLineUp::HeroOnly(c.text), c.heroOnly);
        // What the hero reader leaves reads as the same hero again.
        EXPECT_EQ(KV::PresetLineUp::HeroOnly(c.heroOnly), c.heroOnly);
    }
}

TEST_F(PresetLineUpTest, TheBattleModelDeploysTheReadEntriesByKindAndTheLastAsTheHero) {
    KV::NormalBattle battle;
    KV::Model::SaveObject().PreSetDeployTroops = "2100_1010_bad_3000_2200_1100_2002_110";
    engine::log::Capture log;
    battle.AnalysePreDeployTroop();
    EXPECT_EQ(Setting::DefaultDeployBuildings, (Ids{2100, 2200, 2002}));
    EXPECT_EQ(Setting::DefaultDeployMilitary, (Ids{1010, 1100}));
    EXPECT_EQ(Setting::DefaultDeploySkillDelivers, (Ids{3000}));
    EXPECT_EQ(Setting::DefaultDeployHero, 110);
    EXPECT_TRUE(log.Contains("preset line-up entry \"bad\" is no unit id"));

    // A text without one id leaves the deploy settings as they were.
    KV::Model::SaveObject().PreSetDeployTroops = "x_y";
    battle.AnalysePreDeployTroop();
    EXPECT_EQ(Setting::DefaultDeployHero, 110);
    EXPECT_EQ(Setting::DefaultDeployMilitary, (Ids{1010, 1100}));
}

} // namespace
