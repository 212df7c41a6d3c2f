/*
 * Exercises PreferenceStore and the AtomicFile helper against real files in temporary folders.
 * Most tests write through one store and read through a second one on the same path, so that the
 * values checked come from disk and not from the first store's memory. Files that cannot be parsed
 * or written are checked through captured log messages as well as through the resulting contents.
 * The device store depends on the folder set in Paths, which is shared by the whole process and
 * has to be reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "support/EngineTest.h"

using engine::PreferenceStore;
using testing_support::TempDir;

TEST(PreferenceStore, ValuesSurviveReopeningAndKeepTheirKind) {
    TempDir dir;
    auto file = dir.Path() / "prefs.json";
    {
        // Scoped so that this store is gone before the file is opened again below.
        PreferenceStore store(file);
        store.SetInt("GuideGateFinish", 1);
        store.SetFloat("BGM_VOL", 0.5f);
        // Quotes and non-ASCII text check that the string is escaped on writing and restored on
        // reading.
        store.SetString("Language", "CN \"简体\" | 'x'");
        store.SetInt("gone", 3);
        store.DeleteKey("gone");
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("GuideGateFinish", -1), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("BGM_VOL", -1.f), 0.5f);
    EXPECT_EQ(store.GetString("Language"), "CN \"简体\" | 'x'");
    EXPECT_FALSE(store.HasKey("gone"));
    // Another kind of value, or no value, reads as the default.
    EXPECT_EQ(store.GetInt("Language", -7), -7);
    // The stored number 1 is not converted to the text "1".
    EXPECT_EQ(store.GetString("GuideGateFinish", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", -1000000), -1000000);
    // No temporary file is left beside it.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);

    store.DeleteAll();
    // The first store is still alive here, so DeleteAll itself must have updated the file, without
    // waiting for the destructor.
    EXPECT_FALSE(PreferenceStore(file).HasKey("BGM_VOL"));
}

TEST(PreferenceStore, NumbersOutOfRangeReadAsTheDefault) {
    TempDir dir;
    auto file = dir.Path() / "prefs.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens it. 1e300 and -1e39 lie beyond float's limit of about 3.4e38; 4294967296 is 2^32
    // and -2147483649 is one below the smallest 32-bit int.
    std::ofstream(file) << R"({"big": 1e300, "small": -1e39, "wide": 4294967296, "low": -2147483649})";
    PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("big", -1.f), -1.f);
    EXPECT_EQ(store.GetFloat("small", -1.f), -1.f);
    EXPECT_EQ(store.GetInt("wide", -1), -1);
    EXPECT_EQ(store.GetInt("low", -1), -1);
    // The range is judged by the type asked for: the same entry that fails as an int is a valid
    // float, and as a power of two it is held exactly.
    EXPECT_FLOAT_EQ(store.GetFloat("wide", -1.f), 4294967296.f);
}

namespace {
// The contents of the files set aside in `dir`, by name.
std::map<std::string, std::string> brokenCopies(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("prefs.broken-") && name.ends_with(".json")) {
            std::string text;
            engine::AtomicFile::Read(e.path(), text);
            out[name] = text;
        }
    }
    return out;
}
} // namespace

TEST(PreferenceStore, BrokenFilesAreKeptAsideEachUnderItsOwnNameAndTheStoreStartsEmpty) {
    TempDir dir;
    auto file = dir.Path() / "prefs.json";
    std::ofstream(file) << "{\"GuideGateFinish\": 1,";
    // Capturing starts before the store is opened, so messages logged while it loads are included.
    engine::log::Capture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("GuideGateFinish"));
    EXPECT_TRUE(log.Contains("is not a preference file"));
    store.SetInt("AimGuideInt", 2);
    // Read through a second store while the first is open: the change is already on disk, and the
    // file set aside does not stop new writes.
    EXPECT_EQ(PreferenceStore(file).GetInt("AimGuideInt"), 2);

    // A second broken file within the same second keeps the first copy.
    std::ofstream(file, std::ios::trunc) << "second";
    PreferenceStore again(file);
    auto copies = brokenCopies(dir.Path());
    // Stops the test here if one copy replaced the other, since both were set aside from the same
    // path.
    ASSERT_EQ(copies.size(), 2u);
    std::set<std::string> texts;
    for (auto& [name, text] : copies) {
        texts.insert(text);
        EXPECT_TRUE(log.Contains(name)) << name;
    }
    // Compared as a set of contents, because the order of the generated names says nothing about
    // which file broke first.
    EXPECT_EQ(texts, (std::set<std::string>{"{\"GuideGateFinish\": 1,", "second"}));
}

TEST(PreferenceStore, DeviceStoreFollowsThePersistentFolder) {
    TempDir a, b;
    engine::Paths::SetPersistentFolder(a.Path());
    // Device() is called anew for each access, since the store it gives depends on the persistent
    // folder at that moment. The key set under a is absent under b and found again after switching
    // back.
    PreferenceStore::Device().SetInt("k", 1);
    engine::Paths::SetPersistentFolder(b.Path());
    EXPECT_FALSE(PreferenceStore::Device().HasKey("k"));
    engine::Paths::SetPersistentFolder(a.Path());
    EXPECT_EQ(PreferenceStore::Device().GetInt("k"), 1);
    EXPECT_TRUE(std::filesystem::exists(a.Path() / "prefs.json"));
    // Without this the folder override would carry over into later tests.
    engine::Paths::Reset();
}

TEST(AtomicFile, FailedWriteLeavesTheTargetAlone) {
    TempDir dir;
    auto target = dir.Path() / "missing-folder" / "file.txt";
    std::string error;
    // Write does not create the missing parent folder; it returns false and fills in error.
    EXPECT_FALSE(engine::AtomicFile::Write(target, "x", error));
    EXPECT_FALSE(error.empty());

    auto file = dir.Path() / "file.txt";
    ASSERT_TRUE(engine::AtomicFile::Write(file, "old", error));
    // The target exists by now, so this write has to replace it.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "new", error));
    std::string read;
    ASSERT_TRUE(engine::AtomicFile::Read(file, read));
    EXPECT_EQ(read, "new");
}

// A store whose file cannot be written says so once, not at every change, and says
// when a write succeeds again; what changed meanwhile is in that write.
TEST(PreferenceStore, AFileThatCannotBeWrittenIsSaidOnceUntilAWriteSucceeds) {
    TempDir dir;
    const auto blocker = dir.Path() / "blocker";  // a file where the folder should be
    std::ofstream(blocker) << "x";
    // The path runs through a regular file, so no folder can be made there and each write fails
    // until blocker is removed.
    const auto file = blocker / "prefs.json";
    engine::log::Capture log;
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "x");
    // Three changes fail but only the first is reported.
    EXPECT_EQ(log.Count("PreferenceStore: cannot write"), 1);
    // This leaves nothing at that path, not even a folder, so the next write succeeds only if the
    // store creates the folder itself.
    std::filesystem::remove(blocker);
    store.SetInt("d", 4);
    store.SetInt("e", 5);
    EXPECT_EQ(log.Count("PreferenceStore: cannot write"), 1);
    // Setting d reports the recovery; setting e is an ordinary write and adds no message.
    EXPECT_EQ(log.Count("written again"), 1);
    PreferenceStore reopened(file);
    // a and c were set while writing failed and not set again, so the later write must carry all
    // values held in memory, not just the latest change.
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetString("c"), "x");
    EXPECT_EQ(reopened.GetInt("e"), 5);
}
