/*
 * Follows an entity through its life with a scene object and pooled child components: enabling,
 * swapping the scene object, handing back and disposal. It also covers the map from engine
 * components to their owners and a value holder with listeners. Enable hooks are recorded in a
 * list shared by the whole file, and replaced scene objects are collected through a callback that
 * the fixture installs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ecs/AEntity.h"
#include "core/ecs/CGameObject.h"
#include "core/ecs/CoreSystems.h"
#include "core/ecs/MonoMap.h"
#include "core/ecs/ObjectPool.h"
#include "core/ecs/RectComponent.h"
#include "core/ecs/SceneObjectReturn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Every View writes here whatever test it belongs to, so SetUp clears it before each one.
std::vector<std::string> hooks;

struct View : AEntity {
    KV_FRAMEWORK_PARENT(View, AEntity)
    View() : AEntity(EntityType::Effect, typeid(View)) {}
    void OnEnable() override {
        hooks.push_back("OnEnable");
        AEntity::OnEnable();
    }
    void OnDisable() override {
        hooks.push_back("OnDisable");
        AEntity::OnDisable();
    }
};

struct ComponentTest : testing_support::FrameworkTest {
    std::vector<engine::GameObject*> returned;
    void SetUp() override {
        FrameworkTest::SetUp();
        CoreSystems::Register();
        hooks.clear();
        SceneObjectReturn::Set([this](engine::GameObject& go) { returned.push_back(&go); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        SceneObjectReturn::Set(nullptr);
        FrameworkTest::TearDown();
    }
    ObjectPool& Pools() { return Singleton<ObjectPool>::Dock(); }
};
}  // namespace

TEST_F(ComponentTest, EnableCallsItsHookOnlyOnAChange) {
    View& v = Pools().Create<View>();
    engine::GameObject* go = engine::GameObject::Create("view");
    v.SetGO(go);
    // A new entity starts out not enabled, so this changes nothing and no hook may run.
    v.SetEnable(false);  // already false
    EXPECT_TRUE(hooks.empty());
    v.SetEnable(true);
    v.SetEnable(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnEnable"}));
    EXPECT_TRUE(v.Enable());
    v.SetEnable(false);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnEnable", "OnDisable"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(v.EntityType(), EntityType::Effect);
    EXPECT_EQ(v.ObjType(), "View");
}

TEST_F(ComponentTest, ASecondSceneObjectTakesTheFirstOnesPlace) {
    View& v = Pools().Create<View>();
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* first = engine::GameObject::Create("first", &holder->transform());
    // The marker sits two levels down, first > body > CenterTF, so the pivot lookup has to search
    // deeper than direct children.
    engine::GameObject::Create("CenterTF", &engine::GameObject::Create("body", &first->transform())->transform());
    v.SetGO(first);
    EXPECT_EQ(v.Pivot()->gameObject().name(), "CenterTF");

    engine::GameObject* second = engine::GameObject::Create("second");
    // The swap hands the first object to the return callback and hangs the second under the same
    // parent, so the entity keeps its place in the scene tree.
    v.SetGO(second);
    EXPECT_EQ(returned, (std::vector<engine::GameObject*>{first}));
    EXPECT_EQ(second->transform().parent(), &holder->transform());
    EXPECT_EQ(v.TF(), &second->transform());
    EXPECT_EQ(v.Pivot(), v.TF());  // no "CenterTF" below the second object

    v.SetGO(second);  // the same object again: nothing is handed back
    EXPECT_EQ(returned.size(), 1u);
    v.SetGO(nullptr);
    EXPECT_EQ(v.GO(), nullptr);
    EXPECT_EQ(v.Pivot(), nullptr);
}

TEST_F(ComponentTest, ChildrenComeFromTheirPoolAndGoBackWithTheParent) {
    View& v = Pools().Create<View>();
    v.SetGO(engine::GameObject::Create("view"));
    RectComponent& a = v.AddComponent<RectComponent>(false, [](RectComponent& r) { r.Init(2, 2, 0, 0); });
    RectComponent& b = v.AddComponent<RectComponent>();
    EXPECT_EQ(a.Parent(), &v);
    // With several children of one class, the lookup gives the one added first.
    EXPECT_EQ(v.GetComponent<RectComponent>(), &a);
    EXPECT_EQ(v.GetComponents<RectComponent>().size(), 2u);
    // Only children are searched: v is a View itself and still is not found.
    EXPECT_EQ(v.GetComponent<View>(), nullptr);

    v.RemoveComponent(a);
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(v.GetComponents().size(), 1u);

    // Reading v afterwards is valid because the pool parks the object instead of freeing it.
    Pools().RecycleObj(v);  // a hand-back leaves children and scene object alone
    EXPECT_TRUE(b.Active());
    EXPECT_NE(v.GO(), nullptr);

    // Disposal acts at once but the memory is freed by a later frame, so v and b may still be read
    // here as long as no frame runs in between.
    Pools().Release<View>();  // disposal: children handed back, scene object destroyed
    EXPECT_FALSE(b.Active());
    EXPECT_TRUE(v.GetComponents().empty());
}

TEST_F(ComponentTest, AChildDisposedElsewhereIsNoLongerReached) {
    View& v = Pools().Create<View>();
    RectComponent& r = v.AddComponent<RectComponent>();
    Pools().Release<RectComponent>();
    Frames(1);  // the disposed child is freed
    // From the frame above on, r refers to freed memory, and the parent has to notice this without
    // reading the child.
    EXPECT_EQ(v.GetComponent<RectComponent>(), nullptr);
    // There is nothing to compare here; the check is that clearing gets past the freed child.
    v.ClearComponents();
    (void)r;
}

TEST_F(ComponentTest, RectangleContainsItsEdgesAndFollowsItsParent) {
    RectComponent r;
    // The arguments are width, height and centre, so the x range is 1 - 4/2 = -1 to 1 + 4/2 = 3.
    // Both ends count as inside.
    r.Init(4.f, 2.f, 1.f, 1.f);  // x in [-1, 3], y in [0, 2]
    struct Case {
        glm::vec2 p;
        bool in;
    };
    for (Case c : {Case{{-1, 1}, true}, Case{{3, 1}, true}, Case{{1, 0}, true}, Case{{1, 2}, true},
                   Case{{-1, 0}, true}, Case{{3.01f, 1}, false}, Case{{1, -0.01f}, false}})
        EXPECT_EQ(r.IsContain(c.p), c.in) << c.p.x << "," << c.p.y;

    View& v = Pools().Create<View>();
    engine::GameObject* go = engine::GameObject::Create("view");
    go->transform().SetPosition({5.f, 6.f, 7.f});
    v.SetGO(go);
    // The far-off centre of -500 shows that the position comes from the parent during the frame,
    // which overwrites it with the parent's x and y and ignores z.
    RectComponent& hit = v.AddComponent<RectComponent>(false, [](RectComponent& c) { c.Init(0, 0, -500, -500); });
    Frames(1);
    EXPECT_EQ(hit.Center(), glm::vec2(5.f, 6.f));
    hit.Reset();
    EXPECT_EQ(hit.Width(), 0.f);
}

TEST_F(ComponentTest, MonoMapLeadsAComponentBackToItsFirstOwner) {
    struct Collider : engine::ComponentOf<Collider> {};
    View& owner1 = Pools().Create<View>();
    View& owner2 = Pools().Create<View>();
    engine::GameObject* body = engine::GameObject::Create("body");
    Collider* own = body->AddComponent<Collider>();
    Collider* child = engine::GameObject::Create("arm", &body->transform())->AddComponent<Collider>();
    MonoMap& map = Singleton<MonoMap>::Dock();

    // The flag decides whether objects below body are included: owner1 gets the colliders of body
    // and arm, owner2 just the one on body. That one is claimed twice, and the earlier claim wins
    // the lookup.
    map.Register<Collider>(owner1, body, true);
    map.Register<Collider>(owner2, body, false);
    EXPECT_EQ(map.LocateComponent(own), &owner1);
    EXPECT_EQ(map.LocateComponent(child), &owner1);
    EXPECT_EQ(map.GetAllMonos<Collider>(owner1)->size(), 2u);
    EXPECT_EQ(map.GetAllMonos<Collider>(owner2)->size(), 1u);
    EXPECT_TRUE(map.IsRegister(owner2));

    map.LogOff<Collider>(owner2, body);  // unlinking either owner's object removes the mapping
    EXPECT_EQ(map.LocateComponent(own), nullptr);
    // The arm was linked through owner1 alone, yet its mapping goes too, since unlinking body
    // reaches the objects below it.
    EXPECT_EQ(map.LocateComponent(child), nullptr);
    EXPECT_FALSE(map.IsRegister(owner2));
    // An owner can stay registered although its components no longer lead back to it.
    EXPECT_TRUE(map.IsRegister(owner1));

    map.ReleaseAll();
    EXPECT_FALSE(map.IsRegister(owner1));
    EXPECT_EQ(map.GetAllMonos<Collider>(owner1), nullptr);
}

TEST(CGameObjectTest, BindCallsEveryListener) {
    CGameObject<int> holder(3);
    std::vector<int> a, b;
    holder.Bind([&](int v) { a.push_back(v); });
    // Each Bind calls all listeners bound so far: the first gives a one 3, this one gives a and b
    // a 3 each. SetProperty(3) adds another to both, although the value is unchanged.
    holder.Bind([&](int v) { b.push_back(v); });
    holder.SetProperty(3);
    EXPECT_EQ(a, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(b, (std::vector<int>{3, 3}));
    // A copy takes the listeners along but has its own value, so b hears the 4 while holder stays
    // at 3.
    CGameObject<int> copy(holder);
    copy.SetProperty(4);
    EXPECT_EQ(b.back(), 4);
    EXPECT_EQ(holder.Value(), 3);
}
