/*
 * Checks how JSON becomes a detached object tree and how that tree is cloned into live objects.
 * TemplateLoader turns the JSON into a template, looking up component kinds in ComponentRegistry
 * and layer names in LayerMask, so the fixture fills both before a test parses anything.
 * Object::Instantiate then makes the copies, and the tests compare copy and source for placement,
 * state and references.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "support/EngineTest.h"

using namespace engine;
using scene_test::Probe;

namespace {
class TemplateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The loader finds component kinds by their registered name; without this entry "Probe"
        // would be skipped as unknown and the lookups below would get null.
        ComponentRegistry::Instance().Register<Probe>("Probe");
        LayerMask::SetLayerName(8, "Unit");
    }
    void TearDown() override {
        // Layer names are shared by the whole process, so "Unit" is taken out again before the
        // next test.
        LayerMask::ResetNames();
        EngineTest::TearDown();
    }

    // Parsed when the fixture is constructed, before SetUp, which works because this is still
    // plain JSON: names are resolved later, in TemplateLoader::Parse. The tree gives a layer both
    // as a name and as a number, and has two Probes, one on the root and one disabled on an
    // inactive object.
    const nlohmann::json tower = nlohmann::json::parse(R"({
        "name": "Tower", "layer": "Unit", "tag": "T",
        "transform": {"position": [1, 0, 2], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Probe", "value": 7}],
        "children": [
            {"name": "Body", "children": [
                {"name": "CenterTF", "transform": {"position": [0, 1, 0]}},
                {"name": "Hidden", "active": false, "components": [{"type": "Probe", "enabled": false}]}
            ]},
            {"name": "Hp", "layer": 5}
        ]})");
};
} // namespace

TEST_F(TemplateTest, ParsedTreeIsADetachedTemplate) {
    auto t = TemplateLoader::Parse(tower, "tower");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsTemplate());
    EXPECT_EQ(t->scene(), nullptr);
    EXPECT_EQ(t->layer(), 8);
    EXPECT_EQ(t->tag(), "T");
    EXPECT_EQ(t->GetComponent<Probe>()->value, 7);
    EXPECT_FALSE(t->GetComponent<Probe>()->isActiveAndEnabled());  // templates run no hooks
    Transform* hidden = t->transform().Find("Body/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeInHierarchy());
    // With true the search also takes in inactive objects and finds both Probes; with false it
    // leaves out the one on Hidden.
    EXPECT_EQ(t->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(t->GetComponentsInChildren<Probe>(false).size(), 1u);
    // A template is not part of any scene.
    EXPECT_EQ(GameObject::Find("Tower"), nullptr);
}

TEST_F(TemplateTest, CloneKeepsNameAndFindsChildrenByPath) {
    auto t = TemplateLoader::Parse(tower, "tower");
    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetPosition({100, 0, 0});

    GameObject* copy = Object::Instantiate(*t, Vector3(5, 0, 5), math::Identity(), &holder->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Tower");
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    // The position passed to Instantiate is a world position: under a holder at x = 100 the copy
    // still stands at x = 5, not at 105.
    EXPECT_TRUE(math::Approximately(copy->transform().position(), {5, 0, 5}));
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_TRUE(copy->GetComponent<Probe>()->isActiveAndEnabled());
    EXPECT_EQ(copy->GetComponent<Probe>()->value, 7);

    Transform* center = copy->transform().Find("Body/CenterTF");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->gameObject().name(), "CenterTF");
    EXPECT_EQ(copy->transform().Find("Hp")->gameObject().layer(), 5);
    EXPECT_FALSE(copy->transform().Find("Body/Hidden")->gameObject().activeInHierarchy());
    // Inactive is not the same as destroyed: the hidden child was cloned and is alive, just
    // switched off.
    EXPECT_TRUE(copy->transform().Find("Body/Hidden")->gameObject().IsAlive());

    // The template itself is untouched, and a second clone is a separate tree.
    GameObject* again = Object::Instantiate(*t);
    EXPECT_NE(again, copy);
    // Without a placement argument the clone takes the template's own position and scale.
    EXPECT_TRUE(math::Approximately(again->transform().position(), {1, 0, 2}));
    EXPECT_TRUE(math::Approximately(again->transform().localScale(), {2, 2, 2}));
    EXPECT_EQ(t->transform().childCount(), 2);
}

TEST_F(TemplateTest, ClonedReferencesPointIntoTheCopy) {
    GameObject* src = GameObject::Create("src");
    GameObject* kid = GameObject::Create("kid", &src->transform());
    GameObject* outside = GameObject::Create("outside");
    Probe* p = src->AddComponent<Probe>();
    // One reference points inside the tree to be cloned and the other, on kid, points outside it,
    // because cloning treats the two differently.
    p->target = Ref<GameObject>(kid);
    Probe* q = kid->AddComponent<Probe>();
    q->target = Ref<GameObject>(outside);

    GameObject* copy = Object::Instantiate(*src);
    // A reference into the cloned tree is redirected to the matching object of the copy, while one
    // to an outside object is kept as it is. Otherwise a copy would act on its original's
    // children.
    EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), &copy->transform().Find("kid")->gameObject());
    EXPECT_EQ(copy->transform().Find("kid")->gameObject().GetComponent<Probe>()->target.get(), outside);
}

TEST_F(TemplateTest, BadEntriesAreLoggedAndSkipped) {
    log::Capture capture;
    auto t = TemplateLoader::Parse(nlohmann::json::parse(R"({
        "name": "Broken", "layer": "NoSuchLayer",
        "components": [{"type": "NoSuchKind"}, {"type": "Probe", "value": "seven"}],
        "children": [3, {"name": "ok"}]})"), "broken.prefab.json");
    ASSERT_TRUE(t);
    // An unknown layer name falls back to layer 0 and the object is still built.
    EXPECT_EQ(t->layer(), 0);
    // The entry 3 is dropped and "ok" remains. The Probe likewise stays although its value has the
    // wrong type; just the unknown kind is left out.
    EXPECT_EQ(t->transform().childCount(), 1);
    EXPECT_NE(t->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(capture.Contains("broken.prefab.json: component kind \"NoSuchKind\" on \"Broken\" is unknown"));
    EXPECT_TRUE(capture.Contains("layer \"NoSuchLayer\" of \"Broken\" is unknown"));
    EXPECT_TRUE(capture.Contains("Probe on \"Broken\" has a bad setting"));
    EXPECT_TRUE(capture.Contains("an object under \"Broken\" is not a JSON object"));

    testing_support::TempDir dir;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadFile opens the same path.
    std::ofstream(dir.Path() / "bad.prefab.json") << "{ not json";
    EXPECT_EQ(TemplateLoader::LoadFile(dir.Path() / "bad.prefab.json"), nullptr);
    EXPECT_TRUE(capture.Contains("not valid JSON"));
}
