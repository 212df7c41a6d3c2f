/*
 * Exercises the folder rules and the file operations on temporary folders. The folder rules depend
 * on global state, namely the current platform, Define::LocalMode and the folders set in Paths, so
 * each check sets these first and the fixture puts them back. File contents are mostly verified
 * through the plain stream helpers here instead of the functions under test. Copying packaged
 * files and loading from the persistent folder finish on a later frame, so their results are
 * checked both before and after running frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/define/Define.h"
#include "core/helpers/FileHelper.h"
#include "core/helpers/PathHelper.h"
#include "core/helpers/PathTools.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "support/FrameworkTest.h"

using namespace KV;
namespace fs = std::filesystem;
using engine::Platform;
using engine::RuntimePlatform;

namespace {
// Creates the parent folders first, since an output stream does not make them and would fail
// without a word. Binary mode keeps the byte counts exact for the size checks.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
// A file that cannot be opened reads as an empty string, so an empty result alone does not prove
// that the file exists.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class FileHelperTest : public testing_support::FrameworkTest {
protected:
    // The globals go back before the base teardown; a platform or folder left behind would change
    // the paths seen by later tests.
    void TearDown() override {
        Platform::SetCurrent(RuntimePlatform::Other);
        Define::LocalMode = true;
        engine::Paths::Reset();
        FrameworkTest::TearDown();
    }
    testing_support::TempDir dir;
    // Callers add the slash themselves: CreateFile and LoadFile are given the folder with it,
    // CreateAssetBundleFile and DeleteFiles without.
    std::string Root() const { return dir.Path().string(); }
};
} // namespace

TEST_F(FileHelperTest, FolderRulesPerPlatform) {
    engine::Paths::SetPackagedFolder("/game/content");
    engine::Paths::SetPersistentFolder("/home/p/.local/share/bastion");
    const std::string data = engine::Paths::DataFolder();
    // This folder name is the same for the three platforms set below, including Windows.
    EXPECT_EQ(PathTools::GetPlatformName(), "Android");

    Platform::SetCurrent(RuntimePlatform::Other);
    EXPECT_EQ(PathTools::GetABLoadWWWPath(), "file:///game/content/Android/");
    EXPECT_EQ(PathTools::GetPlatformDataPath(), "");
    EXPECT_EQ(PathTools::GetStreamingAssetsFilePath(), data + "/StreamingAssets/");
    EXPECT_EQ(PathHelper::AppHotfixResPath(), data + "/StreamingAssets/");
    EXPECT_EQ(PathTools::GetABLoadFilePath(), data + "/StreamingAssets/Android/");
    // With local mode off, both bundle paths move from the packaged and streaming folders to the
    // persistent one.
    Define::LocalMode = false;
    EXPECT_EQ(PathTools::GetABLoadWWWPath(), "file:///home/p/.local/share/bastion/Android/");
    EXPECT_EQ(PathTools::GetABLoadFilePath(), "/home/p/.local/share/bastion/Android/");
    EXPECT_EQ(PathTools::GetABBuildOutPath(), data + "/../AssetBundles/Android");
    Define::LocalMode = true;

    Platform::SetCurrent(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(PathTools::GetABBuildOutPath(), "/game/content/Android");

    Platform::SetCurrent(RuntimePlatform::Android);
    engine::Paths::SetPackagedFolder("jar:file:///data/app/base.apk!/assets");
    EXPECT_EQ(PathTools::GetABLoadWWWPath(), "jar:file:///data/app/base.apk!/assets/Android/");
    EXPECT_EQ(PathTools::GetStreamingAssetsFilePath(), "jar:file://" + data + "!/assets/");
    EXPECT_EQ(PathTools::GetPlatformDataPath(), "/home/p/.local/share/bastion");
    EXPECT_EQ(PathHelper::AppHotfixResPath(), "/home/p/.local/share/bastion/Bastion/");
    EXPECT_EQ(PathTools::GetPersistentWWWDataPath(), "file:///home/p/.local/share/bastion");
}

TEST_F(FileHelperTest, CopyDirectoryComparesWholeFolderNames) {
    write(dir.Path() / "a" / "one.txt", "1");
    write(dir.Path() / "a" / "sub" / "two.txt", "2");
    write(dir.Path() / "ab" / "one.txt", "old");
    FileHelper::CopyDirectory(Root() + "/a", Root() + "/ab");  // a sibling whose name starts alike
    EXPECT_EQ(read(dir.Path() / "ab" / "one.txt"), "1");
    EXPECT_EQ(read(dir.Path() / "ab" / "sub" / "two.txt"), "2");

    // A child, the folder itself, a child in other letter case with a trailing slash, and a path
    // that reaches the folder through "..". Refusing all four takes a comparison of resolved paths
    // that ignores case.
    for (const std::string& target : {Root() + "/a/inner", Root() + "/a", Root() + "/A/sub/", Root() + "/ab/../a/x"}) {
        try {
            FileHelper::CopyDirectory(Root() + "/a", target);
            ADD_FAILURE() << target << " was not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "父目录不能拷贝到子目录！");
        }
    }
    // The refusal has to come before any target folder is created.
    EXPECT_FALSE(fs::exists(dir.Path() / "a" / "inner"));
    EXPECT_FALSE(fs::exists(dir.Path() / "a" / "x"));
}

TEST_F(FileHelperTest, FileOperations) {
    write(dir.Path() / "sizes" / "x.bin", std::string(1500, 'x'));
    write(dir.Path() / "sizes" / "deep" / "y.bin", std::string(1500, 'y'));
    // Sizes are whole kilobytes rounded down: 3000 / 1024 = 2.93 gives 2, and the single file of
    // 1500 bytes gives 1. A missing folder counts as 0.
    EXPECT_EQ(FileHelper::GetAllFileSize(Root() + "/sizes"), 2);
    EXPECT_EQ(FileHelper::GetAllFileSize(Root() + "/nowhere"), 0);
    EXPECT_EQ(FileHelper::GetFileSize(Root() + "/sizes/", "x.bin"), 1);
    EXPECT_EQ(FileHelper::GetFileSize(Root() + "/nowhere/", "x.bin"), 0);

    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, Root() + "/sizes");
    // The files of a folder come before those of its subfolders.
    EXPECT_EQ(files, (std::vector<std::string>{Root() + "/sizes/x.bin", Root() + "/sizes/deep/y.bin"}));

    FileHelper::CreateFile(Root() + "/", "log.txt", "first");
    // A second call on an existing file adds a line instead of replacing the content.
    FileHelper::CreateFile(Root() + "/", "log.txt", "second");
    EXPECT_EQ(FileHelper::LoadFile(Root() + "/", "log.txt"), (std::vector<std::string>{"first", "second"}));
    engine::log::Capture log;
    EXPECT_TRUE(FileHelper::LoadFile(Root() + "/", "missing.txt").empty());
    EXPECT_TRUE(log.Contains("cannot open"));

    // An existing target is an error, and its 1500 bytes must survive the attempt.
    EXPECT_THROW(FileHelper::CopyFile(Root() + "/log.txt", Root() + "/sizes/x.bin"), fs::filesystem_error);
    EXPECT_EQ(read(dir.Path() / "sizes" / "x.bin").size(), 1500u);

    // The last argument limits the bytes written, so 2 of 3 give "ab". The second call finds the
    // file in place and leaves it alone.
    FileHelper::CreateAssetBundleFile(Root(), "b.assetbundle", {'a', 'b', 'c'}, 2);
    FileHelper::CreateAssetBundleFile(Root(), "b.assetbundle", {'z', 'z', 'z'}, 3);
    EXPECT_EQ(read(dir.Path() / "b.assetbundle"), "ab");

    EXPECT_TRUE(FileHelper::DeleteFiles(Root(), "b.assetbundle"));
    EXPECT_FALSE(FileHelper::DeleteFiles(Root(), "b.assetbundle"));
    EXPECT_FALSE(FileHelper::DeleteFiles(Root() + "/nowhere", "log.txt"));

    FileHelper::CleanDirectory(Root() + "/sizes");
    EXPECT_TRUE(FileHelper::IsDirectoryExists(Root() + "/sizes"));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "sizes"));
}

TEST_F(FileHelperTest, PackagedFilesAreCopiedOnceAndLoadedOnALaterFrame) {
    testing_support::TempDir persistent;
    engine::Paths::SetPackagedFolder(dir.Path());
    engine::Paths::SetPersistentFolder(persistent.Path());
    write(dir.Path() / "files.txt", "packaged");
    // The two copies differ in text, so overwriting the persistent one would show.
    write(persistent.Path() / "kept.txt", "mine");
    write(dir.Path() / "kept.txt", "packaged");

    Platform::SetCurrent(RuntimePlatform::Android);
    FileHelper::CopyStreamingFileToPersistentDataPath({"files.txt", "kept.txt"});
    EXPECT_FALSE(fs::exists(persistent.Path() / "files.txt"));
    Frames(2);
    EXPECT_EQ(read(persistent.Path() / "files.txt"), "packaged");
    EXPECT_EQ(read(persistent.Path() / "kept.txt"), "mine");

    Platform::SetCurrent(RuntimePlatform::Other);
    // The marker value shows that the callback has not run inside the call. The lambda writes to
    // this local by reference, so it must live until the frames below are done.
    std::string text = "none";
    FileHelper::LoadFileByPersistentDataPath("kept.txt", FileType::String, [&](const std::string& t) { text = t; });
    EXPECT_EQ(text, "none");
    Frames(2);
    EXPECT_EQ(text, "mine");
}
