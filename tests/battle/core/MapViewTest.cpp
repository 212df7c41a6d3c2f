/*
 * Draws a small linked map through MapView and checks which game objects stand on which cell,
 * which of them survive a redraw, and what is parked when the view is cleared. The fixture fills
 * the global map data and the template slots, and the tests change that data and call RefreshView
 * to see the effect. Objects are compared by address, so a tile that was rebuilt differs from one
 * that was kept even if both look the same.
 */
#include <set>

#include "FieldTest.h"
#include "battle/map/MapData.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/physics/Colliders.h"

namespace testing_support {
namespace {

using KV::MapView;

// With mask set, the template gets a child that carries a collider under the name MapView looks
// for. Tests that switch a mask need such a ground.
std::shared_ptr<engine::GameObject> Template(const std::string& name, bool mask = false) {
    std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate(name);
    if (mask) {
        std::unique_ptr<engine::GameObject> child = engine::GameObject::CreateTemplate("AstarObscleMask");
        child->AddComponent<engine::BoxCollider>();
        t->AddTemplateChild(std::move(child));
    }
    return t;
}

// A linked map of plain ground (ground variant 1 everywhere) with ground templates
// "Ground0" and "Ground1" and piece templates "Massif2" and "Massif3".
class MapViewTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The position in the list is the ground variant: 0 draws Ground0 and 1 draws Ground1.
        // Pieces are looked up by their number in the view map instead.
        KV::Source::Battle::EarthPrefs.emplace(std::vector{Template("Ground0", true), Template("Ground1", true)});
        KV::Source::Battle::MassifPrefs.emplace(
            std::map<std::int32_t, KV::Source::Template>{{2, Template("Massif2")}, {3, Template("Massif3")}});
        KV::doubles::FixtureTables::Unit(1700, KV::UnitVO::FunctionTerrainPiece);
        map().Ground().Base_Ground = KV::IntGrid(14, 24, 1);
        map().Layout().CurViewMap = KV::IntGrid(14, 24, 1);
        // Linked last, once the map data is complete, because RefreshView draws only a linked map.
        KV::Model::IsMapLinked(true);
    }
    void TearDown() override {
        // The view is cleared while its templates and the map data still exist; only then are they
        // released, and the base fixture goes last.
        view().ClearViewMap();
        KV::Model::IsMapLinked(false);
        map().Release();
        KV::Source::Battle::EarthPrefs.reset();
        KV::Source::Battle::MassifPrefs.reset();
        FieldTest::TearDown();
    }
    static KV::MapData& map() { return KV::Singleton<KV::MapData>::Dock(); }
    MapView& view() { return field.field.view; }
    // Gives the object on a cell, or null if the cell has no entry. It hides the At that turns a
    // cell into a position, which is why positions are taken from LocationPosition here.
    engine::GameObject* At(std::int32_t x, std::int32_t z) {
        std::shared_ptr<KV::Pair<std::int32_t, engine::GameObject*>> entry;
        return view().Massifs().TryGetByTKey(x, z, entry) ? entry->Value : nullptr;
    }
    // A set holds each object once, so its size counts distinct objects and not cells.
    std::set<engine::GameObject*> Objects() {
        std::set<engine::GameObject*> all;
        view().Massifs().ForeachValue([&](auto, auto, auto& e) { all.insert(e->Value); });
        return all;
    }
};

TEST_F(MapViewTest, AnUnchangedRedrawRebuildsNothing) {
    view().RefreshView();
    EXPECT_EQ(view().Massifs().AllValueCount(), 14u * 24u);
    EXPECT_EQ(At(0, 0)->name(), "Ground1");
    EXPECT_EQ(field.staticRebuilds, 1);
    const std::set<engine::GameObject*> first = Objects();

    view().RefreshView();
    EXPECT_EQ(Objects(), first);

    // A cell that turns into a piece anchor hands its ground back, mask collider on again.
    engine::GameObject* ground = At(5, 5);
    auto* mask = ground->transform().FindDeep(KV::MapView::ObstacleMaskName)->gameObject().GetComponent<engine::Collider>();
    // Switched off by hand, so that the check below proves the hand-back switches it on.
    mask->SetEnabled(false);
    (*map().Layout().CurViewMap)(5, 5) = 3;
    (*map().Layout().CurViewMap)(6, 5) = -1;
    view().RefreshView();
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(At(5, 5)->name(), "Massif3");
    // The -1 marks a cell that draws nothing of its own, so its ground goes and no entry takes its
    // place.
    EXPECT_EQ(At(6, 5), nullptr);
    std::set<engine::GameObject*> now = Objects();
    // Two ground tiles leave, at (5, 5) and (6, 5), and one piece arrives: 336 - 2 + 1 = 335.
    EXPECT_EQ(now.size(), first.size() - 1);
    now.erase(At(5, 5));
    // With the new piece taken out, each remaining object must be one from the first drawing.
    for (engine::GameObject* kept : now) EXPECT_TRUE(first.contains(kept));
}

TEST_F(MapViewTest, CellsOfPlannedUnitsShowTheFirstGround) {
    KV::Singleton<KV::MapVODictionary>::Dock().m_MapMapTile[7] = [] {
        KV::MapTileVO tile;
        tile.TileType = 7;
        tile.Unit = 1300;
        tile.Foundation = -1;
        return tile;
    }();
    // Plans tile type 7, registered just above, with its low corner at (2, 1). Its unit covers 2
    // by 2 cells, so the cells up to (3, 2) change their ground and (4, 1) is the first one beside
    // it.
    ASSERT_TRUE(field.field.presets.BuildPreUnitPlansFromSaveString("U|7>2>1>0"));
    view().RefreshView();
    for (auto [x, z] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}}) EXPECT_EQ(At(x, z)->name(), "Ground0");
    EXPECT_EQ(At(4, 1)->name(), "Ground1");
}

TEST_F(MapViewTest, WaterCornersAndPlusUnits) {
    // The flags show which corners of a water cell are rounded off by nothing beside it: a
    // neighbour on the right clears the second and third, one on the left the first and fourth.
    struct Case {
        glm::ivec2 a;
        std::vector<glm::ivec2> others;
        MapView::Corners corners;
    };
    const Case cases[] = {
        {{5, 5}, {}, {true, true, true, true}},
        {{5, 5}, {{6, 5}}, {true, false, false, true}},   // left of a pair
        {{6, 5}, {{5, 5}}, {false, true, true, false}},   // right of it
        {{5, 5}, {{5, 6}, {5, 4}}, {false, false, false, false}},
        {{5, 5}, {{6, 6}}, {true, true, true, true}},     // a corner neighbour is no neighbour
    };
    for (const Case& c : cases) EXPECT_EQ(MapView::WaterCornerFlags(c.a, c.others), c.corners);

    const auto lone = KV::MakeEvaPair(1, 1, 2);
    const auto left = KV::MakeEvaPair(5, 5, 2);
    const auto right = KV::MakeEvaPair(6, 5, 2);
    const auto ice = KV::MakeEvaPair(9, 9, 4);
    map().Layout().CurEvaList = {lone, left, right, ice};
    map().Layout().CurEvaPlusUnits[ice] = 1700;
    view().RefreshView();
    // The lone cell has four corners and each half of the pair has two. The piece of kind 4 adds
    // none, though it is in the list of four pieces below.
    EXPECT_EQ(view().WaterCorners().size(), 4u + 2u + 2u);
    ASSERT_EQ(view().EvaList()->size(), 4u);
    KV::IUnit* plus = view().GetEvaPlusUnitByXY(9, 9);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(view().GetEvaPlusUnitByXY(8, 9), nullptr);
    EXPECT_EQ(view().EvaPlusList().at(ice), 1700);

    // The plus unit of an unchanged piece stays; corners are built again.
    view().RefreshView();
    EXPECT_EQ(view().GetEvaPlusUnitByXY(9, 9), plus);
    // Still 8 and not 16, so the old corners were removed before the new ones were made.
    EXPECT_EQ(view().WaterCorners().size(), 8u);

    view().DestroyEvaPlusUnit(plus);
    EXPECT_EQ(view().GetEvaPlusUnitByXY(9, 9), nullptr);
    EXPECT_FALSE(view().EvaPlusList().contains(ice));
    view().DestroyEvaPlusUnit(plus);  // no longer registered: nothing

    // No special tower on the field: the effect refresh does nothing.
    int effects = 0;
    field.field.units.GetHooks().kinds.effectSpecialTower = [&](KV::AUnit&) { ++effects; };
    // Lets any unit pass as a special tower, so the count depends only on whether a building
    // stands on the field.
    field.field.units.GetHooks().kinds.isSpecialTower = [](const KV::AUnit&) { return true; };
    view().ReBuildMapEffectPlusValue();
    EXPECT_EQ(effects, 0);
    field.field.units.BuildStaticBuilding(1100, field.grid.LocationPosition(2, 2), Player, "");
    view().ReBuildMapEffectPlusValue();
    EXPECT_EQ(effects, 1);
}

TEST_F(MapViewTest, AClearedViewParksItsTilesForTheNextBattle) {
    view().RefreshView();
    const std::set<engine::GameObject*> first = Objects();
    ASSERT_EQ(first.size(), 14u * 24u);
    // An ice piece switched a ground mask off during the battle.
    engine::GameObject* ground = At(3, 3);
    auto* mask = ground->transform().FindDeep(KV::MapView::ObstacleMaskName)->gameObject().GetComponent<engine::Collider>();
    // A parked tile is used again, so a mask left off would carry over into the next battle. The
    // check after the clearing expects it to be on.
    mask->SetEnabled(false);

    view().ClearViewMap();
    Frames(1);
    EXPECT_EQ(view().Massifs().AllValueCount(), 0u);
    // All 336 tiles are parked under the name of their template instead of being destroyed.
    EXPECT_EQ(KV::Singleton<KV::GOPool>::Dock().ParkedCount("Ground1"), 14u * 24u);
    for (engine::GameObject* tile : first) EXPECT_FALSE(tile->activeInHierarchy()) << tile->name();
    EXPECT_TRUE(mask->enabled());

    // The next battle's field stands on the same tiles, not on new ones beside the old.
    view().RefreshView();
    EXPECT_EQ(Objects(), first);
    // The pool still knows 336 tiles after the second drawing, so none was created in addition.
    EXPECT_EQ(KV::Singleton<KV::GOPool>::Dock().KnownCount("Ground1"), 14u * 24u);
    for (engine::GameObject* tile : first) EXPECT_TRUE(tile->activeInHierarchy()) << tile->name();
}

TEST_F(MapViewTest, AnUnlinkedMapIsNotDrawn) {
    KV::Model::IsMapLinked(false);
    view().RefreshView();
    EXPECT_EQ(view().Massifs().AllValueCount(), 0u);
    // The refresh stops before it asks for a rebuild of the static map, not merely before it
    // draws.
    EXPECT_EQ(field.staticRebuilds, 0);
}

} // namespace
} // namespace testing_support
