#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder>, public ContactListener {
public:
    explicit Recorder(Journal* j = nullptr) : j_(j) {}
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.collider); }

private:
    void Note(const char* what, Collider& other) { j_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name()); }
    Journal* j_;
};

class PhysicsTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        LayerMask::SetLayerName(8, "Unit");
        LayerMask::SetLayerName(9, "Earth");
    }
    GameObject* Box(const char* name, Vector3 pos, Vector3 size, const char* layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
};
} // namespace

TEST_F(PhysicsTest, RayCastsHonourLayerMasks) {
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20}, "Earth");
    GameObject* unit = GameObject::Create("unit");
    unit->SetLayer(8);
    unit->transform().SetPosition({0, 1, 0});
    unit->AddComponent<SphereCollider>()->radius = 0.5f;
    Ray down({0, 10, 0}, {0, -1, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Earth"})));
    EXPECT_EQ(hit.gameObject(), ground);
    EXPECT_EQ(hit.layerName(), "Earth");
    EXPECT_TRUE(math::Approximately(hit.point, {0, 0, 0}));
    EXPECT_TRUE(math::Approximately(hit.normal, {0, 1, 0}));
    EXPECT_FLOAT_EQ(hit.distance, 10.f);

    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Unit", "Earth"})));
    EXPECT_EQ(hit.gameObject(), unit);
    EXPECT_EQ(hit.collider, unit->GetComponent<Collider>());
    EXPECT_TRUE(math::Approximately(hit.point, {0, 1.5f, 0}));
    EXPECT_EQ(Physics::RaycastAll(down).size(), 2u);

    EXPECT_FALSE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Default"})));
    EXPECT_FALSE(Physics::Raycast(down, hit, 5.f, LayerMask::GetMask({"Earth"})));  // too short

    // Triggers, inactive objects and disabled colliders.
    unit->GetComponent<SphereCollider>()->isTrigger = true;
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.gameObject(), unit);
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), ground);
    unit->SetActive(false);
    ground->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST_F(PhysicsTest, RayCastsOntoTurnedBoxesAndCapsules) {
    GameObject* box = Box("box", {5, 0, 0}, {2, 2, 2}, "Default");
    box->transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 5.f - std::sqrt(2.f), 1e-4f);

    GameObject* pill = GameObject::Create("pill");
    pill->transform().SetPosition({0, 0, 5});
    auto* cap = pill->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 4.f;  // y from -2 to 2
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), pill);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // the cylinder part
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.9f, 0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 4.7f, 1e-3f);  // the rounded end
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 2.6f, 0), Vector3(0, 0, 1), hit));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 5), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 8.f, 1e-3f);  // the top of the cap
    // A ray that starts inside does not hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(5, 0, 0), Vector3(1, 0, 0), hit, Physics::Infinity,
                                  LayerMask::GetMask({"Default"})));
}

TEST_F(PhysicsTest, OverlapQueriesAndBounds) {
    struct Case {
        const char* what;
        Shape a, b;
        bool overlap;
    };
    Quaternion turned = math::Euler(0, 45, 0);
    Case cases[] = {
        {"boxes apart", Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), Shape::Box({2.1f, 0, 0}, {1, 1, 1}, math::Identity()), false},
        {"boxes touching", Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), Shape::Box({2, 0, 0}, {1, 1, 1}, math::Identity()), true},
        {"turned box reaches", Shape::Box({0, 0, 0}, {1, 1, 1}, turned), Shape::Box({2.3f, 0, 0}, {1, 1, 1}, math::Identity()), true},
        {"turned box short", Shape::Box({0, 0, 0}, {1, 1, 1}, turned), Shape::Box({2.5f, 0, 0}, {1, 1, 1}, math::Identity()), false},
        {"sphere by box corner", Shape::Sphere({1.6f, 1.6f, 0}, 0.8f), Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), false},
        {"sphere on box face", Shape::Sphere({1.7f, 0, 0}, 0.8f), Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), true},
        {"capsule across box", Shape::Capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), true},
        {"capsule above box", Shape::Capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), Shape::Box({0, 0, 0}, {1, 1, 1}, math::Identity()), false},
        {"crossed capsules", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), Shape::Capsule({0, -1, 0.3f}, {0, 1, 0.3f}, 0.2f), true},
        {"parallel capsules", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), Shape::Capsule({-1, 0.5f, 0}, {1, 0.5f, 0}, 0.2f), false},
        {"sphere at capsule end", Shape::Sphere({1.5f, 0, 0}, 0.3f), Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shapes::Overlap(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(shapes::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }

    GameObject* wall = Box("wall", {3, 0, 0}, {1, 2, 1}, "Unit");
    wall->transform().SetLocalScale({2, 1, 1});
    Bounds b = wall->GetComponent<Collider>()->bounds();
    EXPECT_TRUE(math::Approximately(b.size(), {2, 2, 1}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.1f), (std::vector<Collider*>{wall->GetComponent<Collider>()}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.9f).empty());
    EXPECT_FALSE(Physics::CheckBox({3, 0, 0}, {0.4f, 0.4f, 0.4f}, math::Identity(), LayerMask::GetMask({"Earth"})));
    EXPECT_TRUE(Physics::CheckBox({3, 0, 0}, {0.4f, 0.4f, 0.4f}, math::Identity(), LayerMask::GetMask({"Unit"})));
    EXPECT_TRUE(Physics::CheckCapsule({3, -5, 0}, {3, 5, 0}, 0.1f));
}

TEST_F(PhysicsTest, TriggersEnterStayExitOnFixedSteps) {
    Journal j;
    Time::setFixedDeltaTime(0.1f);
    GameObject* unit = Box("unit", {0, 0, 0}, {1, 1, 1}, "Unit");
    unit->AddComponent<Recorder>(&j);
    GameObject* bullet = GameObject::Create("bullet");
    bullet->transform().SetPosition({-3, 0, 0});
    bullet->AddComponent<SphereCollider>()->isTrigger = true;
    bullet->AddComponent<Rigidbody>()->isKinematic = true;
    bullet->AddComponent<Recorder>(&j);

    Frames(1, 0.1f);
    EXPECT_TRUE(j.empty());
    bullet->transform().SetPosition({-0.8f, 0, 0});
    Frames(1, 0.1f);
    bullet->transform().SetPosition({0.5f, 0, 0});
    Frames(1, 0.1f);
    bullet->transform().SetPosition({3, 0, 0});
    Frames(1, 0.1f);
    EXPECT_EQ(j, (Journal{"unit enter bullet", "bullet enter unit", "unit stay bullet", "bullet stay unit",
                          "unit exit bullet", "bullet exit unit"}));

    // Static colliders never meet; a solid, non-kinematic body reports the hit once.
    j.clear();
    GameObject* a = Box("a", {10, 0, 0}, {1, 1, 1}, "Unit");
    a->AddComponent<Recorder>(&j);
    Box("b", {10.5f, 0, 0}, {1, 1, 1}, "Unit");
    Frames(2, 0.1f);
    EXPECT_TRUE(j.empty());
    GameObject* rock = Box("rock", {10, 0.9f, 0}, {1, 1, 1}, "Default");
    rock->AddComponent<Rigidbody>();
    Frames(3, 0.1f);
    EXPECT_EQ(j, (Journal{"a hit rock"}));
}

// A collider's world shape is kept between queries: every move of its object or of a
// parent, and every change of its size, is seen by the next query.
TEST_F(PhysicsTest, QueriesSeeEveryMoveAndResizeOfAKeptShape) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* wall = Box("wall", {3, 0, 0}, {1, 1, 1}, "Unit");
    wall->transform().SetParent(&holder->transform(), true);
    auto* box = wall->GetComponent<BoxCollider>();
    const std::vector<Collider*> found{box};
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f), found);

    holder->transform().SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 5}, 0.1f), found);

    wall->transform().SetLocalPosition({-3, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({-3, 0, 5}, 0.1f), found);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    box->size = {1, 4, 1};
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.f, 1e-4f);
    box->center = {0, 1, 0};
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 2.f, 1e-4f);

    holder->transform().SetLocalScale({1, 2, 1});
    EXPECT_TRUE(math::Approximately(box->bounds().size(), {1, 8, 1}));
    wall->transform().SetParent(nullptr, false);
    EXPECT_TRUE(math::Approximately(box->bounds().center, {-3, 1, 0}));
}

// Colliders leave the world in any order and the queries still answer in enable order.
TEST_F(PhysicsTest, QueriesAnswerInEnableOrderAfterManyLeave) {
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 300; ++i) boxes.push_back(Box(("b" + std::to_string(i)).c_str(), {0, 0, 0}, {1, 1, 1}, "Unit"));
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) boxes[static_cast<std::size_t>(i)]->SetActive(false);
    // Back in: each goes to the end of the order.
    boxes[1]->SetActive(true);
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 0.5f)) names.push_back(c->gameObject().name());
    ASSERT_EQ(names.size(), 101u);
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(names[i], "b" + std::to_string(i * 3));
    EXPECT_EQ(names.back(), "b1");
    EXPECT_EQ(Physics::ColliderCount(), 101u);
}
