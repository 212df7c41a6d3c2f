/*
 * Follows pooled objects through their life and checks the object extensions next to the pool.
 * Create hands out an object, Recycle marks it as pending, the next update parks it, and a later
 * Create takes it back into use. The pool counts by template name but also remembers which objects
 * it made, so a matching name alone is not enough. ParkedCount covers the waiting objects, while
 * KnownCount includes those in use. Ref handles tell whether an object still exists without
 * touching a pointer that may be dead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/helpers/Utils.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GOPool.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {
class GOPoolTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The fixture owns the template and the pool only gets a raw pointer to it. The child is
        // there to show that the whole tree is copied.
        bullet = engine::TemplateLoader::Parse(nlohmann::json::parse(R"({"name": "Bullet", "children": [{"name": "Trail"}]})"), "Bullet");
        pool = &Singleton<GOPool>::Dock();
    }
    std::unique_ptr<GameObject> bullet;
    GOPool* pool = nullptr;
};
} // namespace

TEST_F(GOPoolTest, HandedBackObjectsParkOnTheNextUpdate) {
    int made = 0;
    // Runs only when the pool has to make a new object, so the counter tells new from reused.
    auto count = [&made](GameObject*) { ++made; };
    GameObject* first = GOPool::Create(bullet.get(), false, count);
    EXPECT_EQ(first->name(), "Bullet");
    // Without a given parent, an object goes under the pool's root.
    EXPECT_EQ(first->transform().parent(), &GOPool::PoolParentTF());
    EXPECT_TRUE(first->transform().Find("Trail"));
    first->transform().SetPosition({3, 0, 3});

    EXPECT_TRUE(GOPool::Recycle(first));
    // Pending: out of sight at once, still active.
    EXPECT_TRUE(engine::math::Approximately(first->transform().position(), Utils::max));
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool->PendingCount(), 1u);

    GameObject* second = GOPool::Create(bullet.get(), false, count);
    EXPECT_NE(second, first);  // the first is only pending
    EXPECT_EQ(made, 2);

    // This update deactivates the pending object and makes it available, so the next Create
    // returns it and the counter stays at 2.
    Frames(1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->ParkedCount("Bullet"), 1u);
    GameObject* again = GOPool::Create(bullet.get(), false, count);
    EXPECT_EQ(again, first);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(again->activeSelf());
    // The object was moved far away when handed back; reuse must bring it to the origin again.
    EXPECT_TRUE(engine::math::Approximately(again->transform().position(), {0, 0, 0}));
    EXPECT_EQ(pool->KnownCount("Bullet"), 2u);
}

TEST_F(GOPoolTest, UnknownObjectsAreDestroyedAndLogged) {
    engine::log::Capture capture;
    GameObject* stray = GameObject::Create("Stray");
    Ref<GameObject> ref(stray);
    // False has two outcomes. An object with an unknown name is destroyed, as here, while a
    // stranger with a known name survives, so a caller can't tell from the result whether its
    // pointer is still good.
    EXPECT_FALSE(GOPool::Recycle(stray));
    EXPECT_FALSE(ref.Exists());
    EXPECT_TRUE(capture.Contains("Object pool: a returned object is not in the pool, name: Stray; destroyed at once"));

    // A known name, but an object the pool did not make: left alone.
    GOPool::Create(bullet.get());
    GameObject* lookalike = GameObject::Create("Bullet");
    EXPECT_FALSE(GOPool::Recycle(lookalike));
    EXPECT_TRUE(Ref<GameObject>(lookalike).Exists());
    EXPECT_FALSE(GOPool::Recycle(nullptr));
    // Create also accepts a name, so the cast is needed to choose the form that takes a template.
    EXPECT_EQ(GOPool::Create(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(capture.Contains("Object pool: the template is empty"));
}

TEST_F(GOPoolTest, DoubleHandBackParksOnce) {
    GameObject* b = GOPool::Create(bullet.get());
    EXPECT_TRUE(GOPool::Recycle(b));
    EXPECT_TRUE(GOPool::Recycle(b));
    Frames(1);
    EXPECT_EQ(pool->ParkedCount("Bullet"), 1u);
    EXPECT_EQ(GOPool::Create(bullet.get()), b);
    // Had the object been parked twice, this call would return it again and two users would share
    // it.
    EXPECT_NE(GOPool::Create(bullet.get()), b);
}

// Parked objects destroyed from outside drop out of the pool; the objects made in
// their place afterwards (which may take over their memory) are strangers to it even
// under the same name, and every live parked object is reused before a new one is made.
TEST_F(GOPoolTest, ObjectsDestroyedOutsideThePoolAreForgotten) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 50; ++i) made.push_back(GOPool::Create(bullet.get()));
    for (GameObject* b : made) EXPECT_TRUE(GOPool::Recycle(b));
    Frames(1);
    EXPECT_EQ(pool->ParkedCount("Bullet"), 50u);
    // Every fifth of 50 goes, indices 0, 5, up to 45: ten objects, which leaves 40.
    for (int i = 0; i < 50; i += 5) engine::Object::Destroy(made[static_cast<std::size_t>(i)]);
    Frames(1);  // their memory is freed
    EXPECT_EQ(pool->ParkedCount("Bullet"), 40u);
    EXPECT_EQ(pool->KnownCount("Bullet"), 40u);

    std::vector<Ref<GameObject>> strangers;
    for (int i = 0; i < 20; ++i) strangers.emplace_back(GameObject::Create("Bullet"));
    // These carry a known name, so they are refused but not destroyed, and the parked count must
    // not rise.
    for (auto& s : strangers) EXPECT_FALSE(GOPool::Recycle(s.get()));
    Frames(1);
    for (auto& s : strangers) EXPECT_TRUE(s.Exists());
    EXPECT_EQ(pool->ParkedCount("Bullet"), 40u);

    int fresh = 0;
    std::vector<GameObject*> reused;
    // 41 requests meet 40 parked objects, so exactly one has to be made, and it comes last. The
    // loop below therefore checks only the first 40.
    for (int i = 0; i < 41; ++i) reused.push_back(GOPool::Create(bullet.get(), false, [&fresh](GameObject*) { ++fresh; }));
    EXPECT_EQ(fresh, 1);
    for (int i = 0; i < 40; ++i) {
        // Some pointers in made refer to destroyed objects. They are only compared here and must
        // not be dereferenced.
        EXPECT_NE(std::find(made.begin(), made.end(), reused[static_cast<std::size_t>(i)]), made.end()) << i;
        EXPECT_TRUE(reused[static_cast<std::size_t>(i)]->activeSelf());
    }
    for (auto& s : strangers) EXPECT_EQ(std::find(reused.begin(), reused.end(), s.get()), reused.end());
    EXPECT_EQ(pool->KnownCount("Bullet"), 41u);
}

TEST_F(GOPoolTest, PreloadedCopiesAreReusedWithoutFirstCreate) {
    GOPool::PreLoad(bullet.get(), 3);
    // A count of zero and a null template are both ignored, which is why only three copies are
    // parked below.
    GOPool::PreLoad(bullet.get(), 0);
    GOPool::PreLoad(nullptr, 2);
    Frames(1);
    EXPECT_EQ(pool->ParkedCount("Bullet"), 3u);
    int made = 0;
    // The callback belongs to objects made by this call, so taking a preloaded copy does not run
    // it.
    for (int i = 0; i < 3; ++i) GOPool::Create(bullet.get(), false, [&made](GameObject*) { ++made; });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pool->KnownCount("Bullet"), 3u);
}

TEST_F(GOPoolTest, ReleasingCacheNamesAndEverything) {
    GameObject* inUse = GOPool::Create(bullet.get());
    GameObject* back = GOPool::Create(bullet.get());
    Ref<GameObject> inUseRef(inUse), backRef(back);
    GOPool::Recycle(back);
    GOPool::ReleasePoolCache();  // the pending one goes too
    EXPECT_FALSE(backRef.Exists());
    EXPECT_TRUE(inUseRef.Exists());
    // Releasing the cache takes the waiting objects only; the one in use stays known and can still
    // be handed back.
    EXPECT_EQ(pool->KnownCount("Bullet"), 1u);
    EXPECT_TRUE(GOPool::Recycle(inUse));  // still known

    GOPool::Release("Nothing");  // unknown: nothing
    GameObject* other = GOPool::Create("Marker");
    Ref<GameObject> otherRef(other);
    // The object is pending at this point, so the next update meets an entry whose object is
    // already gone.
    GOPool::Release("Bullet");  // handed back and released in one frame
    EXPECT_FALSE(inUseRef.Exists());
    Frames(1);  // the pending entry is skipped
    EXPECT_EQ(pool->KnownCount("Bullet"), 0u);
    EXPECT_TRUE(otherRef.Exists());
    // Without a name every pool is emptied, including objects still in use such as the marker.
    GOPool::Release();
    EXPECT_FALSE(otherRef.Exists());
    EXPECT_EQ(pool->KnownCount("Marker"), 0u);
}

TEST_F(GOPoolTest, PlacementOfTheForms) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetPosition({10, 0, 0});
    // An offset and a scale of 2 make local and world values differ, so the checks below can tell
    // which of them a form uses.
    holder->transform().SetLocalScale({2, 2, 2});

    GameObject* b = GOPool::Create(bullet.get(), &holder->transform());
    EXPECT_EQ(b->transform().parent(), &holder->transform());
    // The form with only a parent places the object at the parent's local origin.
    EXPECT_TRUE(engine::math::Approximately(b->transform().localPosition(), {0, 0, 0}));

    GameObject* c = GOPool::Create("Marker", &holder->transform());
    EXPECT_EQ(c->name(), "Marker");
    EXPECT_EQ(c->transform().parent(), &holder->transform());

    // Position, scale and rotation are world values here. Under this holder the local position
    // works out to (12 - 10) / 2 = 1 on x, and the local scale to 0.5.
    GameObject* d = GOPool::Create(bullet.get(), Vector3(12, 0, 2), Vector3(1, 1, 1), engine::math::Euler(0, 90, 0),
                                   &holder->transform());
    EXPECT_EQ(d->transform().parent(), &holder->transform());
    EXPECT_TRUE(engine::math::Approximately(d->transform().position(), {12, 0, 2}));
    EXPECT_TRUE(engine::math::Approximately(d->transform().lossyScale(), {1, 1, 1}));
    EXPECT_NEAR(d->transform().eulerAngles().y, 90.f, 1e-3f);

    // The pool's root survives scene loads, with what waits under it.
    GOPool::Recycle(b);
    engine::SceneManager::Instance().LoadScene("Battle");
    Frames(1);
    EXPECT_EQ(pool->ParkedCount("Bullet"), 1u);
    EXPECT_EQ(GOPool::PoolParentTF().gameObject().scene(), &engine::SceneManager::Instance().PersistentScene());
}

TEST_F(GOPoolTest, ObjectExtensions) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    GameObjectExtension::Destroy(a, 0.f);
    EXPECT_FALSE(ra.Exists());
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> rb(b);
    GameObjectExtension::Destroy(b, 2.5f);
    // Nine frames of 0.25 s make 2.25 s, short of the delay; the tenth reaches 2.5 exactly, as
    // these values have no rounding error.
    Frames(9, 0.25f);
    EXPECT_TRUE(rb.Exists());
    Frames(1, 0.25f);
    EXPECT_FALSE(rb.Exists());
    GameObjectExtension::Destroy(nullptr);

    // The template is switched off to show that the flag passed to Clone decides the state of the
    // copy.
    bullet->SetActive(false);
    GameObject* copy = GameObjectExtension::Clone(bullet.get(), true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &GameObjectExtension::CloneCollectionsTF());
    EXPECT_EQ(GameObjectExtension::CloneCollectionsTF().gameObject().name(), "Clones");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(GameObjectExtension::Clone(nullptr), nullptr);
    GameObject* idle = GameObjectExtension::Clone(copy, &copy->transform(), false);
    EXPECT_FALSE(idle->activeSelf());
    // Without a given parent, a copy joins its source under the same parent. The template above
    // has no parent, so its copy went to the shared collection instead.
    GameObject* sibling = GameObjectExtension::Clone(idle, true);
    EXPECT_EQ(sibling->transform().parent(), &copy->transform());

    TriggerEvent* relay = GameObjectExtension::OnTriggerIn(copy);
    // A second call must return the relay already there; adding another would split the callbacks
    // between two.
    EXPECT_EQ(GameObjectExtension::OnTriggerIn(copy), relay);
    relay->SetEnabled(false);
    // The flag is applied to an existing component too, so asking for one can switch it on or, as
    // below, off.
    EXPECT_EQ(GameObjectExtension::GetOrAddComponent<TriggerEvent>(relay, true), relay);
    EXPECT_TRUE(relay->enabled());
    GameObjectExtension::GetOrAddComponent<TriggerEvent>(copy, false);
    EXPECT_FALSE(relay->enabled());
}

TEST_F(GOPoolTest, SetSelfScaleKeepsChildrenSizeAndOrder) {
    GameObject* p = GameObject::Create("p");
    // Each child is one unit from the parent. Doubling the parent alone would put it at x = 2 with
    // size 2, so both values have to be compensated.
    for (const char* n : {"c0", "c1", "c2"}) GameObject::Create(n, &p->transform())->transform().SetLocalPosition({1, 0, 0});
    GameObjectExtension::SetSelfScale(p, {2, 2, 2});
    EXPECT_TRUE(engine::math::Approximately(p->transform().localScale(), {2, 2, 2}));
    ASSERT_EQ(p->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* c = p->transform().GetChild(i);
        // The order is checked by name because detaching and attaching children again could
        // shuffle them.
        EXPECT_EQ(c->gameObject().name(), "c" + std::to_string(i));
        EXPECT_TRUE(engine::math::Approximately(c->lossyScale(), {1, 1, 1}));
        EXPECT_TRUE(engine::math::Approximately(c->position(), {1, 0, 0}));
    }
}

TEST_F(GOPoolTest, GrayInAndOutSwapTheImageMaterial) {
    // The gray material comes from the resources folder, so the root must be set before it is
    // first asked for.
    engine::Resources::SetRoot(testing_support::SourceDir() / "content" / "Resources");
    GameObject* go = GameObject::Create("icon");
    auto* image = go->AddComponent<engine::Image>();
    ASSERT_NE(GameObjectExtension::GrayMaterial(), nullptr);
    GameObjectExtension::GrayIn(image);
    EXPECT_EQ(image->material(), GameObjectExtension::GrayMaterial());
    GameObjectExtension::GrayOut(image);
    // The image had no material of its own, so it ends with null, as it began.
    EXPECT_EQ(image->material(), nullptr);
    GameObjectExtension::GrayIn(nullptr);
}
