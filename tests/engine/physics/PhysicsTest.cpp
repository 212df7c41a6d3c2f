/*
 * Checks ray casts, overlap queries and contact notices on scenes built from GameObjects with
 * colliders. The first tests use small scenes whose distances can be worked out by hand. The last
 * one fills a field with random colliders, changes it step by step and compares the physics world
 * with AllPairs, which tests each collider against each other without a broad phase. FieldProbe
 * links the two: it keeps the enable order that AllPairs needs and journals the notices the world
 * sends. AllPairs remembers contacts from step to step, so its Step has to run once for each
 * Simulate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

// Writes lines such as "unit enter bullet", the owner's name first. Collision stay and exit are
// not overridden, so a solid contact that lasts leaves a single "hit" line.
class Recorder : public ComponentOf<Recorder>, public ContactListener {
public:
    // The journal is borrowed and must outlive the component. Note writes through the pointer
    // without a check, so a Recorder needs a journal before a contact reaches it.
    explicit Recorder(Journal* j = nullptr) : j_(j) {}
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.collider); }

private:
    void Note(const char* what, Collider& other) { j_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name()); }
    Journal* j_;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Box looks its layer up by name, so the names have to be set before a test builds its
        // scene. Tests also use the number 8 directly for "Unit".
        LayerMask::SetLayerName(8, "Unit");
        LayerMask::SetLayerName(9, "Earth");
    }
    // Takes the centre and the full side lengths, unlike Shape::Box, which takes half of each
    // side.
    GameObject* Box(const char* name, Vector3 pos, Vector3 size, const char* layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
};
} // namespace

TEST_F(PhysicsTest, RayCastsHonourLayerMasks) {
    // The top face lies at -0.5 + 0.5 = 0, so the ray from y = 10 travels 10 to reach it.
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20}, "Earth");
    GameObject* unit = GameObject::Create("unit");
    unit->SetLayer(8);
    unit->transform().SetPosition({0, 1, 0});
    unit->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Ray down({0, 10, 0}, {0, -1, 0});

    RaycastHit hit;
    // The unit is in the ray's way, but its layer is not in the mask, so the ground behind it is
    // the hit.
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Earth"})));
    EXPECT_EQ(hit.gameObject(), ground);
    EXPECT_EQ(hit.layerName(), "Earth");
    EXPECT_TRUE(math::Approximately(hit.point, {0, 0, 0}));
    EXPECT_TRUE(math::Approximately(hit.normal, {0, 1, 0}));
    EXPECT_FLOAT_EQ(hit.distance, 10.f);

    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Unit", "Earth"})));
    EXPECT_EQ(hit.gameObject(), unit);
    EXPECT_EQ(hit.collider, unit->GetComponent<Collider>());
    // The sphere's top is at 1 + 0.5 = 1.5, nearer to the ray's start than the ground.
    EXPECT_TRUE(math::Approximately(hit.point, {0, 1.5f, 0}));
    EXPECT_EQ(Physics::RaycastAll(down).size(), 2u);

    EXPECT_FALSE(Physics::Raycast(down, hit, Physics::Infinity, LayerMask::GetMask({"Default"})));
    EXPECT_FALSE(Physics::Raycast(down, hit, 5.f, LayerMask::GetMask({"Earth"})));  // too short

    // Triggers, inactive objects and disabled colliders.
    unit->GetComponent<SphereCollider>()->isTrigger = true;
    // Without a trigger argument the query still hits triggers; the Ignore argument further down
    // lets the ray pass through to the ground.
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.gameObject(), unit);
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), ground);
    // Two ways to leave the queries: the unit's whole object goes inactive, while the ground's
    // object stays active and only its collider is switched off.
    unit->SetActive(false);
    ground->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST_F(PhysicsTest, RayCastsOntoTurnedBoxesAndCapsules) {
    GameObject* box = Box("box", {5, 0, 0}, {2, 2, 2}, "Default");
    box->transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), hit));
    // The turned box points a vertical edge at the ray. Half the diagonal of a side of 2 is the
    // square root of 2, so the hit comes at about 5 - 1.414 = 3.586.
    EXPECT_NEAR(hit.distance, 5.f - std::sqrt(2.f), 1e-4f);

    GameObject* pill = GameObject::Create("pill");
    pill->transform().SetPosition({0, 0, 5});
    auto* cap = pill->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    // The height includes both rounded ends: with a radius of 0.5 the straight part runs from -1.5
    // to 1.5.
    cap->SetHeight(4.f);  // y from -2 to 2
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), pill);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // the cylinder part
    // At 1.9 the ray passes 0.4 above the centre of the upper end, where the half width is
    // sqrt(0.25 - 0.16) = 0.3, hence 5 - 0.3 = 4.7.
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
    // Turned by 45 degrees, a box with half sides of 1 reaches 1.414 along x. Against an unturned
    // one the limit is 2.414, so 2.3 overlaps and 2.5 does not.
    Quaternion turned = math::Euler(0, 45, 0);
    // Each row sits close to its limit, and exact touching counts as overlap. The sphere by the
    // corner is sqrt(0.6² + 0.6²), about 0.849, away from it, just beyond its radius of 0.8. The
    // crossed capsules are 0.3 apart with radii that add up to 0.4, the parallel ones 0.5 apart
    // with the same sum.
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
        // The answer must not depend on the order of the arguments, even when the two shapes are
        // of different kinds.
        EXPECT_EQ(shapes::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }

    GameObject* wall = Box("wall", {3, 0, 0}, {1, 2, 1}, "Unit");
    // Scaling x by 2 makes the wall span 2 to 4, so its near face is 2 from the origin: a sphere
    // of 2.1 reaches it and one of 1.9 falls short.
    wall->transform().SetLocalScale({2, 1, 1});
    Bounds b = wall->GetComponent<Collider>()->bounds();
    EXPECT_TRUE(math::Approximately(b.size(), {2, 2, 1}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.1f), (std::vector<Collider*>{wall->GetComponent<Collider>()}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.9f).empty());
    // The tested box lies wholly inside the wall, so only the layer mask can make this answer
    // false.
    EXPECT_FALSE(Physics::CheckBox({3, 0, 0}, {0.4f, 0.4f, 0.4f}, math::Identity(), LayerMask::GetMask({"Earth"})));
    EXPECT_TRUE(Physics::CheckBox({3, 0, 0}, {0.4f, 0.4f, 0.4f}, math::Identity(), LayerMask::GetMask({"Unit"})));
    EXPECT_TRUE(Physics::CheckCapsule({3, -5, 0}, {3, 5, 0}, 0.1f));
}

TEST_F(PhysicsTest, TriggersEnterStayExitOnFixedSteps) {
    Journal j;
    // The fixed step equals the frame length passed to Frames, so that a frame stands for one
    // physics step and each position of the bullet gives one round of notices.
    Time::setFixedDeltaTime(0.1f);
    GameObject* unit = Box("unit", {0, 0, 0}, {1, 1, 1}, "Unit");
    unit->AddComponent<Recorder>(&j);
    GameObject* bullet = GameObject::Create("bullet");
    bullet->transform().SetPosition({-3, 0, 0});
    bullet->AddComponent<SphereCollider>()->isTrigger = true;
    // The unit has no body of its own. The bullet's kinematic body is enough for the pair to
    // count, because one of the two is a trigger.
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
    // Both sides are told in each step, the unit first. The first frame adds nothing because the
    // bullet starts well away from the unit.
    EXPECT_EQ(j, (Journal{"unit enter bullet", "bullet enter unit", "unit stay bullet", "bullet stay unit",
                          "unit exit bullet", "bullet exit unit"}));

    // Static colliders never meet; a solid, non-kinematic body reports the hit once.
    j.clear();
    // This box and the next overlap by half a unit but neither has a body, so no notice may come.
    GameObject* a = Box("a", {10, 0, 0}, {1, 1, 1}, "Unit");
    a->AddComponent<Recorder>(&j);
    Box("b", {10.5f, 0, 0}, {1, 1, 1}, "Unit");
    Frames(2, 0.1f);
    EXPECT_TRUE(j.empty());
    // Spans y from 0.4 to 1.4 and so dips 0.1 into the box below it. It also overlaps the second
    // box, but neither that box nor the rock carries a Recorder, so one line is expected.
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
    // Passing true keeps the world position, so the wall is still at x = 3 after it gets its
    // parent.
    wall->transform().SetParent(&holder->transform(), true);
    auto* box = wall->GetComponent<BoxCollider>();
    const std::vector<Collider*> found{box};
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f), found);

    // Only the parent moves here; the wall's own local position is untouched, yet the next query
    // must find it at z = 5.
    holder->transform().SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 5}, 0.1f), found);

    wall->transform().SetLocalPosition({-3, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({-3, 0, 5}, 0.1f), found);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    // With a height of 4 the top rises from 0.5 to 2, so the distance from y = 5 drops from 4.5 to
    // 3. Moving the centre up by 1 then puts the top at 3 and the distance at 2.
    box->SetSize({1, 4, 1});
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.f, 1e-4f);
    box->SetCenter({0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-3, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 2.f, 1e-4f);

    // The parent's y scale of 2 doubles the box's height from 4 to 8.
    holder->transform().SetLocalScale({1, 2, 1});
    EXPECT_TRUE(math::Approximately(box->bounds().size(), {1, 8, 1}));
    // Passing false keeps the local values, so (-3, 0, 0) becomes the world position. The parent's
    // offset and scale drop out, and the collider's centre adds 1 in y.
    wall->transform().SetParent(nullptr, false);
    EXPECT_TRUE(math::Approximately(box->bounds().center, {-3, 1, 0}));
}

// Colliders leave the world in any order and the queries still answer in enable order.
TEST_F(PhysicsTest, QueriesAnswerInEnableOrderAfterManyLeave) {
    std::vector<GameObject*> boxes;
    // All the boxes share one place, so the sphere touches each active one and the result shows
    // nothing but their order.
    for (int i = 0; i < 300; ++i) boxes.push_back(Box(("b" + std::to_string(i)).c_str(), {0, 0, 0}, {1, 1, 1}, "Unit"));
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) boxes[static_cast<std::size_t>(i)]->SetActive(false);
    // Back in: each goes to the end of the order.
    boxes[1]->SetActive(true);
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 0.5f)) names.push_back(c->gameObject().name());
    // One hundred boxes, b0 to b297 in steps of three, never left, and b1 came back after them,
    // which makes 101.
    ASSERT_EQ(names.size(), 101u);
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(names[i], "b" + std::to_string(i * 3));
    EXPECT_EQ(names.back(), "b1");
    EXPECT_EQ(Physics::ColliderCount(), 101u);
}

namespace {
// Keeps the enable order of the colliders of a field (each object has one collider and
// one probe after it, so the probe is enabled right after its collider) and writes
// every contact notice of its object.
class FieldProbe : public ComponentOf<FieldProbe>, public ContactListener {
public:
    FieldProbe(std::vector<Collider*>* order, Journal* journal) : order_(order), journal_(journal) {}
    void OnTriggerEnter(Collider& o) override { Note("trigger enter", o); }
    void OnTriggerStay(Collider& o) override { Note("trigger stay", o); }
    void OnTriggerExit(Collider& o) override { Note("trigger exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("collision enter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("collision stay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("collision exit", *c.collider); }

protected:
    void OnEnable() override {
        // An object can become active while its collider is switched off, as after the toggling
        // below, and such a collider must stay out of the order. The collider is read without a
        // null check, so it has to be added before the probe.
        if (Collider* c = GetComponent<Collider>(); c->isActiveAndEnabled()) order_->push_back(c);
    }
    // Erasing a collider that is not listed does nothing, so this also holds for one that was
    // already taken out when it was switched off.
    void OnDisable() override { std::erase(*order_, GetComponent<Collider>()); }

private:
    void Note(const char* what, Collider& other) {
        journal_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<Collider*>* order_;
    Journal* journal_;
};

// What a test of every collider against every other gives: the contacts of a step in
// the order the physics world tells them, and the queries' answers.
struct AllPairs {
    struct Contact {
        // Contacts outlive the step that made them and a collider may be destroyed in between, so
        // they are held as Ref and tested before an exit is told.
        Ref<Collider> a, b;
        bool trigger;
    };
    // Keyed by the two instance ids, the lower one first. The map's order is therefore also the
    // order in which ended contacts are told.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> contacts;

    // Decides whether two colliders are in contact. At least one needs a body, two colliders of
    // the same body never meet, and a solid pair needs a body that is not kinematic. A kinematic
    // trigger sphere meets a box without a body, but a solid capsule on a kinematic body does not.
    // The trigger flag has meaning only when the result is true.
    static bool Touch(Collider& a, Collider& b, bool& trigger) {
        Rigidbody* ra = a.attachedRigidbody();
        Rigidbody* rb = b.attachedRigidbody();
        if (!ra && !rb) return false;
        if (ra && ra == rb) return false;
        trigger = a.isTrigger || b.isTrigger;
        if (!trigger && !((ra && !ra->isKinematic) || (rb && !rb->isKinematic))) return false;
        return a.bounds().Intersects(b.bounds()) && shapes::Overlap(a.CachedWorldShape(), b.CachedWorldShape());
    }

    // The journal of one step over the colliders in enable order.
    Journal Step(const std::vector<Collider*>& order) {
        // Enters and stays come first, in pair order, followed by the exits of contacts that were
        // not seen again. The contacts map is updated on the way, so a second call in the same
        // step would report stays instead of enters.
        Journal out;
        auto tell = [&out](Collider* a, Collider* b, const char* kind, const char* notice) {
            const std::string what = std::string(kind) + " " + notice;
            out.push_back(a->gameObject().name() + " " + what + " " + b->gameObject().name());
            out.push_back(b->gameObject().name() + " " + what + " " + a->gameObject().name());
        };
        std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
        // Every pair by the first of its two (in enable order) that has a body, then by the other.
        struct Pair {
            std::size_t outer, inner;
            bool trigger;
        };
        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (std::size_t k = i + 1; k < order.size(); ++k) {
                bool trigger = false;
                if (!Touch(*order[i], *order[k], trigger)) continue;
                const bool firstHasBody = order[i]->attachedRigidbody() != nullptr;
                // Touch has already refused pairs without a body, so if the first has none the
                // second does. A box at place 2 and a bullet at place 5 give {5, 2}; if both had
                // bodies it would be {2, 5}.
                pairs.push_back(firstHasBody ? Pair{i, k, trigger} : Pair{k, i, trigger});
            }
        }
        // Sorted by outer and then inner, {5, 2}, {3, 7} and {5, 1} become {3, 7}, {5, 1}, {5, 2}.
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            return a.outer < b.outer || (a.outer == b.outer && a.inner < b.inner);
        });
        for (const Pair& p : pairs) {
            Collider* x = order[p.outer];
            Collider* y = order[p.inner];
            // Within a pair the lower instance id is told first. Enable order changes when
            // colliders leave and return but the ids do not, so the key still finds the contact of
            // an earlier step.
            Collider* a = x->GetInstanceID() < y->GetInstanceID() ? x : y;
            Collider* b = a == x ? y : x;
            const auto key = std::make_pair(a->GetInstanceID(), b->GetInstanceID());
            seen.insert(key);
            auto it = contacts.find(key);
            // A pair that turns from solid to trigger or back counts as new: it gets an enter of
            // the new kind, and no exit is told for the old one.
            const bool fresh = it == contacts.end() || it->second.trigger != p.trigger;
            contacts[key] = Contact{Ref<Collider>(a), Ref<Collider>(b), p.trigger};
            tell(a, b, p.trigger ? "trigger" : "collision", fresh ? "enter" : "stay");
        }
        for (auto it = contacts.begin(); it != contacts.end();) {
            if (seen.contains(it->first)) {
                ++it;
                continue;
            }
            Collider* a = it->second.a.get();
            Collider* b = it->second.b.get();
            // Nothing is told of a destroyed collider; a probe that is off hears nothing.
            const std::string what = std::string(it->second.trigger ? "trigger" : "collision") + " exit ";
            auto hears = [](Collider* c) { return c->GetComponent<FieldProbe>() && c->GetComponent<FieldProbe>()->isActiveAndEnabled(); };
            // Each side is asked on its own: when one object has been switched off, the other
            // still hears the exit.
            if (a && b && hears(a)) out.push_back(a->gameObject().name() + " " + what + b->gameObject().name());
            if (a && b && hears(b)) out.push_back(b->gameObject().name() + " " + what + a->gameObject().name());
            it = contacts.erase(it);
        }
        return out;
    }

    // Tests the layer bit, then the bounds, then the exact shapes, and keeps the enable order in
    // the result. For layer 9 the mask 1 << 9 shifts down to 1 and passes.
    static std::vector<Collider*> Overlap(const std::vector<Collider*>& order, const Shape& shape, std::uint32_t mask) {
        std::vector<Collider*> out;
        for (Collider* c : order) {
            if (((mask >> c->layer()) & 1u) && c->bounds().Intersects(shape.bounds()) &&
                shapes::Overlap(shape, c->CachedWorldShape()))
                out.push_back(c);
        }
        return out;
    }

    static std::vector<std::pair<Collider*, float>> Raycast(const std::vector<Collider*>& order, const Ray& ray, float maxDistance) {
        std::vector<std::pair<Collider*, float>> out;
        for (Collider* c : order)
            if (auto h = shapes::Raycast(c->CachedWorldShape(), ray, maxDistance)) out.emplace_back(c, h->distance);
        // Sorts by distance; being stable, it leaves hits at equal distance in enable order.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return out;
    }
};
} // namespace

// The broad phase meets the same contacts, in the same order, and answers the same
// queries as a test of every collider against every other, while colliders move,
// change size, leave, come back, are destroyed and made anew.
TEST_F(PhysicsTest, BroadPhaseMeetsWhatEveryPairMeets) {
    std::mt19937 rng(11);
    auto uni = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<Collider*> order;
    Journal journal;
    std::vector<GameObject*> objects, holders;
    int made = 0;

    // The field's shapes: unit capsules with bodies, their thin obstacle capsules, stage
    // and camp boxes (some turned), bullets as trigger spheres on kinematic bodies, the
    // ground under them all, and a few pieces carried by holders.
    auto make = [&](int kind, Transform* parent) {
        // The running number is never used twice, so a journal line names one object even after
        // others were destroyed and made anew.
        GameObject* go = GameObject::Create("c" + std::to_string(made++), parent);
        go->SetLayer(kind % 2 ? 8 : 9);
        go->transform().SetLocalPosition({uni(-7.f, 7.f), uni(0.f, 1.f), uni(-12.f, 12.f)});
        switch (kind % 4) {
            case 0: {
                auto* capsule = go->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.3f);
                capsule->SetHeight(1.f);
                // Kinds 4, 12, 20 and so on are kinematic; 0, 8 and 16 keep a body that solid
                // contacts can count on.
                go->AddComponent<Rigidbody>()->isKinematic = kind % 8 == 4;
                break;
            }
            case 1: {
                auto* capsule = go->AddComponent<CapsuleCollider>();
                capsule->SetCenter({0.f, 1.f, 0.f});
                capsule->SetRadius(0.01f);
                capsule->SetHeight(2.f);
                break;
            }
            case 2: {
                auto* box = go->AddComponent<BoxCollider>();
                box->SetSize({1.8f, 0.5f, 2.8f});
                // Of the box kinds 2, 6, 10, 14, 18 and so on, those divisible by three are
                // turned, such as 6 and 18.
                if (kind % 3 == 0) go->transform().SetEulerAngles({0.f, uni(0.f, 90.f), 0.f});
                break;
            }
            default: {
                auto* sphere = go->AddComponent<SphereCollider>();
                sphere->SetRadius(0.15f);
                sphere->isTrigger = true;
                go->AddComponent<Rigidbody>()->isKinematic = true;
                break;
            }
        }
        // Comes after the collider because the probe looks for it as soon as it is enabled.
        go->AddComponent<FieldProbe>(&order, &journal);
        objects.push_back(go);
        return go;
    };
    GameObject* ground = Box("ground", {0.f, -0.5f, 0.f}, {14.f, 1.f, 36.f}, "Earth");
    ground->AddComponent<FieldProbe>(&order, &journal);
    objects.push_back(ground);
    for (int i = 0; i < 140; ++i) make(i, nullptr);
    for (int h = 0; h < 4; ++h) {
        GameObject* holder = GameObject::Create("holder" + std::to_string(h));
        holder->transform().SetPosition({uni(-5.f, 5.f), 0.f, uni(-10.f, 10.f)});
        if (h % 2 == 0) holder->AddComponent<Rigidbody>();
        holders.push_back(holder);
        for (int i = 0; i < 4; ++i) make(i + h, &holder->transform());
    }

    auto some = [&](int oneIn, auto&& change) {
        // Walks over a copy, since a change may remove objects from the list or append new ones.
        // With oneIn = 1 the draw is always 0, so each object but the ground is changed.
        for (GameObject* go : std::vector<GameObject*>(objects))
            if (go != ground && std::uniform_int_distribution<int>(0, oneIn - 1)(rng) == 0) change(go);
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Applied one after another on the same field, so each starts from what the last one left. The
    // entries that bring objects back rely on an earlier one having switched them off.
    const std::vector<Change> changes{
        {"all stand still", [] {}},
        {"a third step a little", [&] { some(3, [&](GameObject* go) { go->transform().Translate({uni(-0.4f, 0.4f), 0.f, uni(-0.4f, 0.4f)}, true); }); }},
        {"some jump across the field", [&] { some(6, [&](GameObject* go) { go->transform().SetPosition({uni(-7.f, 7.f), uni(0.f, 1.f), uni(-12.f, 12.f)}); }); }},
        {"some leave the grid's first reach", [&] { some(20, [&](GameObject* go) { go->transform().SetPosition({uni(40.f, 60.f), 0.f, uni(-60.f, -40.f)}); }); }},
        {"some grow and shrink", [&] {
             some(4, [&](GameObject* go) {
                 // Multiplies the current size, so the changes build up over the rounds.
                 if (auto* b = go->GetComponent<BoxCollider>()) b->SetSize(b->size() * uni(0.3f, 3.f));
                 if (auto* s = go->GetComponent<SphereCollider>()) s->SetRadius(uni(0.05f, 2.5f));
                 if (auto* c = go->GetComponent<CapsuleCollider>()) {
                     c->SetHeight(uni(0.5f, 3.f));
                     c->SetDirection(std::uniform_int_distribution<int>(0, 2)(rng));
                     c->SetCenter({uni(-1.f, 1.f), 0.f, uni(-1.f, 1.f)});
                 }
             });
         }},
        {"some are scaled", [&] { some(8, [&](GameObject* go) { go->transform().SetLocalScale({uni(0.5f, 2.f), 1.f, uni(0.5f, 2.f)}); }); }},
        {"holders carry and turn their pieces", [&] {
             for (GameObject* h : holders) {
                 // The pieces' own local values stay as they are, so their world shapes have to
                 // follow the parent alone.
                 h->transform().Translate({uni(-3.f, 3.f), 0.f, uni(-3.f, 3.f)}, true);
                 h->transform().Rotate({0.f, uni(0.f, 180.f), 0.f}, true);
             }
         }},
        {"some change holder", [&] {
             some(10, [&](GameObject* go) {
                 go->transform().SetParent(&holders[std::uniform_int_distribution<std::size_t>(0, holders.size() - 1)(rng)]->transform(), true);
             });
         }},
        {"a quarter leave", [&] { some(4, [&](GameObject* go) { go->SetActive(false); }); }},
        {"their colliders come back", [&] { some(1, [&](GameObject* go) { go->SetActive(true); }); }},
        {"some colliders are switched off and on", [&] {
             // The probes stay on: the enable order follows the colliders here.
             auto toggle = [&](GameObject* go, bool on) {
                 auto* c = go->GetComponent<Collider>();
                 // Comparing the state before and after keeps the list right: switching on a
                 // collider that is already on must not list it twice, and one coming back goes to
                 // the end.
                 const bool was = c->isActiveAndEnabled();
                 c->SetEnabled(on);
                 if (was && !c->isActiveAndEnabled()) std::erase(order, c);
                 if (!was && c->isActiveAndEnabled()) order.push_back(c);
             };
             some(5, [&](GameObject* go) { toggle(go, false); });
             some(5, [&](GameObject* go) { toggle(go, true); });
         }},
        {"some are destroyed and made anew", [&] {
             some(7, [&](GameObject* go) {
                 std::erase(objects, go);
                 Object::DestroyImmediate(go);
                 // The next running number also serves as the kind. The field starts with c0 to
                 // c155, so the first new object is c156: kind 156 is a capsule on a kinematic
                 // body.
                 make(made, nullptr);
             });
         }},
        {"most leave at once", [&] { some(1, [&](GameObject* go) { if (std::uniform_int_distribution<int>(0, 9)(rng) < 8) go->SetActive(false); }); }},
        {"all come back", [&] { some(1, [&](GameObject* go) { go->SetActive(true); }); }},
    };

    // Lives across all rounds, because telling an enter from a stay, and finding exits, needs the
    // contacts of the step before.
    AllPairs all;
    for (int round = 0; round < 3; ++round) {
        for (const Change& change : changes) {
            const std::string at = std::string(change.what) + " (round " + std::to_string(round) + ")";
            change.apply();
            const std::vector<Collider*> live = order;
            // Cleared after the change and before the step, so that the comparison covers only
            // what Simulate itself tells.
            journal.clear();
            Physics::Simulate();
            EXPECT_EQ(journal, all.Step(live)) << at;
            EXPECT_EQ(Physics::ColliderCount(), order.size()) << at;

            for (int q = 0; q < 12; ++q) {
                const Vector3 c(uni(-8.f, 8.f), uni(-1.f, 1.5f), uni(-13.f, 13.f));
                // Spheres ask all layers and the other two shapes a single one: query 1 asks layer
                // 9, query 2 layer 8.
                const std::uint32_t mask = q % 3 == 0 ? Physics::AllLayers : (1u << (8 + q % 2));
                const Shape shape = q % 3 == 0   ? Shape::Sphere(c, uni(0.1f, 3.f))
                                    : q % 3 == 1 ? Shape::Box(c, {uni(0.1f, 4.f), 1.f, uni(0.1f, 4.f)}, math::Euler(0.f, uni(0.f, 90.f), 0.f))
                                                 : Shape::Capsule(c, c + Vector3(uni(-5.f, 5.f), 0.f, uni(-5.f, 5.f)), 0.2f);
                EXPECT_EQ(Physics::Overlap(shape, mask), AllPairs::Overlap(order, shape, mask)) << at << ", query " << q;

                const Vector3 to(uni(-8.f, 8.f), 0.f, uni(-13.f, 13.f));
                // Odd queries look straight down from a height of 30, even ones come in at a slant
                // from around the field.
                const Vector3 from = q % 2 ? Vector3(to.x, 30.f, to.z) : Vector3(uni(-20.f, 20.f), uni(0.f, 10.f), uni(-30.f, 30.f));
                const Ray ray(from, to - from);
                const float reach = q % 4 == 3 ? uni(1.f, 20.f) : Physics::Infinity;
                std::vector<std::pair<Collider*, float>> hits;
                for (const RaycastHit& h : Physics::RaycastAll(ray, reach, Physics::AllLayers)) hits.emplace_back(h.collider, h.distance);
                // Distances are compared exactly and the order counts too, so hits at the same
                // distance must also come in enable order.
                EXPECT_EQ(hits, AllPairs::Raycast(order, ray, reach)) << at << ", ray " << q;
            }
        }
    }
    // The probes write into the lists above until their objects go: the scene goes first.
    testing_support::ResetEngineState();
}
