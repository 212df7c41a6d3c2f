/*
 * Checks the arithmetic and the hierarchy rules of Transform on small trees whose expected numbers
 * can be worked out by hand. Positions are set locally or in world space and read back through
 * scaled, turned and moved parents. The later tests cover child order and search, rotations, and
 * world placements that must stay right after an ancestor changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class TransformTest : public testing_support::EngineTest {};

// Compares with a tolerance, since turns through sines and cosines leave small rounding errors. A
// failure is reported at this line, not the caller's, so the printed values help to tell which
// check it was.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(math::Approximately(a, b, 1e-4f)) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
} // namespace

TEST_F(TransformTest, WorldPlacementUnderParents) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalPosition({1, 2, 3});
    p->transform().SetLocalEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({1, 0, 0});

    // A positive turn about y takes x towards -z.
    ExpectNear(c->transform().position(), {1, 2, 1});
    // The position above comes from scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0),
    // turns to (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(Vector3(c->transform().localToWorldMatrix() * Vector4(0, 0, 0, 1)), {1, 2, 1});
    ExpectNear(c->transform().InverseTransformPoint({1, 2, 1}), {0, 0, 0});

    // The same steps undone: (5, 2, 3) less the parent's position is (4, 0, 0), turning back gives
    // (0, 0, 4), and halving gives (0, 0, 2).
    c->transform().SetPosition({5, 2, 3});
    ExpectNear(c->transform().localPosition(), {0, 0, 2});
    ExpectNear(c->transform().position(), {5, 2, 3});
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 1});

    // Keeping the world placement means rewriting the local one: x becomes (1 - 10) / 2 = -4.5,
    // and the local scale must make up for the parent's 2 so that the world scale stays 1.
    EXPECT_TRUE(b->transform().SetParent(&a->transform(), true));
    ExpectNear(b->transform().position(), {1, 1, 1});
    ExpectNear(b->transform().localPosition(), {-4.5f, 0.5f, 0.5f});
    ExpectNear(b->transform().lossyScale(), {1, 1, 1});

    GameObject* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 1});
    // Here the local values are kept and the object moves instead: 10 + 2 * 1 = 12 in x.
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().localPosition(), {1, 1, 1});
    ExpectNear(c->transform().position(), {12, 2, 2});

    // Back to the root keeping the world placement.
    c->transform().SetParent(nullptr);
    EXPECT_EQ(c->transform().parent(), nullptr);
    ExpectNear(c->transform().position(), {12, 2, 2});

    // Never under its own descendant.
    log::Capture capture;
    // b already hangs under a, so this would close a loop. The call is refused, returns false and
    // leaves the existing link alone.
    EXPECT_FALSE(a->transform().SetParent(&b->transform()));
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_TRUE(capture.Contains("own descendant"));
}

TEST_F(TransformTest, ChildrenSiblingsAndSearch) {
    GameObject* root = GameObject::Create("root");
    Transform& r = root->transform();
    GameObject* a = GameObject::Create("a", &r);
    GameObject* ax = GameObject::Create("x", &a->transform());
    GameObject* deep = GameObject::Create("deep", &ax->transform());
    GameObject* b = GameObject::Create("b", &r);
    GameObject* bx = GameObject::Create("x", &b->transform());
    (void)bx;

    EXPECT_EQ(r.childCount(), 2);
    EXPECT_EQ(r.GetChild(1), &b->transform());
    EXPECT_EQ(r.GetChild(2), nullptr);
    EXPECT_EQ(r.GetChild(-1), nullptr);
    EXPECT_EQ(r.Find("a/x/deep"), &deep->transform());
    EXPECT_EQ(r.Find("x"), nullptr);  // not a direct child
    EXPECT_EQ(r.Find("a/nope"), nullptr);
    EXPECT_EQ(r.FindDeep("x"), &ax->transform());  // depth-first: a's subtree first
    EXPECT_EQ(r.FindDeep("deep"), &deep->transform());

    // Moving b to the front pushes a from index 0 to 1; GetChild and Find work on the same order.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    b->transform().SetAsLastSibling();
    EXPECT_EQ(r.GetChild(1), &b->transform());
    EXPECT_TRUE(deep->transform().IsChildOf(r));
    EXPECT_FALSE(r.IsChildOf(deep->transform()));
}

TEST_F(TransformTest, RotationsAndLookAt) {
    struct Case {
        Vector3 euler;
    };
    // Angles must survive the trip through a quaternion and come back in the 0 to 360 range, so
    // 350 does not return as -10.
    for (Case c : {Case{{0, 90, 0}}, Case{{30, 45, 60}}, Case{{350, 10, 200}}, Case{{0, 0, 0}}}) {
        ExpectNear(math::EulerAngles(math::Euler(c.euler)), c.euler);
    }
    // A positive turn about x tips the view downwards.
    ExpectNear(math::Euler(90, 0, 0) * math::Forward(), {0, -1, 0});

    GameObject* go = GameObject::Create("eye");
    go->transform().SetPosition({1, 0, 1});
    go->transform().LookAt(Vector3(3, 0, 1));
    ExpectNear(go->transform().forward(), {1, 0, 0});
    EXPECT_NEAR(go->transform().eulerAngles().y, 90.f, 1e-3f);
    // The 90 from LookAt and this 90 make 180, so forward is now -z. Translate moves along the
    // object's own axes, which is why +2 in z takes it from z = 1 to z = -1.
    go->transform().Rotate({0, 90, 0});
    ExpectNear(go->transform().forward(), {0, 0, -1});
    go->transform().Translate({0, 0, 2});
    ExpectNear(go->transform().position(), {1, 0, -1});
}

// The world placement is worked out once and kept: every later change of the object,
// of an ancestor or of the parent itself is seen by the next question.
TEST_F(TransformTest, AKeptWorldPlacementFollowsEveryLaterChange) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    // This read matters: it makes the object work out and keep its placement. Reading again after
    // each change below is what would expose a stale value.
    ExpectNear(c->transform().position(), {1, 0, 0});

    a->transform().SetLocalPosition({0, 5, 0});
    ExpectNear(c->transform().position(), {1, 5, 0});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(c->transform().position(), {0, 5, -1});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    // The scale stretches c's offset from a, -1 to -3 in z, but not a's own height of 5.
    a->transform().SetLocalScale({3, 3, 3});
    ExpectNear(c->transform().position(), {0, 5, -3});
    ExpectNear(c->transform().lossyScale(), {3, 3, 3});

    // A new parent, keeping the local placement.
    GameObject* d = GameObject::Create("d");
    d->transform().SetPosition({10, 0, 0});
    ExpectNear(b->transform().position(), {0, 5, 0});
    // b keeps its turn and its zero local position but leaves a's scale of 3 behind, so c is again
    // one unit away.
    b->transform().SetParent(&d->transform(), false);
    ExpectNear(c->transform().position(), {10, 0, -1});
    b->transform().SetParent(nullptr, false);
    ExpectNear(c->transform().position(), {0, 0, -1});

    // A copy has the placement of its original.
    GameObject* copy = Object::Instantiate(*c, &d->transform());
    // The copy takes over c's local (1, 0, 0) directly under d. b's quarter turn is not carried
    // along, so the offset points along x.
    ExpectNear(copy->transform().position(), {11, 0, 0});
    d->transform().SetPosition({20, 0, 0});
    ExpectNear(copy->transform().position(), {21, 0, 0});
}
