/*
 * Runs the shared SceneManager through asynchronous, held-back, additive and unload operations,
 * with scenes supplied by the fixture. The fixture parses one small "Battle" tree and hands it out
 * by name; any other name gets null, which stands for a scene without a template. Asynchronous
 * operations move on as a test runs Frames(), after which it checks the operation, the active
 * scene and the objects it can find by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class SceneManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::shared_ptr<GameObject> battle = TemplateLoader::Parse(nlohmann::json::parse(R"({
            "name": "Battle", "children": [{"name": "Map", "children": [{"name": "Ground"}]}, {"name": "Camera"}]})"),
                                                                   "Battle");
        // The lambda holds the shared_ptr by value, so the parsed tree outlives SetUp and the same
        // template answers each request for "Battle".
        SceneManager::Instance().SetSceneSource([battle](const std::string& name) {
            return name == "Battle" ? battle : nullptr;
        });
    }
};
} // namespace

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenCallbacksInOrder) {
    SceneManager& sm = SceneManager::Instance();
    std::vector<std::string> order;
    GameObject* old = GameObject::Create("old");
    Ref<GameObject> oldRef(old);
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    sm.AddSceneUnloaded([&](Scene& s) { order.push_back("unloaded:" + s.name()); });
    sm.AddSceneLoaded([&](Scene& s, LoadSceneMode) {
        // Looking up Map/Ground inside the callback shows that the new scene's objects already
        // exist when the loaded event is raised.
        order.push_back("loaded:" + s.name() + (GameObject::Find("Map/Ground") ? "+Ground" : ""));
    });

    auto op = sm.LoadSceneAsync("Battle");
    op->AddCompleted([&](AsyncOperation&) { order.push_back("completed"); });
    std::vector<float> progress;
    // The bound of three turns makes a load that never finishes fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 3 && !op->isDone(); ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    // Two frames of loading reach 0.45 and 0.9; the third activates the scene and jumps to 1.
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 1.f}));
    EXPECT_TRUE(op->isDone());
    // The scene in place before the load has an empty name, hence the bare "unloaded:".
    EXPECT_EQ(order, (std::vector<std::string>{"unloaded:", "loaded:Battle+Ground", "completed"}));
    EXPECT_EQ(sm.GetActiveScene().name(), "Battle");
    EXPECT_FALSE(oldRef.Exists());
    EXPECT_TRUE(Ref<GameObject>(kept).Exists());
    EXPECT_EQ(kept->scene(), &sm.PersistentScene());

    // New objects land in the loaded scene.
    EXPECT_EQ(GameObject::Create("x")->scene(), &sm.GetActiveScene());
}

TEST_F(SceneManagerTest, ActivationWaitsWhenHeldBack) {
    auto op = SceneManager::Instance().LoadSceneAsync("Battle");
    // Set before any frame has run, so activation cannot slip through first. Five frames are more
    // than the three a free load takes, yet progress stays at 0.9.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, SceneWithoutTemplateLoadsEmptyAndAdditiveKeepsOthers) {
    log::Capture capture;
    SceneManager& sm = SceneManager::Instance();
    sm.LoadScene("Battle");
    sm.LoadScene("Lobby", LoadSceneMode::Additive);
    // No frame runs between the two loads and these checks: LoadScene has finished its work when
    // it returns.
    EXPECT_TRUE(capture.Contains("scene \"Lobby\" has no template; it loads empty"));
    EXPECT_EQ(sm.LoadedScenes().size(), 2u);
    EXPECT_EQ(sm.GetActiveScene().name(), "Battle");
    EXPECT_NE(GameObject::Find("Camera"), nullptr);

    auto op = sm.UnloadSceneAsync("Battle");
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);
    // Unloading the active scene passes the active role to the one still loaded.
    EXPECT_EQ(sm.GetActiveScene().name(), "Lobby");
    EXPECT_EQ(sm.UnloadSceneAsync("Nowhere"), nullptr);
}
