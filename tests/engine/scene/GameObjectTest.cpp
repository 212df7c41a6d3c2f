/*
 * Exercises the life cycle of game objects and their components: hooks, activity through the
 * hierarchy, look-ups, destruction, updates, layers and tags. Probe components write their hooks
 * into the fixture's journal, which tests compare as an exact sequence and clear between phases.
 * Destroying takes effect at once for look-ups and references, while the memory is released at the
 * end of the frame, so some checks still use a pointer after Destroy but before the next frame.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;
using scene_test::Other;
using scene_test::Probe;

namespace {
class GameObjectTest : public testing_support::EngineTest {
protected:
    // Probes hold a pointer to this vector, so it may be cleared between phases but must stay in
    // place.
    std::vector<std::string> journal;
    // Filled only by the test that needs it, so capturing starts at a chosen point and lasts until
    // the fixture goes.
    std::unique_ptr<log::Capture> capture_;
};
} // namespace

TEST_F(GameObjectTest, HooksFollowEnabledAndActiveState) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_TRUE(p->isActiveAndEnabled());

    journal.clear();
    // Hooks follow the combination of both flags. Disabling gives the one OnDisable; switching the
    // object off and enabling the component change nothing effective; only switching the object on
    // again makes both true and gives OnEnable. Awake is not repeated.
    p->SetEnabled(false);
    p->SetEnabled(false);  // no change, no hook
    go->SetActive(false);
    p->SetEnabled(true);   // object inactive: still no OnEnable
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));

    // A component added to an inactive object wakes when the object does.
    journal.clear();
    GameObject* idle = GameObject::Create("idle");
    idle->SetActive(false);
    idle->AddComponent<Probe>(&journal);
    EXPECT_TRUE(journal.empty());
    idle->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.Awake", "idle.OnEnable"}));
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    leaf->AddComponent<Probe>(&journal);
    // The leaf keeps its own flag but is no longer active in the hierarchy, which gives its one
    // OnDisable. Its own flag is then cleared before the root returns, so the root's return
    // reaches mid but causes no second OnEnable on the leaf.
    root->SetActive(false);
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(mid->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf.Awake", "leaf.OnEnable", "leaf.OnDisable"}));

    // Moving under an inactive parent deactivates.
    leaf->SetActive(true);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    leaf->transform().SetParent(&off->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
}

TEST_F(GameObjectTest, ComponentLookup) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    GameObject* hidden = GameObject::Create("hidden", &child->transform());
    // With its object off, the probe added below is skipped by a plain search through children and
    // found only when inactive objects are asked for.
    hidden->SetActive(false);
    Probe* onHidden = hidden->AddComponent<Probe>();
    Probe* onChild = child->AddComponent<Probe>();

    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
    EXPECT_EQ(root->GetComponent<Component>(), &root->transform());  // base-kind lookup
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), onChild);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    // The order follows the tree downwards, parent before child.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{onChild, onHidden}));
    // The search through parents starts at the object itself.
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(true), onHidden);
    EXPECT_EQ(onHidden->GetComponent<Transform>(), &hidden->transform());

    Other* o = root->GetOrAddComponent<Other>();
    EXPECT_EQ(root->GetOrAddComponent<Other>(), o);
    // The transform counts as a component, so the total is 2, and it falls to 1 once the other is
    // destroyed.
    EXPECT_EQ(root->ComponentCount(), 2u);

    // The reference tracks whether its target is alive. It does not keep the target alive, and it
    // turns null as soon as Destroy is called, without a frame in between.
    Ref<Other> ref(o);
    EXPECT_FALSE(ref == nullptr);
    Object::Destroy(o);
    EXPECT_FALSE(ref.Exists());
    EXPECT_TRUE(ref == nullptr);  // a destroyed target reads as null
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->ComponentCount(), 1u);

    // The transform goes only with its object.
    capture_ = std::make_unique<log::Capture>();
    // The request is refused with a log line, and the object keeps the same transform.
    Object::Destroy(&root->transform());
    EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
    EXPECT_TRUE(capture_->Contains("goes only with its object"));
}

namespace {
// An interface a component may carry besides its kind.
struct Marker {
    virtual ~Marker() = default;
    virtual int Mark() const = 0;
};
// Marker is not a component kind, so this second base can be reached only by a cast across the
// class, not by walking the component kinds.
class Marked : public ComponentOf<Marked>, public Marker {
public:
    explicit Marked(int mark = 0) : mark_(mark) {}
    int Mark() const override { return mark_; }

private:
    int mark_;
};
// A kind of transform that replaces the plain one.
class WideTransform : public ComponentOf<WideTransform, Transform> {};
} // namespace

// Look-ups are remembered per kind; every change of the component list (a component
// added, destroyed or a transform replaced) shows in the next look-up, also for a kind
// that was found missing before and for interfaces reached by a cross cast.
TEST_F(GameObjectTest, RepeatedLookupsFollowComponentChanges) {
    GameObject* go = GameObject::Create("go");
    // These look-ups come before anything is added, so a miss has been asked for once and must not
    // stick after the additions below.
    EXPECT_EQ(go->GetComponent<Other>(), nullptr);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Marker>().empty());

    Marked* first = go->AddComponent<Marked>(1);
    Other* other = go->AddComponent<Other>();
    Marked* second = go->AddComponent<Marked>(2);
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(first));
    EXPECT_EQ(go->GetComponent<Marker>()->Mark(), 1);
    EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{first, second}));
    // The four are the transform, the two Marked components and the Other.
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);

    // With the first match gone, the interface look-up must move on to the second one and not
    // return the destroyed component.
    Object::Destroy(first);
    EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(second));
    EXPECT_EQ(go->GetComponents<Marked>(), (std::vector<Marked*>{second}));
    Object::Destroy(other);
    EXPECT_EQ(go->GetComponent<Other>(), nullptr);

    // A replaced transform: the new one answers for both kinds, and transform() follows.
    EXPECT_EQ(go->GetComponent<WideTransform>(), nullptr);
    EXPECT_EQ(go->GetComponent<Transform>(), &go->transform());
    // Adding a transform kind swaps out the existing transform, so the object still has exactly
    // one and transform() returns the new one.
    WideTransform* wide = go->AddComponent<WideTransform>();
    EXPECT_EQ(&go->transform(), wide);
    EXPECT_EQ(go->GetComponent<Transform>(), wide);
    EXPECT_EQ(go->GetComponent<WideTransform>(), wide);

    // A copy answers with its own components, and children are looked through again.
    GameObject* child = GameObject::Create("child", &go->transform());
    // The object's own Other was destroyed above and the new child has none yet, so this is again
    // a miss that the next addition has to overturn.
    EXPECT_EQ(go->GetComponentInChildren<Other>(), nullptr);
    Other* onChild = child->AddComponent<Other>();
    EXPECT_EQ(go->GetComponentInChildren<Other>(), onChild);
    GameObject* copy = Object::Instantiate(*go);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), go->GetComponent<Marker>());
    // The component with mark 1 was destroyed before the copy, so the copy's answer stems from the
    // second one and carries its value of 2.
    EXPECT_EQ(copy->GetComponent<Marker>()->Mark(), 2);
    EXPECT_EQ(copy->GetComponent<Transform>(), &copy->transform());
    EXPECT_NE(copy->GetComponent<WideTransform>(), nullptr);
    // The match found under the copy sits on the copy's own child, not on the child of the
    // original.
    EXPECT_EQ(&copy->GetComponentInChildren<Other>()->gameObject(), &copy->transform().GetChild(0)->gameObject());

    // Destroying the object: its components read as gone at once.
    Object::Destroy(go);
    // The pointer may still be used here because no frame has run since Destroy, so the object's
    // memory has not been released.
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
}

TEST_F(GameObjectTest, DestroyNowAndLater) {
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", &a->transform());
    child->AddComponent<Probe>(&journal);
    Ref<GameObject> ra(a), rc(child);
    // Drops the waking hooks, so that only those caused by the destruction are compared.
    journal.clear();

    // The child goes with its parent. Its hooks run inside this call, OnDisable before OnDestroy,
    // and the scene no longer lists or finds the object afterwards.
    Object::Destroy(a);
    EXPECT_FALSE(ra.Exists());
    EXPECT_FALSE(rc.Exists());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(SceneManager::Instance().GetActiveScene().rootCount(), 0);
    Frames(1);  // freed at the end of the frame
    EXPECT_EQ(SceneManager::Instance().PendingDestroyCount(), 0u);

    GameObject* b = GameObject::Create("b");
    Ref<GameObject> rb(b);
    // A delayed destroy leaves the object fully alive until the time is up. At 60 frames a second
    // the 2.5 s are reached on frame 150, so it must survive 149.
    Object::Destroy(b, 2.5f);
    Frames(149, 1.f / 60.f);  // 2.483 s
    EXPECT_TRUE(rb.Exists());
    Frames(1, 1.f / 60.f);  // 2.5 s
    EXPECT_FALSE(rb.Exists());

    Object::Destroy(static_cast<GameObject*>(nullptr));  // ignored
}

TEST_F(GameObjectTest, UpdatesRunForEnabledComponentsOnly) {
    GameObject* go = GameObject::Create("u");
    Probe* on = go->AddComponent<Probe>();
    GameObject* other = GameObject::Create("v");
    Probe* off = other->AddComponent<Probe>();
    // Disabled before the first frame, so it must not get even one update.
    off->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(on->updates, 3);
    EXPECT_EQ(on->lateUpdates, 3);
    EXPECT_EQ(off->updates, 0);
}

TEST_F(GameObjectTest, LayersTagsAndFind) {
    LayerMask::SetLayerName(8, "Unit");
    GameObject* go = GameObject::Create("tower");
    go->SetLayer(LayerMask::NameToLayer("Unit"));
    EXPECT_EQ(go->layer(), 8);
    EXPECT_EQ(LayerMask::LayerToName(go->layer()), "Unit");
    // A name that is not known adds no bit, so the result is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Unit", "nope"}), (1u << 0) | (1u << 8));
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    // The number is outside the range of a 32-bit layer mask, and the object keeps its former
    // layer.
    go->SetLayer(40);  // refused
    EXPECT_EQ(go->layer(), 8);
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Unit"), -1);

    go->SetTag("T");
    GameObject* kid = GameObject::Create("kid", &go->transform());
    kid->SetTag("T");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetTag("T");
    // An inactive object is left out of the search by tag and of the search by name, although both
    // its tag and its name match.
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("T"), (std::vector<GameObject*>{go, kid}));
    EXPECT_EQ(GameObject::Find("kid"), kid);
    // A name with a slash is read as a path from parent to child.
    EXPECT_EQ(GameObject::Find("tower/kid"), kid);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}
