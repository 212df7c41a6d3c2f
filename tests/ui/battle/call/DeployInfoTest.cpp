/*
 * Opens the deployed-troop popup over a faked battle manager and compares its rows with the troop,
 * the permissions and the preset components set up here. The page takes a preview unit from the
 * pool for each row, and gives the units back when it closes. Rows and panel scale in and out over
 * time, so the tests advance the clock before they look at the finished state or at the closed
 * page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/creatures/Troop.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "support/battle/UnitsTest.h"
#include "tests/ui/battle/call/CallPagesUi.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "support/NullServices.h"

namespace {

using call_pages_test::CallPagesUi;
using KV::UIDeployInfo;
using namespace testing_support::probe;

// The deployed-troop popup over a battle whose manager is the field fake: a troop of
// warrior 1010, hero 1030, tower 3001 and deliver units 7001 and 7002; 1010 carries the
// preset component 40 (quality 2) and has three slots and two placements left.
class DeployInfoTest : public testing_support::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        using Tables = KV::doubles::FixtureTables;
        KV::UnitVO& warrior = Tables::Unit(1010, KV::UnitVO::FunctionWarrior);
        // Three slots for this unit; the others keep the table's default and are expected with
        // four.
        warrior.ComponentMax = 3;
        warrior.Icon = 1010;
        KV::UnitVO& hero = Tables::Unit(1030, KV::UnitVO::FunctionWarrior);
        hero.Subclass = 4;
        hero.Icon = 1030;
        Tables::Unit(3001, KV::UnitVO::FunctionTower).Icon = 1;
        Tables::Unit(7001, KV::UnitVO::FunctionDeliver);
        Tables::Unit(7002, KV::UnitVO::FunctionDeliver);
        KV::ComponentVO& component = KV::Singleton<KV::ComponentVODictionary>::Dock().m_MapComponentVO[40];
        component.ID = 40;
        // The quality picks the slot's sprite: 2 is expected as "comp_purple".
        component.Quality = 2;
        manager.Presets()[1010] = {40};
        // These numbers are the counts the rows show. The tower has 0 left and still gets its row.
        manager.permissions = {{1010, 2}, {1030, 1}, {3001, 0}};
        // The manager keeps the address of the fixture's troop, so a later assignment to that
        // member is what the page finds at its next opening.
        manager.troop = &troop;
        ui = std::make_unique<CallPagesUi>();
    }
    void TearDown() override {
        // The UI is destroyed before the battle fixture it was built on.
        ui.reset();
        UnitsTest::TearDown();
    }
    // The slot sprites of a row, in order, without the hidden template.
    static std::vector<std::string> Slots(engine::GameObject* row) {
        std::vector<std::string> sprites;
        // A row without this strip gives an empty list, because the loop tests the pointer first.
        engine::GameObject* strip = At(row, "unitFace/UnitFace/slotView/slotView");
        for (int i = 0; strip && i < strip->transform().childCount(); ++i) {
            engine::GameObject& slot = strip->transform().GetChild(i)->gameObject();
            if (slot.activeSelf()) sprites.push_back(SpriteOf(&slot));
        }
        return sprites;
    }

    // In order: the hero's id, the warriors, the towers and the deliver units. Five ids go in and
    // three rows come out.
    KV::Troop troop{1030, {1010, 1030}, {3001}, {7001, 7002}};
    std::unique_ptr<CallPagesUi> ui;
};

TEST_F(DeployInfoTest, OneRowPerDeployableUnitWithSlotsCountsAndTheHeroMarked) {
    UIDeployInfo& page = *KV::WQUIPage::ShowPage<UIDeployInfo>();
    ASSERT_EQ(page.tempUnits.size(), 3u) << "deliver units get no row";
    struct Row {
        std::int32_t unitId;
        std::string portrait, count, badge;
        bool hero;
        std::vector<std::string> slots;
    };
    // 1010 has its preset component in the first slot and two empty ones; a unit without presets
    // shows empty slots alone.
    const std::vector<Row> rows = {
        {1010, "troop_1010", "2", UIDeployInfo::UnitBadge, false, {"comp_purple", "comp_null", "comp_null"}},
        {1030, "troop_1030", "1", UIDeployInfo::HeroBadge, true, {"comp_null", "comp_null", "comp_null", "comp_null"}},
        {3001, "tower_1", "0", UIDeployInfo::UnitBadge, false, {"comp_null", "comp_null", "comp_null", "comp_null"}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& want = rows[i];
        auto [unit, row] = page.tempUnits[i];
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->VO().ID, want.unitId);
        EXPECT_EQ(unit->VO().CombaterIdentity, 2) << want.unitId;
        EXPECT_EQ(SpriteOf(At(row, "unitFace/UnitFace")), want.portrait);
        EXPECT_EQ(TextOf(At(row, "unitFace/count/Text")), want.count) << want.unitId;
        EXPECT_EQ(SpriteOf(At(row, "unitFace/count")), want.badge) << want.unitId;
        EXPECT_EQ(At(row, "unitFace/UnitFace/mark")->activeSelf(), want.hero) << want.unitId;
        EXPECT_EQ(Slots(row), want.slots) << want.unitId;
    }

    // The j-th row scales in from j x 0.05 s, each over 0.2 s.
    engine::GameObject* last = page.tempUnits.back().second;
    EXPECT_EQ(page.Panel->transform().localScale(), engine::Vector3(0.f));
    clock.Advance(0.2f);
    EXPECT_EQ(page.Panel->transform().localScale(), engine::Vector3(1.f));
    EXPECT_LT(last->transform().localScale().x, 1.f);
    clock.Advance(0.2f);
    EXPECT_EQ(last->transform().localScale(), engine::Vector3(1.f));
}

TEST_F(DeployInfoTest, APortraitTapOpensTheSheetAndTheBackdropScalesOutAndRecycles) {
    // A reference to the recorder's own list, so it grows with the clicks below.
    const std::vector<KV::IUnit*>& shown = testing_support::InstalledNullUnitSheets()->sheetUnits;
    UIDeployInfo& page = *KV::WQUIPage::ShowPage<UIDeployInfo>();
    clock.Advance(0.5f);
    auto [unit, row] = page.tempUnits.front();
    // Remembered by address, to recognise the pooled warriors after the page has let them go.
    KV::AUnit* hero = page.tempUnits[1].first;
    ui->Click(At(row, "unitFace/UnitFace"));
    // The portrait and this second part of the row both open the sheet, so the same unit is
    // recorded twice.
    ui->Click(At(row, "unitFace/ts"));
    EXPECT_EQ(shown, (std::vector<KV::IUnit*>{unit, unit}));

    ui->Click(At(page.gameObject(), "BG"));
    // A few steps into the closing animation: the panel has begun to shrink, but the page must not
    // be gone yet.
    clock.Step(3);
    EXPECT_TRUE(page.isActive()) << "the panel scales out first";
    EXPECT_LT(page.Panel->transform().localScale().x, 1.f);
    clock.Advance(0.25f);
    EXPECT_FALSE(page.isActive());
    EXPECT_TRUE(page.tempUnits.empty());

    // Every showing builds the rows again from the current troop.
    troop = KV::Troop(-1, {1010}, {}, {});
    KV::WQUIPage::ShowPage<UIDeployInfo>();
    ASSERT_EQ(page.tempUnits.size(), 1u);
    KV::AUnit* again = page.tempUnits.front().first;
    EXPECT_TRUE(again == unit || again == hero) << "the warriors went back to their pool and are taken again";
}

} // namespace
