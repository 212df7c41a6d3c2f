/*
 * Drives path splitting, resource loading, bundle preloading and the sprite dictionary against
 * fixture files and a recording bundle source. The path tests are plain value checks, while the
 * others go through the shared manager, whose load type decides whether a request reaches engine
 * resources or the bundle source. Bundle tests install the fake first, then switch the load type,
 * then act, and finally compare the recorded calls with an exact expected list. Work that finishes
 * later moves on only when a test steps frames, so checks before and after a step show what is
 * deferred.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/media/ResourceMgr.h"
#include "core/media/SpriteDictionary.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlasManager.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Records what the resource manager asks of the bundle side; each bundle takes one frame.
class FakeBundles : public IAssetBundleSource {
public:
    // One text entry per recorded call, in call order. Tests compare the whole vector, so changing
    // an entry's wording, argument order or spacing breaks their expected lists.
    std::vector<std::string> calls;
    std::vector<float>* progress = nullptr;

    std::shared_ptr<engine::Asset> LoadAsset(const std::string& f, const std::string& b, const std::string& a,
                                             engine::AssetKind, bool, bool) override {
        calls.push_back("LoadAsset " + f + " " + b + " " + a);
        return nullptr;
    }
    void LoadAssetAsync(const std::string& f, const std::string& b, const std::string& a, engine::AssetKind, bool, bool,
                        AssetCallback cb) override {
        calls.push_back("LoadAssetAsync " + f + " " + b + " " + a);
        // Answers before returning, with no asset, so a caller must cope with a callback that runs
        // inside its own request.
        cb(nullptr);
    }
    std::vector<std::shared_ptr<engine::Asset>> LoadAssets(const std::string& f, const std::string& b, engine::AssetKind,
                                                           bool) override {
        calls.push_back("LoadAssets " + f + " " + b);
        return {};
    }
    // Leaves no entry in calls and answers at once with an empty list.
    void LoadAssetsAsync(const std::string&, const std::string&, engine::AssetKind, bool, AssetsCallback cb) override {
        cb({});
    }
    engine::Routine LoadAssetBundlePack(const std::string& f, const std::string& b, Define::AssetBundleDelLoadComplete,
                                        std::function<void()> loaded) override {
        return Pack(this, "Pack " + f + " " + b, std::move(loaded));
    }
    // A coroutine that takes its text and callback by value, because references to the caller's
    // strings could be dead when it resumes after the frame wait. The self pointer is not owned,
    // so the fake must outlive any routine still running.
    static engine::Routine Pack(FakeBundles* self, std::string what, std::function<void()> loaded) {
        self->calls.push_back(what);
        co_await engine::NextFrame{};
        // The callback may be empty, and calling an empty std::function throws.
        if (loaded) loaded();
    }
    void DisposeAsset(const std::string& f, const std::string& b) override { calls.push_back("DisposeAsset " + f + " " + b); }
    // Recorded under its own name so a test can tell which value of the release flag reached the
    // bundle side.
    void DisposeAssetNoRelease(const std::string& f, const std::string& b) override {
        calls.push_back("DisposeAssetNoRelease " + f + " " + b);
    }
    void DisposeAllAssets(const std::string& f) override { calls.push_back("DisposeAllAssets " + f); }
    void DisposeAllAssetsNoRelease(const std::string& f) override { calls.push_back("DisposeAllAssetsNoRelease " + f); }
    void DisposeAll() override { calls.push_back("DisposeAll"); }
};

// Points engine resources at the fixture folder once the base fixture is up. The bundle source and
// progress reporter are static settings that refer to locals of a test body, so teardown clears
// both before the base teardown runs.
class ResourceMgrTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Resources::SetRoot(testing_support::SourceDir() / "tests/fixtures/resources");
    }
    void TearDown() override {
        ResourceMgr::SetBundleSource(nullptr);
        ResourceMgr::SetProgressReporter({});
        FrameworkTest::TearDown();
    }
    ResourceMgr& mgr() { return Singleton<ResourceMgr>::Dock(); }
};
} // namespace

TEST(ResourcePathTest, NamesForEachLoadType) {
    EXPECT_EQ(ResourcePath::ResourceName("Material/UIGray.mat"), "Material/UIGray");
    EXPECT_EQ(ResourcePath::ResourceName("UIPrefab/UIRoot.prefab"), "UIPrefab/UIRoot");
    EXPECT_EQ(ResourcePath::ResourceName("UnitPrefab/Tower"), "UnitPrefab/Tower");
    // The only dot is the first character, so it does not count as an extension; cutting there
    // would leave an empty name.
    EXPECT_EQ(ResourcePath::ResourceName(".hidden"), ".hidden");

    struct Case {
        std::string path, folder, bundle, asset;
    };
    // With an extension, the directory becomes the folder and the file stem names the bundle, both
    // in lower case, while the asset keeps its case: "Material/UIGray.mat" gives "material",
    // "material/uigray.ab" and "UIGray.mat". Without one, the whole path is the folder, its last
    // segment is repeated as the bundle name, and the asset stays empty.
    for (const Case& c : {Case{"Material/UIGray.mat", "material", "material/uigray.ab", "UIGray.mat"},
                          Case{"Atlas/UIAtlas.spriteatlas", "atlas", "atlas/uiatlas.ab", "UIAtlas.spriteatlas"},
                          Case{"UnitPrefab/Tower", "unitprefab/tower", "unitprefab/tower/tower.ab", ""},
                          Case{"Material", "material", "material/material.ab", ""},
                          Case{"Audio/AudioEffect", "audio/audioeffect", "audio/audioeffect/audioeffect.ab", ""}}) {
        ResourcePath p = ResourcePath::ForPath(c.path);
        // The streamed path tells which row failed, since all rows share these lines.
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.bundle, c.bundle) << c.path;
        EXPECT_EQ(p.asset, c.asset) << c.path;
    }
}

TEST_F(ResourceMgrTest, BuiltInResourcesByPath) {
    EXPECT_EQ(mgr().loadType, ResourceLoadType::Resources);
    auto gray = ResourceMgr::Load<engine::Material>("Material/UIGray.mat");
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->name(), "UIGray");
    EXPECT_EQ(ResourceMgr::Load<engine::GameObject>("Material/UIGray.mat"), nullptr);  // another kind
    EXPECT_EQ(ResourceMgr::LoadAll<engine::GameObject>("UnitPrefab").size(), 3u);

    std::vector<std::string> got;
    ResourceMgr::LoadAsync<engine::GameObject>("UnitPrefab/Wall.prefab", [&](std::shared_ptr<engine::GameObject> t) {
        got.push_back(t ? t->name() : "null");
    });
    ResourceMgr::LoadAsync<engine::GameObject>("UnitPrefab/Nope.prefab", [&](std::shared_ptr<engine::GameObject> t) {
        got.push_back(t ? t->name() : "null");
    });
    // Neither callback may run inside its request. One frame then delivers both in request order,
    // with null for the missing prefab.
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Wall", "null"}));

    // Drops the test's own reference first, so it cannot keep the material alive when the loaded
    // count is read.
    gray.reset();
    ResourceMgr::Release("anything");
    EXPECT_EQ(engine::Resources::LoadedCount(), 0u);
}

TEST_F(ResourceMgrTest, PreloadQueueIsDroppedOutsideBundleLoads) {
    // Repeating the round shows that a finished sequence leaves nothing queued and can be started
    // again. The callback has run by the time the start call returns, as no frame is stepped.
    for (int flow = 0; flow < 3; ++flow) {
        ResourceMgr::AddPreLoadAsset("UIPrefab/Page.prefab");
        ResourceMgr::AddPreLoadAsset("Audio/AudioEffect");
        int called = 0;
        ResourceMgr::StartPreLoadSequence([&] { ++called; });
        EXPECT_EQ(called, 1);
        EXPECT_EQ(ResourceMgr::PreLoadCount(), 0u);
    }
}

TEST_F(ResourceMgrTest, BundlePreloadReportsProgressBeforeEachBundle) {
    FakeBundles bundles;
    ResourceMgr::SetBundleSource(&bundles);
    mgr().loadType = ResourceLoadType::AssetBundle;
    std::vector<std::string> order;
    // Keeps the first four characters, so 0.25 printed as "0.250000" is stored as "0.25". With
    // four queued paths the reports are 1/4, 2/4, 3/4 and 4/4.
    ResourceMgr::SetProgressReporter([&](float p) { order.push_back(std::to_string(p).substr(0, 4)); });
    for (const char* path : {"Material/UIGray.mat", "UnitPrefab/Tower", "Audio/AudioEffect", "Atlas/UIAtlas.spriteatlas"})
        ResourceMgr::AddPreLoadAsset(path);
    engine::log::SetLevel(spdlog::level::info);  // the sequence writes info lines
    engine::log::Capture capture;
    bool done = false;
    ResourceMgr::StartPreLoadSequence([&] { done = true; });
    EXPECT_TRUE(ResourceMgr::IsHolding());
    // Four bundles wait one frame each, so five frames are enough to reach the end.
    Frames(5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ResourceMgr::IsHolding());
    EXPECT_EQ(order, (std::vector<std::string>{"0.25", "0.50", "0.75", "1.00"}));
    EXPECT_EQ(bundles.calls, (std::vector<std::string>{"Pack material material/uigray.ab",
                                                       "Pack unitprefab/tower unitprefab/tower/tower.ab",
                                                       "Pack audio/audioeffect audio/audioeffect/audioeffect.ab",
                                                       "Pack atlas atlas/uiatlas.ab"}));
    EXPECT_TRUE(capture.Contains("Start PreLoad"));
    EXPECT_TRUE(capture.Contains("End PreLoad"));

    // An empty queue: no progress, both lines, the callback in the first step.
    order.clear();
    int called = 0;
    ResourceMgr::StartPreLoadSequence([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(order.empty());
    // The capture spans both sequences, so the count is one line from the four-bundle run plus one
    // from the empty run.
    EXPECT_EQ(capture.Count("End PreLoad"), 2);
    engine::log::SetLevel(spdlog::level::warn);

    // Drops the preload entries so the last comparison sees only the direct calls below.
    bundles.calls.clear();
    ResourceMgr::Load<engine::Material>("Material/UIGray.mat");
    ResourceMgr::LoadAll<engine::GameObject>("UnitPrefab/Tower");
    ResourceMgr::Release("Material/UIGray.mat", false);
    // "Material" has no extension, so its asset part is empty and the whole folder is disposed;
    // the call above names one asset and disposes only that asset's bundle.
    ResourceMgr::Release("Material");
    EXPECT_EQ(bundles.calls, (std::vector<std::string>{"LoadAsset material material/uigray.ab UIGray.mat",
                                                       "LoadAssets unitprefab/tower unitprefab/tower/tower.ab",
                                                       "DisposeAssetNoRelease material material/uigray.ab",
                                                       "DisposeAllAssets material"}));
}

TEST_F(ResourceMgrTest, SpriteDictionaryKeepsAtlasesAndAnswersRequests) {
    SpriteDictionary& sd = Singleton<SpriteDictionary>::Dock();
    EXPECT_EQ(sd.GetAtlases().size(), 1u);  // the fixtures have no "UIStaticAtlas"
    auto first = sd.GetAtlases().at("UIAtlas");
    // Adding a name already held returns false and keeps the stored atlas, which the pointer
    // comparison confirms.
    EXPECT_FALSE(sd.AddAtlas("UIAtlas"));
    EXPECT_EQ(sd.GetAtlases().at("UIAtlas"), first);
    ASSERT_TRUE(SpriteDictionary::GetUISprite("icon_Gold"));
    EXPECT_EQ(SpriteDictionary::GetUISprite("icon_Nope"), nullptr);
    // The sprite exists in the loaded atlas, but a lookup that names another atlas does not fall
    // back to it.
    EXPECT_EQ(sd.GetSprite("icon_Gold", "UIStaticAtlas"), nullptr);

    int answers = 0;
    engine::SpriteAtlasManager::RequestAtlas("UIAtlas", [&](std::shared_ptr<engine::SpriteAtlas> a) {
        EXPECT_EQ(a, first);
        ++answers;
    });
    engine::SpriteAtlasManager::RequestAtlas("Unknown", [&](std::shared_ptr<engine::SpriteAtlas>) { ++answers; });
    // Both callbacks would raise the counter, so a total of one proves that the known atlas was
    // answered at once and the unknown name got no answer.
    EXPECT_EQ(answers, 1);
    sd.RemoveAtlas("UIAtlas");
    // The local pointer still keeps the atlas alive, so the null comes from the dictionary entry
    // being gone.
    EXPECT_EQ(SpriteDictionary::GetUISprite("icon_Gold"), nullptr);
}
