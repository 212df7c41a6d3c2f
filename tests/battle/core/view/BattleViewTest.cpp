/*
 * Runs a normal battle in a small scene and checks what its view leaves in the engine: time scale,
 * camera effects, ambient light, shadow casting, effect attachments, combined terrain meshes,
 * grass material values and placement markers. The fixture puts the camera, unit records and
 * template tables in place first, because units take their looks from those tables once a battle
 * runs. Each test then calls Start, builds pieces or troops through the manager, steps the clock
 * and reads the engine objects directly. The template tables are static, so teardown empties them
 * between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "battle/combat/effects/AEffect.h"
#include "battle/map/EvaPair.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/buildings/EvaPlusFactory.h"
#include "core/define/Define.h"
#include "core/helpers/TransformExtension.h"
#include "data/model/Model.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/battle/FixtureCreatures.h"
#include "support/battle/ManagerTest.h"
#include "support/battle/UnitsTest.h"

namespace {

using KV::BattleManagerMode;
using testing_support::ManagerTest;

// An effect made by hand, for the registries (the factory's templates are not needed).
class LooseEffect : public KV::AEffect {
public:
    LooseEffect() : AEffect(KV::EffectType::FlashExplosion, typeid(LooseEffect)) {}
};

// A camera with bloom and vignette and a projector in the scene; grass (1801) and
// stone (1802) terrain pieces of the real kinds whose template carries a one-triangle
// mesh on "skin"; the placement marker template.
class BattleViewTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The tests reach this camera and its two effects through engine::Camera::main().
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The flick test relies on both numbers: 2.2 has to come back as the vignette origin, and
        // 0.8 has to be the bloom threshold again after a screen flush is cut short by the
        // battle's end.
        camera->AddComponent<engine::BloomEffect>()->threshold = 0.8f;
        camera->AddComponent<engine::VignetteEffect>()->intensity = 2.2f;
        projector = engine::GameObject::Create("Projector");

        KV::UnitFactory::RegisterKind(KV::UnitKind::EvaPlus, std::make_unique<KV::EvaPlusFactory>());
        KV::doubles::FixtureTables::Unit(1801, KV::UnitVO::FunctionTerrainPiece).Subclass = 1;
        KV::doubles::FixtureTables::Unit(1802, KV::UnitVO::FunctionTerrainPiece).Subclass = 2;
        // Both pieces share one template and so one mesh and one material. Only the id and
        // subclass of their records tell grass from stone, and the combine test still expects a
        // group for each id.
        for (std::int32_t id : {1801, 1802})
            KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[id].Appearance = "PieceBody";
        grassMaterial = std::make_shared<engine::Material>("GrassMat");
        KV::Source::Battle::UnitEvaPlusPrefabs.emplace();
        (*KV::Source::Battle::UnitEvaPlusPrefabs)["PieceBody"] = {PieceTemplate()};
        // Walking creatures of the real creature class, with a "skin" mesh.
        KV::UnitFactory::RegisterKind(
            KV::UnitKind::Warrior, std::make_unique<KV::doubles::FixtureKindFactory<KV::doubles::ScriptedCreature>>());
        KV::doubles::AddUnitTemplate("CreatureBody", glm::vec3(0.8f), KV::Source::Battle::UnitMonsterPrefabs);
        for (std::int32_t id : {1010, 1020}) {
            KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(id, KV::UnitVO::FunctionWarrior);
            vo.Appearance = "CreatureBody";
            vo.Type = 4;
        }
        // This radius is the one thing set here that sets 1020 apart from 1010. The marker test
        // depends on it: 1020 gets a marker of scale 2 in x and z, 1010 one of scale 1.
        KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1020].HitRadius = 0.7f;

        auto marker = engine::GameObject::CreateTemplate("AssignUnitSignObject");
        KV::Source::Battle::AssignPrefabs.emplace();
        (*KV::Source::Battle::AssignPrefabs)["AssignUnitSignObject"] = std::move(marker);
    }
    // The tables belong to the program, not to the fixture. Without the resets these templates
    // would still be there for the next test that runs in the same process.
    void TearDown() override {
        KV::Source::Battle::UnitEvaPlusPrefabs.reset();
        KV::Source::Battle::UnitMonsterPrefabs.reset();
        KV::Source::Battle::AssignPrefabs.reset();
        ManagerTest::TearDown();
    }
    std::shared_ptr<engine::GameObject> PieceTemplate() {
        std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate("PieceBody");
        std::unique_ptr<engine::GameObject> skin = engine::GameObject::CreateTemplate("skin");
        auto mesh = std::make_shared<engine::Mesh>();
        // Three vertices and three indices per piece keep the sums simple: two combined pieces
        // must show 6 indices and the 6 world vertices collected before.
        mesh->vertices = {{0.f, 0.f, 0.f}, {0.5f, 0.f, 0.f}, {0.f, 0.f, 0.5f}};
        mesh->triangles = {0, 2, 1};
        skin->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        skin->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(grassMaterial);
        // All pieces carry their mesh on this one layer, which is why the combine test expects a
        // single child under the combined object.
        skin->SetLayer(9);
        // The move hands the child over to the template, so mesh, renderer and layer have to be
        // set on it before this line.
        t->AddTemplateChild(std::move(skin));
        return t;
    }
    // The battle set up as the battle flow does, inside the battle flow (units show).
    KV::NormalBattleManager& Start() {
        KV::FlowProcess::Jump<testing_support::FixtureBattleFlow>();
        clock.Step(2);
        return StartBattle();
    }
    KV::AUnit* Piece(KV::NormalBattleManager& manager, std::int32_t id, int x, int z) {
        auto* unit = dynamic_cast<KV::AUnit*>(manager.BuildEvaPlusUnit(KV::MakeEvaPair(x, z, 1), id, true));
        // ASSERT_NE would not compile in a function that returns a value. A failed build, or a
        // unit that is not an AUnit, is therefore reported here and null still goes back to the
        // caller.
        EXPECT_NE(unit, nullptr);
        return unit;
    }
    KV::AUnit* Troop(KV::NormalBattleManager& manager, int x, int z, std::int32_t id = 1010) {
        KV::AUnit* unit = manager.Field().units.BuildWarrior(id, manager.LocationPosition(x, z), 2);
        EXPECT_NE(unit, nullptr);
        return unit;
    }
    // The world positions of the vertices of every active mesh under the object.
    static std::vector<glm::vec3> WorldVertices(const engine::GameObject& root) {
        std::vector<glm::vec3> out;
        for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(false)) {
            const auto* filter = r->gameObject().GetComponent<engine::MeshFilter>();
            if (!filter || !filter->shown()) continue;
            // The vertices are multiplied with w = 1 so that the position of the object counts as
            // well as its rotation and scale. That makes a piece's own mesh comparable with a
            // combined mesh that hangs under another parent.
            const glm::mat4 m = r->transform().localToWorldMatrix();
            for (const glm::vec3& v : filter->shown()->vertices) out.emplace_back(m * glm::vec4(v, 1.f));
        }
        return out;
    }
    // Compares index by index, so the same points in another order do not match. The tolerance of
    // 1e-4 leaves room for float rounding when vertices pass through matrices.
    static bool Near(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (glm::length(a[i] - b[i]) > 1e-4f) return false;
        return true;
    }

    engine::GameObject* projector = nullptr;
    std::shared_ptr<engine::Material> grassMaterial;
};

TEST_F(BattleViewTest, TheFlickRunsOnTheFightClockAndHoldsWhileTheFightIsPaused) {
    KV::NormalBattleManager& manager = Start();
    EXPECT_FLOAT_EQ(manager.View().flick.vignetteOrigin(), 2.2f);
    // A counter rather than a flag, so that a callback run twice for one flick would show.
    int ended = 0;
    manager.SetTimeFlix(0.3f, KV::Delegate<>([&ended] { ++ended; }));
    clock.Step(6);
    // Read in the middle of the flick. After the pause the scale must return to this very value,
    // not to 1, and the 30 steps spent paused must not have brought the flick to its end.
    const float slowed = engine::Time::timeScale();
    EXPECT_LT(slowed, 1.f);
    manager.PauseFight();
    clock.Step(30);
    manager.ContinueFight();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), slowed);
    EXPECT_EQ(ended, 0);
    clock.Advance(3.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);

    // Disposal ends a running flick and restores the flash threshold.
    manager.SetTimeFlix(0.3f, KV::Delegate<>([&ended] { ++ended; }));
    // The flush runs beside the flick, so that ending the battle has two things to undo: the time
    // scale and the bloom threshold.
    manager.SetScreenFlush(0.5f);
    clock.Step(3);
    Battle().End();
    // One call from the first flick and one from the flick that was cut off: an early end still
    // runs the callback.
    EXPECT_EQ(ended, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Camera::main()->gameObject().GetComponent<engine::BloomEffect>()->threshold, 0.8f);
}

TEST_F(BattleViewTest, ThemesSetTheCameraAndTheAmbientLight) {
    KV::NormalBattleManager& manager = Start();
    manager.View().ApplyTheme(static_cast<std::int32_t>(KV::AmbientColorMode::Night));
    const engine::GameObject& camera = engine::Camera::main()->gameObject();
    // The effects are changed in place, so these two pointers go on showing the current values
    // after each later theme call.
    const auto* bloom = camera.GetComponent<engine::BloomEffect>();
    const auto* vignette = camera.GetComponent<engine::VignetteEffect>();
    EXPECT_FLOAT_EQ(bloom->threshold, 0.8f);
    EXPECT_FLOAT_EQ(bloom->intensity, 1.2f);
    EXPECT_FLOAT_EQ(bloom->blurSize, 2.f);
    EXPECT_FLOAT_EQ(vignette->intensity, 3.5f);
    EXPECT_FLOAT_EQ(vignette->blur, 0.5f);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), KV::Define::Setting::NightSkyAmbientColor);
    EXPECT_EQ(engine::RenderSettings::ambientEquatorColor(), KV::Define::Setting::NightGroundAmbientColor);

    // This call reaches the camera alone. The blur size takes the Christmas value while the
    // ambient light stays at the night colours, unlike ApplyTheme, which set both above.
    manager.SetCameraBlurAndBloom(static_cast<std::int32_t>(KV::AmbientColorMode::Christmas));
    EXPECT_FLOAT_EQ(bloom->blurSize, 2.25f);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), KV::Define::Setting::NightSkyAmbientColor);
    manager.View().ApplyTheme(9);  // no such theme: kept
    EXPECT_FLOAT_EQ(bloom->blurSize, 2.25f);
    // Undoing the light leads to the grass colours, whichever theme was applied before.
    KV::ThemeLook::UnSettingRenderLight();
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), KV::Define::Setting::GrassSkyAmbientColor);
}

TEST_F(BattleViewTest, ShadowStylesMapToCasterModesProjectorAndHeights) {
    KV::NormalBattleManager& manager = Start();
    KV::AUnit* troop = Troop(manager, 5, 4);
    // The troop gets its game object only once the clock has stepped; the next lines need it.
    clock.Step(1);
    ASSERT_NE(troop->GO(), nullptr);
    // The height is the value under test: 0.25 keeps its size and changes sign with the style. The
    // x of 2 is there to show that the other coordinates are left alone.
    troop->GO()->transform().SetPosition({2.f, 0.25f, 3.f});
    auto* skin = troop->GO()->transform().FindDeep("skin")->gameObject().GetComponent<engine::MeshRenderer>();

    struct Case {
        std::int32_t type;
        KV::ShadowCasterMode mode;
        bool projectorOn;
        float height;
        bool casts;
    };
    // The cases run on the same troop, so their order matters. The height goes from 0.25 to -0.25,
    // up to 0.25 for the projector, down to -0.25 again and then stays there, which covers both
    // changes of sign and a change of style without one.
    const Case cases[] = {
        {0, KV::ShadowCasterMode::NoShadow, false, -0.25f, false},
        {3, KV::ShadowCasterMode::Projector, true, 0.25f, false},
        {2, KV::ShadowCasterMode::RealTime, false, -0.25f, true},
        {1, KV::ShadowCasterMode::Simple, false, -0.25f, false},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(manager.View().shadows.ConvertShadow(c.type, manager)) << c.type;
        EXPECT_EQ(manager.CurUnitShadowCasterMode(), c.mode) << c.type;
        EXPECT_EQ(projector->activeSelf(), c.projectorOn) << c.type;
        EXPECT_FLOAT_EQ(troop->GO()->transform().position().y, c.height) << c.type;
        EXPECT_FLOAT_EQ(troop->GO()->transform().position().x, 2.f) << c.type;
        EXPECT_EQ(skin->castShadows, c.casts) << c.type;
    }
    // Not a style: nothing changes.
    EXPECT_FALSE(manager.View().shadows.ConvertShadow(7, manager));
    // Simple and -0.25 are what the last case of the table left behind, so they show that the
    // refused style 7 touched neither the mode nor the height.
    EXPECT_EQ(manager.CurUnitShadowCasterMode(), KV::ShadowCasterMode::Simple);
    EXPECT_FLOAT_EQ(troop->GO()->transform().position().y, -0.25f);
}

TEST_F(BattleViewTest, EffectsFollowingAUnitAreReleasedWhenTheUnitIsRecycled) {
    KV::NormalBattleManager& manager = Start();
    KV::AUnit* troop = Troop(manager, 5, 4);
    KV::AUnit* other = Troop(manager, 7, 4);
    clock.Step(1);
    // The effects live on the stack while the manager's registries refer to them by pointer. By
    // the end of the test they have been taken out of every list again, before they are destroyed.
    LooseEffect follower, turner, elsewhere;
    engine::Transform* tf = &troop->GO()->transform();
    // Two separate links are made for each effect: here the effect learns the transform it
    // follows, and below the manager records the effect under its unit. Recycling the unit finds
    // the effect through the record and then clears the effect's own link.
    follower.AttachPositionTF(tf);
    turner.AttachRotateTF(tf);
    elsewhere.AttachPositionTF(&other->GO()->transform());
    manager.AttachUnitEffectPos(troop, &follower);
    manager.AttachUnitEffectPos(troop, &follower);  // once only
    manager.AttachUnitEffectRotate(troop, &turner);
    manager.AttachUnitEffectPos(other, &elsewhere);
    EXPECT_EQ(manager.AttachedPosEffects().at(troop).size(), 1u);

    manager.Field().units.DestroyCreature(troop);
    clock.Step(1);
    EXPECT_EQ(follower.AttachedPosTF(), nullptr);
    EXPECT_EQ(turner.AttachedRotateTF(), nullptr);
    EXPECT_FALSE(manager.AttachedPosEffects().contains(troop));
    EXPECT_FALSE(manager.AttachedRotateEffects().contains(troop));
    EXPECT_NE(elsewhere.AttachedPosTF(), nullptr);

    // An effect handed back leaves the lists and keeps its own transform; the unit's
    // later detach touches no effect.
    manager.DetachUnitEffectPosByEffect(&elsewhere);
    // Detaching by effect empties the unit's list but keeps its entry, whereas detaching by unit
    // removes the entry itself. Hence at() works here and contains() is false below.
    EXPECT_TRUE(manager.AttachedPosEffects().at(other).empty());
    EXPECT_NE(elsewhere.AttachedPosTF(), nullptr);
    manager.DetachUnitEffectPosByUnit(other);
    EXPECT_FALSE(manager.AttachedPosEffects().contains(other));
    EXPECT_NE(elsewhere.AttachedPosTF(), nullptr);

    // Clearing stops every recorded effect and drops the registry.
    manager.AttachUnitEffectPos(other, &elsewhere);
    manager.ClearAllAttachedPosEffects();
    EXPECT_EQ(elsewhere.AttachedPosTF(), nullptr);
    EXPECT_FALSE(manager.View().attachments.Exists(KV::EffectAttachments::Follow::Position));
    manager.DetachUnitEffectPosByUnit(other);  // without a registry: nothing
}

TEST_F(BattleViewTest, TerrainPiecesOfOneMaterialCombineIntoOneMeshAndSplitBackUnchanged) {
    KV::NormalBattleManager& manager = Start();
    // The two pieces stand on different cells, so a combined mesh that ignored where each piece
    // stands would not match the vertices collected below.
    std::vector<KV::AUnit*> grass = {Piece(manager, 1801, 2, 3), Piece(manager, 1801, 4, 6)};
    KV::AUnit* stone = Piece(manager, 1802, 8, 2);
    clock.Step(2);  // the pieces take their looks
    std::vector<glm::vec3> before;
    // The vertices are gathered piece by piece in build order, and the combined mesh has to list
    // them in that same order for Near to accept it.
    for (KV::AUnit* g : grass) {
        ASSERT_NE(g->GO(), nullptr);
        for (const glm::vec3& v : WorldVertices(*g->GO())) before.push_back(v);
    }
    const std::vector<glm::vec3> stoneBefore = WorldVertices(*stone->GO());

    KV::TerrainCombiner& terrain = manager.View().terrain;
    terrain.CombineAllUnitsCanBeCombined();
    ASSERT_TRUE(terrain.allCombinedUnitIDs());
    // Stone is listed too, although there is only one such piece: a single piece forms a group of
    // its own.
    EXPECT_EQ(*terrain.allCombinedUnitIDs(), (std::vector<std::int32_t>{1801, 1802}));
    engine::GameObject* combined = terrain.CombinedObject(1801);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(terrain.GroupObject(1801)->name(), "unitID --> 1801");
    EXPECT_EQ(&terrain.GroupObject(1801)->transform().parent()->gameObject().transform(), terrain.CombineUnitsParent());
    // One layer, one mesh: the pieces' vertices where they stood, the pieces switched off.
    ASSERT_EQ(combined->transform().childCount(), 1);
    const auto* filter = combined->transform().GetChild(0)->gameObject().GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->shown()->triangles.size(), 6u);
    EXPECT_TRUE(Near(WorldVertices(*combined), before));
    // Only the child with the mesh is switched off. The piece's root object is left in place, and
    // splitting turns the child on again.
    for (KV::AUnit* g : grass) EXPECT_FALSE(g->GO()->transform().FindDeep("skin")->gameObject().activeSelf());
    // The grass material learns the walking creatures.
    ASSERT_NE(manager.View().grass.GrassMaterial(), nullptr);
    EXPECT_EQ(manager.View().grass.GrassMaterial()->GetInt("_ObsPosCount"), 0);
    manager.SetState(BattleManagerMode::Playing);
    Troop(manager, 5, 5);
    clock.Step(1);
    EXPECT_EQ(manager.View().grass.GrassMaterial()->GetInt("_ObsPosCount"), 1);
    // Splitting makes the grass view let go of its material. This second owner keeps it alive, so
    // the test can see that the count was set back to 0 on the material itself.
    const std::shared_ptr<engine::Material> bent = manager.View().grass.GrassMaterial();

    terrain.UnCombineObject();
    EXPECT_EQ(bent->GetInt("_ObsPosCount"), 0);
    EXPECT_EQ(manager.View().grass.GrassMaterial(), nullptr);
    EXPECT_FALSE(terrain.allCombinedUnitIDs());
    EXPECT_EQ(terrain.CombinedObject(1801), nullptr);
    EXPECT_EQ(terrain.GroupObject(1801), nullptr);
    std::vector<glm::vec3> after;
    for (KV::AUnit* g : grass) {
        EXPECT_TRUE(g->GO()->transform().FindDeep("skin")->gameObject().activeSelf());
        for (const glm::vec3& v : WorldVertices(*g->GO())) after.push_back(v);
    }
    EXPECT_TRUE(Near(after, before));
    EXPECT_TRUE(Near(WorldVertices(*stone->GO()), stoneBefore));
    EXPECT_EQ(KV::TransformExtension::Combined(nullptr), nullptr);
}

TEST_F(BattleViewTest, ABattleWithoutTerrainPiecesCombinesNothing) {
    KV::NormalBattleManager& manager = Start();
    manager.View().terrain.CombineAllUnitsCanBeCombined();
    ASSERT_TRUE(manager.View().terrain.allCombinedUnitIDs());
    // The optional tells two states apart: an empty list means combined with nothing found, no
    // list means not combined. Splitting leads back to the second.
    EXPECT_TRUE(manager.View().terrain.allCombinedUnitIDs()->empty());
    EXPECT_EQ(manager.View().grass.GrassMaterial(), nullptr);
    manager.View().terrain.UnCombineObject();
    EXPECT_FALSE(manager.View().terrain.allCombinedUnitIDs());
}

TEST_F(BattleViewTest, OnlyTheFirstThirtyWalkingGroundCreaturesPressTheGrass) {
    KV::NormalBattleManager& manager = Start();
    auto material = std::make_shared<engine::Material>("Grass");
    // Setting the material by hand stands in for combining terrain, so this test needs no pieces.
    manager.View().grass.SetMaterial(material);
    manager.SetState(BattleManagerMode::Playing);
    // The only creature so far, so entry 0 of the array must be its point.
    KV::AUnit* big = Troop(manager, 1, 1, 1020);
    clock.Step(2);
    ASSERT_EQ(material->GetInt("_ObsPosCount"), 1);
    const glm::vec4 point = material->GetVectorArray("_ObsPoses").at(0);
    const glm::vec3 at = big->Position();
    // The point handed to the material is not the creature's position but lies 1.3 higher and 0.3
    // less in z: a creature at (1, 0, 3) would give (1, 1.3, 2.7).
    EXPECT_NEAR(point.x, at.x, 1e-5f);
    EXPECT_NEAR(point.y, at.y + 1.3f, 1e-5f);
    EXPECT_NEAR(point.z, at.z - 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(point.w, 0.f);

    // With the big one this makes 40 creatures, ten more than the limit. They fill columns 0 to 9
    // from row 2 on; the last, i = 38, stands in column 8 of row 5.
    for (int i = 0; i < 39; ++i) Troop(manager, i % 10, 2 + i / 10);
    clock.Step(1);
    EXPECT_EQ(material->GetInt("_ObsPosCount"), 30);
    // The array is cut to the limit along with the count, so the two agree.
    EXPECT_EQ(material->GetVectorArray("_ObsPoses").size(), 30u);
}

TEST_F(BattleViewTest, PlacementMarkersFollowTheUnitsWhilePlacing) {
    KV::NormalBattleManager& manager = Start();
    KV::AUnit* small = Troop(manager, 2, 2);
    KV::AUnit* big = Troop(manager, 5, 5, 1020);
    manager.Set();
    clock.Step(1);
    // A reference to the live view, so each check below reads the markers as they are at that
    // moment.
    const auto& markers = manager.View().markers;
    EXPECT_TRUE(markers.isUnitsAssignShow());
    ASSERT_EQ(markers.UnitsAssignObject().size(), 2u);
    engine::GameObject* bigMarker = markers.UnitsAssignObject().at(big->UniqueID()).get();
    ASSERT_NE(bigMarker, nullptr);
    // Only the ground plane is scaled; the height stays at 1.
    EXPECT_EQ(bigMarker->transform().localScale(), glm::vec3(2.f, 1.f, 2.f));
    EXPECT_EQ(bigMarker->transform().position(), big->GO()->transform().position());
    EXPECT_EQ(markers.UnitsAssignObject().at(small->UniqueID())->transform().localScale(), glm::vec3(1.f));

    // A unit gone: its marker goes with the next refresh, the other's is reused.
    manager.Field().units.DestroyCreature(small);
    clock.Step(1);
    manager.RefreshUnitsAssignObject();
    ASSERT_EQ(markers.UnitsAssignObject().size(), 1u);
    // The same address as before proves that the refresh kept the marker instead of making a new
    // one.
    EXPECT_EQ(markers.UnitsAssignObject().at(big->UniqueID()).get(), bigMarker);

    // A plain pointer could not tell that its object is gone. This reference turns false once the
    // marker is destroyed, which is checked after UnSet and one more step.
    engine::Ref<engine::GameObject> kept = bigMarker;
    manager.UnSet();
    clock.Step(1);
    EXPECT_FALSE(markers.isUnitsAssignShow());
    EXPECT_TRUE(markers.UnitsAssignObject().empty());
    EXPECT_FALSE(kept);
}

} // namespace
