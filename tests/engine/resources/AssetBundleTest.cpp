/*
 * Checks the dependency order worked out from a parsed manifest, then builds a real zip archive in
 * a temporary folder and loads text from it as a bundle. Log captures show that rejected input is
 * reported as well as refused.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "support/EngineTest.h"

namespace {

TEST(AssetBundleManifest, AllDependenciesComeDeepestFirstWithoutRepeatsOrCycles) {
    auto m = engine::AssetBundleManifest::Parse(
        R"({"bundles": [{"name": "a.ab", "dependencies": ["b.ab", "c.ab"]},
                        {"name": "b.ab", "dependencies": ["c.ab", "a.ab"]},
                        {"name": "c.ab", "dependencies": ["d.ab"]}]})",
        "test");
    ASSERT_NE(m, nullptr);
    // Both a and b need c, and c needs d, so d comes first and c is listed once. The link from b
    // back to a is dropped, which keeps a out of its own list.
    EXPECT_EQ(m->GetAllDependencies("a.ab"), (std::vector<std::string>{"d.ab", "c.ab", "b.ab"}));
    EXPECT_TRUE(m->GetAllDependencies("x.ab").empty());
    engine::log::Capture log;
    EXPECT_EQ(engine::AssetBundleManifest::Parse("[1]", "broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken"));
}

TEST(AssetBundle, EntriesThatCouldLeaveTheBundleAreRefused) {
    testing_support::TempDir dir;
    auto file = (dir.Path() / "evil.ab").string();
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    static const char good[] = "ok";
    static const char bad[] = "bad";
    // With a last argument of 0 libzip does not take ownership of the buffer, and it reads the
    // data when zip_close writes the archive, so the arrays must live until then.
    zip_file_add(z, "Text/ok.txt", zip_source_buffer(z, good, 2, 0), 0);
    zip_file_add(z, "../escape.txt", zip_source_buffer(z, bad, 3, 0), 0);
    ASSERT_EQ(zip_close(z), 0);

    engine::log::Capture log;
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Text/ok.txt"}));
    EXPECT_TRUE(log.Contains("refused the entry"));
    // The short name finds "Text/ok.txt" without its folder or extension.
    auto text = bundle->LoadAsset<engine::TextAsset>("ok");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "ok");
    bundle->Unload(true);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("ok"), nullptr);
    EXPECT_EQ(engine::AssetBundle::LoadFromFile(dir.Path() / "missing.ab"), nullptr);
}

} // namespace
