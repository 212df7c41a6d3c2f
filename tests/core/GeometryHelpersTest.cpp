/*
 * Checks the vector, transform and angle helpers, the search by tag and the mesh merges against
 * values worked out by hand. The conventions matter for nearly every number: forward is +z, the
 * ground is the x-z plane, and a positive turn about y takes +x towards -z. The merge tests build
 * small trees with MeshChild, merge them and read the resulting mesh. The sources are switched
 * off, not destroyed, which is what lets UnCombine bring them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/CTransformer.h"
#include "core/helpers/PositionHelper.h"
#include "core/helpers/TransformExtension.h"
#include "core/helpers/VectorExtension.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::GameObject;
using engine::Vector3;

namespace {
class GeometryHelpersTest : public testing_support::FrameworkTest {};

// Counts the writes to its own placement.
class CountingTransform : public engine::ComponentOf<CountingTransform, engine::Transform> {
public:
    // Tests compare this with an earlier reading, not with zero, since setup may already have
    // changed the placement.
    int writes = 0;

protected:
    // Runs when the placement is written, so a setter that skips a needless write leaves the count
    // as it was.
    void OnPlacementChanged() override { ++writes; }
};

bool Near(const Vector3& a, const Vector3& b) { return engine::math::Approximately(a, b, 1e-4f); }
} // namespace

TEST_F(GeometryHelpersTest, GroundDistanceScalesDepth) {
    // Height is ignored and depth shrinks by about a third. The tolerance is tight enough to fix
    // the factor: 3 x 0.6667 = 2.0001 passes, while an exact two thirds would give 2 and fail.
    EXPECT_NEAR(VectorExtension::NormalDistance({0, 0, 0}, {0, 5, 3}), 2.0001f, 1e-5f);
    EXPECT_FLOAT_EQ(VectorExtension::NormalDistance({0, 0, 0}, {3, 0, 0}), 3.f);
    // The plain variant also ignores height but leaves depth unscaled: 3 and 4 give 5.
    EXPECT_FLOAT_EQ(VectorExtension::MyDistance({0, 9, 0}, {3, 0, 4}), 5.f);

    struct Case {
        float x, min, max;
        int expected;
    };
    // The result is -1 below the range, 0 within it and 1 beyond. A maximum of -1 with a real
    // minimum means there is no range, only a limit: 1.9 gives -1, and from 2 on the answer is 1.
    // With both at -1 the distance 0 counts as inside. The lower bound belongs to the range, as 2
    // in 2..4 gives 0.
    for (Case c : {Case{1.9f, 2, -1, -1}, Case{2.f, 2, -1, 1}, Case{5.f, 2, -1, 1}, Case{2.f, 2, 4, 0},
                   Case{3.f, 2, 4, 0}, Case{4.1f, 2, 4, 1}, Case{0.f, -1, -1, 0}}) {
        EXPECT_EQ(VectorExtension::InDistance({0, 0, 0}, {c.x, 0, 0}, c.min, c.max), c.expected)
            << c.x << " in " << c.min << ".." << c.max;
    }
    // The sum of the absolute components, 1 + 2 + 3, and not the length of the vector.
    EXPECT_FLOAT_EQ(VectorExtension::MathAbs(Vector3(-1, 2, -3)), 6.f);
}

TEST_F(GeometryHelpersTest, DirectionsAndRings) {
    // Twelve directions in steps of 30 degrees, with z stretched by 1.5, so they lie on an ellipse
    // and are not unit vectors.
    const auto& dirs = VectorExtension::Dirs();
    EXPECT_TRUE(Near(dirs[0], {1, 0, 0}));
    EXPECT_TRUE(Near(dirs[3], {0, 0, -1.5f}));  // a positive turn takes x towards -z
    EXPECT_TRUE(Near(dirs[1], {std::cos(glm::radians(30.f)), 0, -1.5f * 0.5f}));

    Vector3 at(10, 0, 10);
    // Rings hold 12 points each, and floor(3.7 - 0.5) = 3 rings make 36. The full range comes
    // first, followed by the whole radii 2 and 3, so the last ring is not the outermost.
    auto ring = VectorExtension::RotateRoundFix(at, 3.7f);
    ASSERT_EQ(ring.size(), 36u);
    EXPECT_TRUE(Near(ring[0], at + dirs[0] * 3.7f));
    EXPECT_TRUE(Near(ring[12], at + dirs[0] * 2.f));
    EXPECT_TRUE(Near(ring[35], at + dirs[11] * 3.f));
    // 1.2 works out to floor(0.7) = 0 rings and 2.4 to floor(1.9) = 1, yet both return twelve
    // points: the ring at full range is there in any case.
    for (float range : {1.2f, 2.4f}) {
        auto small = VectorExtension::RotateRoundFix(at, range);
        ASSERT_EQ(small.size(), 12u) << range;
        EXPECT_TRUE(Near(small[6], at + dirs[6] * range));
    }
    EXPECT_EQ(VectorExtension::RotateRoundFix(at, 2.5f).size(), 24u);  // floor(2.5 - 0.5) = 2 rings
    EXPECT_TRUE(Near(VectorExtension::RotateRound({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90), {0, 0, -1}));
}

TEST_F(GeometryHelpersTest, ChildSearchesAndWalks) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* ax = GameObject::Create("x", &a->transform());
    // Two objects share the name "x", one directly under the root and one deeper but earlier in
    // the walk.
    GameObject* x = GameObject::Create("x", &root->transform());
    GameObject* deep = GameObject::Create("deep", &ax->transform());

    // The direct lookup wins over an earlier, deeper match.
    EXPECT_EQ(TransformExtension::FindInChildren(&root->transform(), "x"), &x->transform());
    EXPECT_EQ(TransformExtension::FindInChildren(&root->transform(), "deep"), &deep->transform());
    // A path with slashes is accepted as well as a plain name.
    EXPECT_EQ(TransformExtension::FindInChildren(&root->transform(), "a/x/deep"), &deep->transform());
    EXPECT_EQ(TransformExtension::FindInChildren(&root->transform(), "none"), nullptr);
    EXPECT_EQ(TransformExtension::FindInChildren(nullptr, "x"), nullptr);
    EXPECT_EQ(CTransformer::FindChild<engine::Transform>(&root->transform(), "deep"), &deep->transform());

    std::vector<std::string> walk, direct;
    TransformExtension::DoForEveryChild(&root->transform(), [&](engine::Transform& t) { walk.push_back(t.gameObject().name()); });
    TransformExtension::DoForEveryChild(&root->transform(), [&](engine::Transform& t) { direct.push_back(t.gameObject().name()); }, false);
    // Each child is followed by its own descendants before the next sibling. The false flag stops
    // at the direct children.
    EXPECT_EQ(walk, (std::vector<std::string>{"a", "x", "deep", "x"}));
    EXPECT_EQ(direct, (std::vector<std::string>{"a", "x"}));

    // A live transform serves as the template here, and the copy brings its whole subtree along.
    engine::Transform* added = TransformExtension::AddChildFromPrefab(&x->transform(), a->transform(), "copy");
    EXPECT_EQ(added->gameObject().name(), "copy");
    EXPECT_EQ(added->parent(), &x->transform());
    EXPECT_NE(added->Find("x/deep"), nullptr);

    engine::Ref<GameObject> ra(a);
    TransformExtension::DestroyChildren(&root->transform());
    // No frame runs in between, so the children have to be gone as soon as the call returns.
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_FALSE(ra.Exists());
}

TEST_F(GeometryHelpersTest, SideTestsAndSingleCoordinates) {
    GameObject* me = GameObject::Create("me");
    GameObject* other = GameObject::Create("other");
    me->transform().SetPosition({0, 2, 0});
    // The direction is that of the first transform as seen from the second: y = 2 against 0 is up.
    EXPECT_TRUE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::Up));
    EXPECT_FALSE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::Down));
    // The optional last argument caps the distance: 2 lies within 3 but not within 1.
    EXPECT_TRUE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::Up, 3.f));
    EXPECT_FALSE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::Up, 1.f));
    other->transform().SetPosition({1, 0, -1});
    // The first transform has the smaller x, 0 against 1, and the larger z, 0 against -1.
    EXPECT_TRUE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::AX));
    EXPECT_TRUE(TransformExtension::IsInDirection(me->transform(), other->transform(), Direction::Z));

    // Adding a component derived from Transform takes the place of the object's transform, so
    // transform() now returns this one.
    auto* t = me->AddComponent<CountingTransform>();
    EXPECT_EQ(&me->transform(), t);
    int before = t->writes;
    TransformExtension::SetPosX(*t, 0.f + 1e-7f);  // about the same: untouched
    EXPECT_EQ(t->writes, before);
    TransformExtension::SetPosZ(*t, 4.f);
    EXPECT_EQ(t->writes, before + 1);
    // The height of 2 was set before the transform was swapped, so the placement must have carried
    // over.
    EXPECT_TRUE(Near(t->position(), {0, 2, 4}));
}

TEST_F(GeometryHelpersTest, PositionHelperAngles) {
    // Equal directions give a full turn and not 0, so a caller must not test for zero.
    EXPECT_FLOAT_EQ(PositionHelper::Vector3ToAngle360({1, 0, 0}, {1, 0, 0}), 360.f);
    EXPECT_NEAR(PositionHelper::Vector3ToAngle360({1, 0, 0}, {0, 0, -1}), 90.f, 1e-4f);
    EXPECT_NEAR(PositionHelper::Vector3ToAngle360({1, 0, 0}, {0, 0, 1}), 270.f, 1e-4f);
    EXPECT_TRUE(Near(PositionHelper::GetAngleToQuaternion(0) * engine::math::Forward(), {1, 0, 0}));
    // This angle runs the opposite way to Vector3ToAngle360: 90 points to +z here, while the step
    // from +x to +z measured 270 there.
    EXPECT_TRUE(Near(PositionHelper::AngleToQuaternion(90) * engine::math::Forward(), {0, 0, 1}));
    engine::Quaternion zero = PositionHelper::GetVector3ToQuaternion({1, 1, 1}, {1, 1, 1});
    // Two equal points have no direction between them. The result is all zeros, which is not the
    // identity and must not be applied as a rotation.
    EXPECT_EQ(zero, engine::Quaternion(0, 0, 0, 0));
    EXPECT_TRUE(Near(PositionHelper::GetVector3ToQuaternion({0, 0, 0}, {0, 0, -5}) * engine::math::Forward(), {0, 0, -1}));
    // Heights are dropped, so the line runs along x and the point lies 4 away from it in depth.
    EXPECT_FLOAT_EQ(PositionHelper::DistanceOfPointToVector({0, 0, 0}, {10, 5, 0}, {3, 9, 4}), 4.f);
    EXPECT_FLOAT_EQ(PositionHelper::GGTheorem(3, 4), 5.f);
    float dist = -1.f;
    EXPECT_TRUE(PositionHelper::RayCastSphere(engine::Ray({0, 0, 0}, {0, 0, 1}), {0, 0.6f, 5}, 1.f, dist));
    // The centre is 0.6 off the ray, so half the chord is sqrt(1 - 0.36) = 0.8 and the near hit
    // lies at 5 - 0.8 = 4.2.
    EXPECT_NEAR(dist, 4.2f, 1e-4f);
    EXPECT_FALSE(PositionHelper::RayCastSphere(engine::Ray({0, 0, 0}, {0, 0, 1}), {0, 1.5f, 5}, 1.f, dist));
    // A miss overwrites the 4.2 left from the hit, so the distance means something only when the
    // call returns true.
    EXPECT_EQ(dist, 0.f);
    EXPECT_TRUE(PositionHelper::PointOnLeftSideOfVector({0, 0, 1}, {0, 0, 0}, {-1, 0, 3}));
    EXPECT_FALSE(PositionHelper::PointOnLeftSideOfVector({0, 0, 1}, {0, 0, 0}, {1, 0, 3}));
    EXPECT_FLOAT_EQ(PositionHelper::Distance2D(Vector3(0, 5, 0), Vector3(3, -2, 4)), 5.f);
}

TEST_F(GeometryHelpersTest, ViewConeSearchAndTurning) {
    GameObject* eye = GameObject::Create("eye");  // looks along +z
    auto tagged = [](const char* name, const char* tag, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        return &go->transform();
    };
    engine::Transform* ahead = tagged("ahead", "Unit", {0, 0, 5});
    tagged("behind", "Unit", {0, 0, -5});
    tagged("far", "Unit", {0, 0, 50});
    engine::Transform* side = tagged("side", "Tower", {4, 0, 4});  // 45 degrees off
    // The angle is the full width of the cone: 90 allows 45 to each side, which just admits the
    // tower, and 60 allows 30, which does not. Results follow the order of the tags and not the
    // distance, as the tower at about 5.66 comes before the unit at 5.
    auto found = CTransformer::CalculateAroundObjects(eye->transform(), {"Tower", "Unit"}, 10.f, 90.f);
    EXPECT_EQ(found, (std::vector<engine::Transform*>{side, ahead}));
    EXPECT_EQ(CTransformer::CalculateAroundObjects(eye->transform(), {"Tower", "Unit"}, 10.f, 60.f),
              (std::vector<engine::Transform*>{ahead}));

    // Turning uses the length of the last frame. Speed 1 x 0.5 s covers half of the 90 degrees,
    // and speed 2 x 0.5 s covers all that remains.
    Frames(1, 0.5f);
    CTransformer::LookDirection(eye->transform(), {1, 0, 0}, 1.f);  // half way
    EXPECT_NEAR(eye->transform().eulerAngles().y, 45.f, 1e-3f);
    CTransformer::LookPosition(eye->transform(), {10, 0, 0}, 2.f);  // all the way
    EXPECT_TRUE(Near(eye->transform().forward(), {1, 0, 0}));
}

namespace {

// A child of `parent` with a mesh renderer of that material on that layer; with `mesh`
// it shows that mesh, else the placeholder box.
GameObject* MeshChild(engine::Transform& parent, const char* name, int layer, std::shared_ptr<engine::Material> material,
                      std::shared_ptr<engine::Mesh> mesh, Vector3 at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->SetLayer(layer);
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    if (mesh) go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    return go;
}

// Builds a new mesh on each call, so holders never share one. With three vertices apiece, the
// indices of a second triangle in a merged mesh become 3, 5, 4.
std::shared_ptr<engine::Mesh> Triangle() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    mesh->triangles = {0, 2, 1};
    return mesh;
}

// The object must have a mesh filter that shows a mesh, because neither pointer is checked.
const engine::Mesh& MeshOf(const GameObject& go) { return *go.GetComponent<engine::MeshFilter>()->shown(); }

} // namespace

TEST_F(GeometryHelpersTest, CombineMergesTheMeshesOfEachLayerAndUnCombineSplitsThemAgain) {
    engine::LayerMask::SetLayerName(8, "Unit");
    engine::LayerMask::SetLayerName(9, "Earth");
    auto grass = std::make_shared<engine::Material>("Grass");
    auto rock = std::make_shared<engine::Material>("Rock");
    GameObject* parent = GameObject::Create("Field");
    GameObject* a = MeshChild(parent->transform(), "a", 9, grass, Triangle(), {2, 0, 3});
    GameObject* box = MeshChild(parent->transform(), "box", 8, rock, nullptr, {0, 0.5f, 0});
    box->transform().SetLocalScale({2, 1, 2});
    // Nested under another holder, so the merge must search below the direct children and add up
    // the offsets: x is 2 + 1 = 3.
    GameObject* b = MeshChild(a->transform(), "b", 9, rock, Triangle(), {1, 0, 0});
    GameObject* hidden = MeshChild(parent->transform(), "hidden", 9, grass, Triangle(), {5, 0, 5});
    hidden->SetActive(false);
    const Vector3 bWorld = b->transform().position();

    // Held by a Ref because the second merge below destroys this object, and the test has to
    // notice that.
    engine::Ref<GameObject> merged = TransformExtension::Combine(&parent->transform());
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->name(), "Field_CombineObjcet");
    EXPECT_EQ(TransformExtension::Combined(&parent->transform()), merged.get());
    // One child per layer in the order the layers first appear.
    ASSERT_EQ(merged->transform().childCount(), 2);
    GameObject& earth = merged->transform().GetChild(0)->gameObject();
    GameObject& units = merged->transform().GetChild(1)->gameObject();
    EXPECT_EQ(earth.name(), "Earth");
    EXPECT_EQ(earth.layer(), 9);
    EXPECT_EQ(units.name(), "Unit");
    // The two triangles of the layer, baked in world space, in one sub-mesh with the
    // first holder's material; the inactive holder stays out.
    const engine::Mesh& ground = MeshOf(earth);
    ASSERT_EQ(ground.vertices.size(), 6u);
    // The second corner (1, 0, 0) moved by the holder's (2, 0, 3). Vertex 3 is the first corner of
    // b, which coincides with b's own position.
    EXPECT_TRUE(Near(ground.vertices[1], Vector3(3, 0, 3)));
    EXPECT_TRUE(Near(ground.vertices[3], bWorld));
    EXPECT_EQ(ground.triangles, (std::vector<std::int32_t>{0, 2, 1, 3, 5, 4}));
    EXPECT_EQ(ground.subMeshCount(), 1);
    auto* renderer = earth.GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), grass);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);
    // The box without a mesh merges as the box the views draw.
    const engine::Mesh& boxMesh = MeshOf(units);
    ASSERT_EQ(boxMesh.vertices.size(), 8u);
    // A unit box scaled by 2, 1, 2 and raised by 0.5 reaches from -1 to 1 across and from 0 to 1
    // in height.
    EXPECT_TRUE(Near(boxMesh.vertices[0], {-1, 0, -1}));
    EXPECT_TRUE(Near(boxMesh.vertices[7], {1, 1, 1}));
    for (GameObject* source : {a, box, b}) EXPECT_FALSE(source->activeSelf()) << source->name();

    // A second merge replaces the first at once.
    a->SetActive(true);
    engine::Ref<GameObject> again = TransformExtension::Combine(&parent->transform());
    EXPECT_FALSE(merged);
    ASSERT_TRUE(again);

    TransformExtension::UnCombine(&parent->transform());
    EXPECT_FALSE(again);
    EXPECT_EQ(TransformExtension::Combined(&parent->transform()), nullptr);
    // Splitting switches on every holder below the parent, even the one that was inactive before
    // the merge; the earlier state is not remembered.
    for (GameObject* source : {a, box, b, hidden}) EXPECT_TRUE(source->activeSelf()) << source->name();
    EXPECT_TRUE(Near(b->transform().position(), bWorld));
    // The vertices were baked into a separate mesh, so the source still has its local ones.
    EXPECT_EQ(MeshOf(*a).vertices, Triangle()->vertices);
    TransformExtension::UnCombine(&parent->transform());  // never merged again: nothing
    TransformExtension::UnCombine(nullptr);

    // A parent without active holders still gets an empty merged object.
    GameObject* empty = GameObject::Create("Empty");
    GameObject* none = TransformExtension::Combine(&empty->transform());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->transform().childCount(), 0);
    // A missing parent gives null, unlike a parent without holders, which gives an object without
    // children.
    EXPECT_EQ(TransformExtension::Combine(nullptr), nullptr);
}

TEST_F(GeometryHelpersTest, MergesOnTheTransformItself) {
    engine::LayerMask::SetLayerName(9, "Earth");
    auto grass = std::make_shared<engine::Material>("Grass");
    auto rock = std::make_shared<engine::Material>("Rock");
    GameObject* root = GameObject::Create("Root");
    GameObject* a = MeshChild(root->transform(), "a", 3, grass, Triangle(), {0, 0, 0});
    GameObject* b = MeshChild(root->transform(), "b", 4, rock, Triangle(), {2, 0, 0});

    TransformExtension::CombineMeshesWithDifferentMaterial(&root->transform());
    const engine::Mesh& both = MeshOf(*root);
    // Each material gets its own sub-mesh. Both index into one shared vertex list, hence the
    // offset of 3, and an index past the last sub-mesh yields an empty list.
    EXPECT_EQ(both.subMeshCount(), 2);
    EXPECT_EQ(both.GetTriangles(1), (std::vector<std::int32_t>{3, 5, 4}));
    EXPECT_TRUE(both.GetTriangles(2).empty());
    // Materials must be in the order of the sub-meshes, since they are paired by index.
    EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{grass, rock}));
    // The holders use layers 3 and 4, but the result moves to the layer named "Earth". The other
    // variant below takes the layer of its first holder, 5.
    EXPECT_EQ(root->layer(), 9);
    // The merged mesh sits on the root itself, so unlike its children the root must stay active.
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    GameObject* other = GameObject::Create("Other");
    MeshChild(other->transform(), "c", 5, rock, Triangle(), {0, 0, 0});
    MeshChild(other->transform(), "d", 6, grass, Triangle(), {0, 0, 1});
    TransformExtension::CombineMeshesWithSameMaterial(&other->transform());
    // The materials differ here, yet everything lands in one sub-mesh with one material. This form
    // does not compare them, so callers need holders that really share a material.
    EXPECT_EQ(MeshOf(*other).subMeshCount(), 1);
    EXPECT_EQ(MeshOf(*other).vertices.size(), 6u);
    EXPECT_EQ(other->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 1u);
    EXPECT_EQ(other->layer(), 5);
}

TEST_F(GeometryHelpersTest, CombineMeshAndMaterialPacksTheTexturesIntoOneAtlas) {
    auto textured = [](const char* name, int w, int h) {
        auto m = std::make_shared<engine::Material>(name);
        m->SetMainTexture(std::make_shared<engine::Texture>(name, w, h));
        return m;
    };
    GameObject* root = GameObject::Create("Props");
    // The widths decide the layout: 600 + 10 + 600 is more than 1,024, so the two textures cannot
    // lie side by side.
    GameObject* a = MeshChild(root->transform(), "a", 0, textured("A", 600, 100), Triangle(), {0, 0, 0});
    MeshChild(root->transform(), "b", 0, textured("B", 600, 200), Triangle(), {2, 0, 0});
    engine::Ref<GameObject> merged = TransformExtension::CombineMeshAndMaterial(&root->transform());
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->name(), "Props_CombineObjcet");
    EXPECT_FALSE(a->activeSelf());
    const engine::Mesh& mesh = MeshOf(*merged);
    EXPECT_EQ(mesh.vertices.size(), 6u);
    auto material = merged->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material->mainTexture(), nullptr);
    // Two rows: 600 x 100, then 10 pixels down 600 x 200.
    EXPECT_EQ(material->mainTexture()->width(), 600);
    // 100 + 10 + 200, the two heights and the gap.
    EXPECT_EQ(material->mainTexture()->height(), 310);
    EXPECT_NE(material->mainTexture()->name(), "A");
    // The texture coordinates are remapped into the atlas. The first triangle's corner at v = 1
    // lands at the end of its strip, 100 / 310, and the second triangle's corner at v = 0 lands
    // where the next strip starts, 110 / 310.
    EXPECT_TRUE(engine::math::Approximately(Vector3(mesh.uv[2], 0), Vector3(0, 100.f / 310.f, 0), 1e-5f));
    EXPECT_TRUE(engine::math::Approximately(Vector3(mesh.uv[3], 0), Vector3(0, 110.f / 310.f, 0), 1e-5f));

    // Too large for 1,024 x 1,024: shrunk to fit.
    GameObject* big = GameObject::Create("Big");
    // Three full-size textures cannot fit at their own scale, whatever the arrangement.
    for (int i = 0; i < 3; ++i) MeshChild(big->transform(), "p", 0, textured("P", 1024, 1024), Triangle(), {0, 0, 0});
    GameObject* packed = TransformExtension::CombineMeshAndMaterial(&big->transform());
    auto atlas = packed->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    EXPECT_LE(atlas->width(), 1024);
    EXPECT_LE(atlas->height(), 1024);
    // Splitting works the same way for this kind of merge and removes the merged object.
    TransformExtension::UnCombine(&big->transform());
    EXPECT_EQ(TransformExtension::Combined(&big->transform()), nullptr);
}
