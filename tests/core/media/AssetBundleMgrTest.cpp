/*
 * Packs fixture bundles into a temporary folder and loads them through AssetBundleMgr. A test
 * obtains the manager, runs frames until the manifest is in, starts a load coroutine and runs more
 * frames before it looks at the result. The tests follow a bundle from its dependencies through
 * the per-folder bookkeeping to the assets it hands out, and then through disposal. Manifest and
 * loaded bundles are shared between tests, so the fixture clears them at its ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bundle_pack/BundlePacker.h"
#include "core/hub/SingletonHub.h"
#include "core/media/ABManifestLoader.h"
#include "core/media/AssetBundleMgr.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;
using KV::ABFW::ABManifestLoader;
using KV::ABFW::AssetBundleMgr;
using testing_support::SourceDir;
using testing_support::TempDir;

// Bundles of tests/fixtures/bundles in a packaged folder: the two materials depend on
// the texture folder's bundle.
class AssetBundleMgrTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The manifest must be forgotten before the new package is in place; one kept from an
        // earlier test would describe another temporary folder.
        ABManifestLoader::Reset();
        engine::Paths::SetPackagedFolder(dir.Path() / "pkg");
        // Each entry names a source and the entries it depends on. Names come out in lower case:
        // "Material/UIGray.mat" becomes material/uigray.ab, and the folder "Textures" becomes
        // textures/textures.ab.
        auto result = bundle_pack::Pack(SourceDir() / "tests/fixtures/bundles", dir.Path() / "pkg/Android",
                                        {{"Textures", {}},
                                         {"Material/UIGray.mat", {"Textures"}},
                                         {"Material/Other.mat", {"Textures"}},
                                         {"Effects", {}}});
        ASSERT_TRUE(result.ok) << result.error;
        fs::create_directories(dir.Path() / "res");
        // One line with names split by a semicolon; the manager reads it as the two packed folders
        // "effects" and "fx".
        std::ofstream(dir.Path() / "res/bundlePackFolders.txt") << "Effects;fx";
        engine::Resources::SetRoot(dir.Path() / "res");
    }
    void TearDown() override {
        ABManifestLoader::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        FrameworkTest::TearDown();
    }

    AssetBundleMgr& Ready() {
        AssetBundleMgr& mgr = AssetBundleMgr::GetInstance();
        Frames(3);
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(mgr.isInited);
        return mgr;
    }
    // Runs a fixed ten frames and does not check the outcome, so a caller has to test IsLoaded or
    // the callbacks itself. `first` and `every` may be left empty.
    void Load(AssetBundleMgr& mgr, const std::string& folder, const std::string& bundle,
              KV::Define::AssetBundleDelLoadComplete first = {}, KV::Define::AssetBundleDelLoadComplete every = {}) {
        mgr.StartCoroutine(mgr.LoadAssetBundlePack(folder, bundle, std::move(first), std::move(every)));
        Frames(10);
    }

    TempDir dir;
};

TEST_F(AssetBundleMgrTest, DependenciesLoadFirstUnderTheirOwnFolderAndServeTheirAssets) {
    AssetBundleMgr& mgr = Ready();
    EXPECT_EQ(mgr.PackedFolders(), (std::vector<std::string>{"effects", "fx"}));
    int first = 0, every = 0;
    // Counts a call when it carries the requested bundle's name, so a call naming the texture
    // dependency would leave the count at 0.
    auto onFirst = [&](const std::string& name) { first += name == "material/uigray.ab"; };
    auto onEvery = [&](const std::string&) { ++every; };
    Load(mgr, "material", "material/uigray.ab", onFirst, onEvery);

    ASSERT_NE(mgr.Folder("textures"), nullptr);
    // The dependency is filed under its own folder "textures", not under "material", which asked
    // for it.
    EXPECT_TRUE(mgr.Folder("textures")->IsLoaded("textures/textures.ab"));
    auto* material = mgr.Folder("material");
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->IsLoaded("material/uigray.ab"));
    EXPECT_EQ(material->Relation("material/uigray.ab")->GetAllDependence(),
              (std::vector<std::string>{"textures/textures.ab"}));
    EXPECT_EQ(first, 1);
    // Two bundles were loaded but the count is 1: loading the dependency does not reach the
    // caller's callback.
    EXPECT_EQ(every, 1);

    // The material finds its texture in the dependency bundle.
    auto mat = mgr.LoadAsset<engine::Material>("material", "material/uigray.ab", "UIGray.mat", true);
    ASSERT_NE(mat, nullptr);
    ASSERT_NE(mat->GetTexture("_MainTex"), nullptr);
    EXPECT_GT(mat->GetTexture("_MainTex")->width(), 0);
    EXPECT_TRUE(fs::exists(mat->GetTexture("_MainTex")->file()));

    // A second bundle of the folder with the same dependency adds a reference only and
    // does not raise the folder's first-loaded callback.
    Load(mgr, "material", "material/other.ab", onFirst, onEvery);
    EXPECT_TRUE(material->IsLoaded("material/other.ab"));
    // The shared texture bundle lists its users in the order they were loaded.
    EXPECT_EQ(material->Relation("textures/textures.ab")->GetAllReference(),
              (std::vector<std::string>{"material/uigray.ab", "material/other.ab"}));
    EXPECT_EQ(first, 1);

    // An already loaded bundle only calls the every-loaded callback.
    engine::log::Capture log;
    Load(mgr, "material", "material/uigray.ab", onFirst, onEvery);
    EXPECT_EQ(first, 1);
    // One call for each of the three loads so far: uigray, other, and uigray again from memory.
    EXPECT_EQ(every, 3);

    // After disposal the first bundle loads again and raises the first-loaded callback.
    mgr.DisposeAllAssets("material");
    // Disposal removes the folder's entry as a whole, so the next load builds a new one and counts
    // as its first.
    EXPECT_EQ(mgr.Folder("material"), nullptr);
    Load(mgr, "material", "material/uigray.ab", onFirst, onEvery);
    EXPECT_EQ(first, 2);
}

TEST_F(AssetBundleMgrTest, AFailedDownloadIsLoggedNotCachedAndTriedAgain) {
    AssetBundleMgr& mgr = Ready();
    engine::log::Capture log;
    // The package has no folder "late", so the download has nothing to read.
    Load(mgr, "late", "late/late.ab");
    EXPECT_TRUE(log.Contains("download failed (late/late.ab"));
    // The folder entry stays after the failure, but the bundle is not marked as loaded. That lets
    // the same request be made again below.
    ASSERT_NE(mgr.Folder("late"), nullptr);
    EXPECT_FALSE(mgr.Folder("late")->IsLoaded("late/late.ab"));

    fs::create_directories(dir.Path() / "pkg/Android/late");
    // A valid bundle under the missing name is enough for the second try to succeed.
    fs::copy_file(dir.Path() / "pkg/Android/effects/effects.ab", dir.Path() / "pkg/Android/late/late.ab");
    Load(mgr, "late", "late/late.ab");
    EXPECT_TRUE(mgr.Folder("late")->IsLoaded("late/late.ab"));
}

TEST_F(AssetBundleMgrTest, PackedFoldersServeRequestsForBundlesNamingThem) {
    AssetBundleMgr& mgr = Ready();
    Load(mgr, "effects", "effects/effects.ab");
    // No bundle of this name was packed. The name contains "effects", one of the packed folders,
    // so the request is answered from effects/effects.ab, loaded just before.
    auto text = mgr.LoadAsset<engine::TextAsset>("fx", "fx/big_effects_pack.ab", "Spark.txt", false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "spark");
    // Without the redirect the unknown folder key answers none.
    engine::log::Capture log;
    // The last argument turns that redirect off, so "fx" is looked up as it stands and is not
    // found.
    EXPECT_EQ(mgr.LoadAsset<engine::TextAsset>("fx", "fx/big_effects_pack.ab", "Spark.txt", false, false), nullptr);
    EXPECT_TRUE(log.Contains("unknown scene"));
}

TEST_F(AssetBundleMgrTest, DisposingWithoutReleaseKeepsHandedOutAssets) {
    AssetBundleMgr& mgr = Ready();
    Load(mgr, "textures", "textures/textures.ab");
    auto tex = mgr.LoadAsset<engine::Texture>("textures", "textures/textures.ab", "Dot.png", false);
    ASSERT_NE(tex, nullptr);
    // The texture is still held by the test. Its file and its size must stay readable after the
    // bundle has been given back.
    mgr.DisposeAssetNoRelease("textures", "textures/textures.ab");
    EXPECT_TRUE(fs::exists(tex->file()));
    EXPECT_GT(tex->width(), 0);
}

TEST_F(AssetBundleMgrTest, ResourceMgrLoadsThroughBundlesInLoadTypeAssetBundle) {
    auto& res = KV::Singleton<KV::ResourceMgr>::Dock();
    Ready();
    res.loadType = KV::ResourceLoadType::AssetBundle;
    std::shared_ptr<engine::Material> got;
    // Kept apart from `got` so that a callback with a null material can be told from one that did
    // not run.
    bool called = false;
    // The caller gives just the asset path; folder, bundle and the texture dependency have to be
    // worked out behind the call.
    KV::ResourceMgr::LoadAsync<engine::Material>("Material/UIGray.mat", [&](std::shared_ptr<engine::Material> m) {
        called = true;
        got = std::move(m);
    });
    Frames(12);
    ASSERT_TRUE(called);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got->GetTexture("_MainTex"), nullptr);
}

TEST_F(AssetBundleMgrTest, LoadsGiveUpWhenTheManifestIsMissing) {
    // Removes the manifest after SetUp has packed it and before the manager is first asked for.
    // Ready() cannot be used in this test because it expects a finished initialisation.
    fs::remove(dir.Path() / "pkg/Android/Android");
    engine::log::Capture log;
    AssetBundleMgr& mgr = AssetBundleMgr::GetInstance();
    Frames(3);
    Load(mgr, "effects", "effects/effects.ab");
    EXPECT_TRUE(log.Contains("no manifest; load the manifest file first"));
    // A load that gives up leaves no empty folder entry behind.
    EXPECT_EQ(mgr.Folder("effects"), nullptr);
}

} // namespace
