/*
 * Loads and unloads scenes through the loader and checks which callbacks run, how often and in
 * what order. Callbacks wait under their scene's name until a later frame completes the work, so
 * each test queues them first and then lets frames pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/KVSceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "core/hub/SingletonHub.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

class KVSceneLoaderTest : public testing_support::FrameworkTest {
protected:
    KVSceneLoader& loader() { return Singleton<KVSceneLoader>::Dock(); }
};

TEST_F(KVSceneLoaderTest, CallbacksForOneSceneRunInOrderOnceItLoads) {
    std::vector<std::string> calls;
    auto op = loader().LoadAsync("Battle", [&] { calls.push_back("a"); });
    loader().LoadAsync("Battle", [&] { calls.push_back("b"); });
    ASSERT_NE(op, nullptr);
    // Counts waiting callbacks, not scenes: both requests name the same one.
    EXPECT_EQ(loader().WaitingLoads("Battle"), 2u);
    Frames(10);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(loader().WaitingLoads("Battle"), 0u);
    // Loading it again does not call them again.
    loader().LoadAsync("Battle");
    Frames(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(KVSceneLoaderTest, OtherScenesDoNotCallAndUnloadsHaveTheirOwnCallbacks) {
    int lobby = 0;
    int unloaded = 0;
    loader().LoadAsync("Lobby", [&] { ++lobby; });
    loader().LoadAsync("Main", {}, true);
    Frames(10);
    EXPECT_EQ(lobby, 1);
    loader().UnloadAsync("Main", [&] { ++unloaded; });
    Frames(3);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("Main"), nullptr);
}

TEST_F(KVSceneLoaderTest, QuitForgetsTheWaitingCallbacks) {
    int calls = 0;
    loader().LoadAsync("Battle", [&] { ++calls; });
    // The load is already under way; disposing the loader drops its callbacks, and the frames that
    // follow call nothing.
    loader().OnDispose();
    EXPECT_EQ(loader().WaitingLoads("Battle"), 0u);
    Frames(10);
    EXPECT_EQ(calls, 0);
}

} // namespace
