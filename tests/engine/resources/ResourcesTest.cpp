/*
 * Loads fixture assets by name and checks their kind, their contents and whether repeated loads
 * share one instance. SetUp points the resource root at the fixture folder, so names are relative
 * to it. Loaded assets stay in a cache that the tests share through static calls, and an asset
 * still held by a caller survives the unload of unused ones. Asynchronous loads finish only when a
 * frame is run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlasManager.h"
#include "engine/resources/Texture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class ResourcesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the root chosen afterwards is the one in force when the
        // test body starts.
        EngineTest::SetUp();
        Resources::SetRoot(testing_support::SourceDir() / "tests/fixtures/resources");
    }
};
} // namespace

TEST_F(ResourcesTest, LoadsEachKindByNameWithoutExtension) {
    auto t1 = Resources::Load<GameObject>("UnitPrefab/Tower/T1");
    ASSERT_TRUE(t1);
    // A loaded object is a template, yet its child transforms can already be searched.
    EXPECT_TRUE(t1->IsTemplate());
    EXPECT_NE(t1->transform().Find("CenterTF"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("UnitPrefab/Tower/T1"), t1);  // one instance per name

    auto gray = Resources::Load<Material>("Material/UIGray");
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->name(), "UIGray");
    EXPECT_EQ(gray->shaderName(), "UI/Gray");
    EXPECT_FLOAT_EQ(gray->GetFloat("_Slider"), 0.5f);
    EXPECT_EQ(gray->GetInt("_Mode"), 2);
    // The alpha comes from the byte 128, so it is 128 / 255, about 0.50196. A plain 0.5 would miss
    // the tolerance of 1e-6.
    EXPECT_NEAR(gray->color().a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(gray->GetVector("_Center"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(gray->GetFloatArray("_Weights"), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(gray->GetVectorArray("_Points").size(), 2u);
    ASSERT_TRUE(gray->mainTexture());
    EXPECT_EQ(gray->mainTexture()->width(), 2);
    EXPECT_EQ(gray->mainTexture()->height(), 3);
    EXPECT_EQ(gray->GetTexture("_Mask"), nullptr);
    EXPECT_FALSE(gray->HasProperty("_Nope"));
    // The loaded material is shared by everyone who asks for its name, so a caller who wants other
    // values has to write to a copy. The copy's 1 leaves the shared 0.5 alone.
    Material copy(*gray);
    copy.SetFloat("_Slider", 1.f);
    EXPECT_FLOAT_EQ(gray->GetFloat("_Slider"), 0.5f);

    auto atlas = Resources::Load<SpriteAtlas>("Atlas/UIAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);  // the entry without a name is skipped
    ASSERT_TRUE(atlas->GetSprite("icon_Key"));
    EXPECT_EQ(atlas->GetSprite("icon_Key")->rect, Vector4(64, 0, 32, 48));
    EXPECT_EQ(atlas->GetSprite("icon_Gold")->atlasTag, "UIAtlas");
    EXPECT_EQ(atlas->GetSprite("icon_None"), nullptr);

    auto sprite = Resources::Load<Sprite>("Textures/Dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width(), 2.f);
    EXPECT_EQ(Resources::Load<TextAsset>("Text/hello")->text(), "hello resources\n");

    // Missing names and other kinds give none.
    EXPECT_EQ(Resources::Load<GameObject>("UnitPrefab/Tower/T9"), nullptr);
    // This name exists but holds a game object. The kind has to match as well as the name,
    // otherwise the result is null.
    EXPECT_EQ(Resources::Load<Material>("UnitPrefab/Tower/T1"), nullptr);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndItsSubFoldersInNameOrder) {
    // T1 and T2 lie in the Tower sub-folder and Wall lies directly in UnitPrefab. A folder without
    // assets of the asked kind, or one that does not exist, gives an empty list.
    auto all = Resources::LoadAll<GameObject>("UnitPrefab");
    std::vector<std::string> names;
    for (auto& t : all) names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"T1", "T2", "Wall"}));
    EXPECT_EQ(Resources::LoadAll<GameObject>("UnitPrefab/Tower").size(), 2u);
    EXPECT_TRUE(Resources::LoadAll<Material>("UnitPrefab").empty());
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Nowhere").empty());
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
    auto found = Resources::LoadAsync<Material>("Material/UIGray");
    auto missing = Resources::LoadAsync<Material>("Material/Nope");
    std::vector<std::string> done;
    // The callbacks are attached while both requests are still open, and they run in the order of
    // the requests. A missing asset also completes, with a null asset, so whoever waits on it is
    // not left hanging.
    found->AddCompleted([&](AsyncOperation&) { done.push_back("found"); });
    missing->AddCompleted([&](AsyncOperation&) { done.push_back("missing"); });
    EXPECT_FALSE(found->isDone());
    Frames(1);
    EXPECT_TRUE(found->isDone());
    EXPECT_TRUE(AssetAs<Material>(found->asset()));
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(done, (std::vector<std::string>{"found", "missing"}));
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused) {
    log::Capture capture;
    // These seven names cover an absolute path, steps to the parent, a drive letter, a backslash,
    // an empty part and a dot part. The last two would reach the existing hello file, so the form
    // of the name alone decides. LoadAll with ".." adds the eighth refusal counted below.
    for (const char* bad : {"/etc/passwd", "../tests/fixtures/resources/Text/hello", "Text/../../Text/hello",
                            "C:/Windows/win", "Text\\hello", "Text//hello", "./Text/hello"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(bad), nullptr) << bad;
    }
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
    EXPECT_EQ(capture.Count("refused the resource name"), 8);
}

TEST_F(ResourcesTest, APngHeaderWithoutAValidSizeIsRefused) {
    testing_support::TempDir dir;
    // Writes the start of a PNG file, with the eight bytes of width and height supplied by the
    // caller. The strings are built with explicit lengths because they contain zero bytes, at
    // which a plain literal would be cut off.
    auto png = [&](std::string size) {
        std::string bytes = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + size;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before FromPng opens the file.
        std::ofstream(dir.Path() / "t.png", std::ios::binary) << bytes;
        return Texture::FromPng(dir.Path() / "t.png", "t");
    };
    // Both numbers are stored with the highest byte first, so 0, 0, 1, 0 reads as 256.
    auto ok = png(std::string("\0\0\x01\0\0\0\0\x02", 8));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width(), 256);
    EXPECT_EQ(ok->height(), 2);
    log::Capture capture;
    // PNG sizes run from 1 to 2^31 - 1. The width 0x80000000, the height 0xffffffff and the width
    // 0 each break that range while the other number is valid.
    for (const std::string& size : {std::string("\x80\0\0\0\0\0\0\x01", 8), std::string("\0\0\0\x01\xff\xff\xff\xff", 8),
                                    std::string("\0\0\0\0\0\0\0\x01", 8)})
        EXPECT_EQ(png(size), nullptr);
    EXPECT_EQ(capture.Count("not a PNG image size"), 3);
}

TEST_F(ResourcesTest, UnloadUnusedKeepsHeldAssets) {
    auto held = Resources::Load<GameObject>("UnitPrefab/Wall");
    // The result is dropped at once. The count of 3 is made up of Wall, the material and its
    // texture; the unload frees the last two in one pass, although the texture was in use by the
    // material.
    Resources::Load<Material>("Material/UIGray");  // also loads its texture
    EXPECT_EQ(Resources::LoadedCount(), 3u);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadedCount(), 1u);
    EXPECT_EQ(Resources::Load<GameObject>("UnitPrefab/Wall"), held);
}

TEST_F(ResourcesTest, ScenesAndLayerNamesComeFromTheRoot) {
    EXPECT_EQ(LayerMask::NameToLayer("Earth"), 9);
    SceneManager::Instance().LoadScene("Battle");
    // No frame is run in between: the scene's objects can be found as soon as LoadScene returns.
    GameObject* root = GameObject::Find("BattleRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_NE(root->transform().Find("Ground"), nullptr);
}

TEST_F(ResourcesTest, AtlasRequestsReachHandlers) {
    auto atlas = Resources::Load<SpriteAtlas>("Atlas/UIAtlas");
    SpriteAtlasManager::AddAtlasRequested([&](const std::string& tag, const SpriteAtlasManager::Answer& answer) {
        if (tag == "UIAtlas") answer(atlas);
    });
    std::shared_ptr<SpriteAtlas> got;
    int answers = 0;
    // The handler answers within the call, so the result can be checked without running a frame.
    // It ignores the tag "Other", so that request's callback does not run and the number of
    // answers stays at 1.
    SpriteAtlasManager::RequestAtlas("UIAtlas", [&](std::shared_ptr<SpriteAtlas> a) { got = a; ++answers; });
    SpriteAtlasManager::RequestAtlas("Other", [&](std::shared_ptr<SpriteAtlas>) { ++answers; });
    EXPECT_EQ(got, atlas);
    EXPECT_EQ(answers, 1);
}
