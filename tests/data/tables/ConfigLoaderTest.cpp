/*
 * Drives JSON table loading through real files: a test writes a file, docks a table singleton,
 * lets frames pass with Settle() or Frames(), then inspects the outcome. Docking only starts a
 * load, so the checks placed before the frames pin the loading state and those after them pin the
 * result. Tables, the loader's map per record type and the config system's store are shared state,
 * which is why a case that needs a new table restarts or unregisters first. The last test stands
 * apart and checks the number reader alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/combat/BuffVO.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "data/tables/TablesFixture.h"

using namespace KV;

namespace {

class ConfigLoaderTest : public testing_support::TablesTest {};

// An empty "Data" array counts as a successful load, unlike a missing one, which is a failure. A
// caller therefore has to tell "loaded" from "has records" and cannot use an empty map as a sign
// that loading is still under way.
TEST_F(ConfigLoaderTest, EmptyDataLoadsOnALaterFrameAsAnEmptyTable) {
    Write("Sound.json", R"({"Data": []})");
    auto& sounds = Singleton<SoundEffectVODictionary>::Dock();
    // Checked before any frame has run: Dock() must return with the load pending, even for a file
    // this small.
    EXPECT_FALSE(sounds.IsLoad());
    EXPECT_EQ(sounds.LoadState(), TableLoadState::Loading);
    Settle();
    EXPECT_TRUE(sounds.IsLoad());
    EXPECT_EQ(sounds.LoadState(), TableLoadState::Loaded);
    EXPECT_TRUE(sounds.m_AeVOMap.empty());
}

// Each way a file can be wrong must end in the Failed state with one recorded failure and one log
// entry naming the file. The cases go from the file as a whole down to a single member, so the
// messages show how precisely the fault is located.
TEST_F(ConfigLoaderTest, BrokenFilesLeaveTheTableUnloadedAndAreReported) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* logged;
    };
    // Record numbers in the messages count from 0, while the ID is quoted from the data: in the
    // sixth case the second record is "record 1 (ID 2)". In the last case IDs 1, 7, 7 make the
    // third record the duplicate, hence "record 2". The 1.5 case shows that a fraction is refused
    // for a whole-number member rather than rounded.
    const std::vector<Case> cases = {
        {nullptr, "cannot open"},
        {R"({"Data": [ {"ID": 1,)", "does not parse"},
        {R"({"Rows": []})", "has no \"Data\" array"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"Data": [3]})", "record 0 is not an object"},
        {R"({"Data": [{"ID": 1}, {"ID": 2, "FileName": 5}]})", "record 1 (ID 2): member \"FileName\""},
        {R"({"Data": [{"ID": 1, "TimePoint": 1.5}]})", "member \"TimePoint\": expected a whole number"},
        {R"({"Data": [{"ID": 1}, {"ID": 7}, {"ID": 7}]})", "record 2: duplicate ID 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Failures() is expected to hold exactly one entry per case, so a case must not meet the
        // table that failed in the case before.
        Restart();
        // A null text cannot be passed on, so that case writes an empty file and then removes it.
        // An empty file left in place would be a different situation from the "cannot open" one
        // being tested.
        Write("Sound.json", c.text ? c.text : "");
        if (!c.text) std::filesystem::remove(KV::ConfigFile::Location("/Sound.json"));
        // Created before Dock() so that whatever the load logs from its start on is captured; it
        // ends with the loop body, which keeps the counts of the cases apart.
        engine::log::Capture log;
        auto& sounds = Singleton<SoundEffectVODictionary>::Dock();
        Settle();
        EXPECT_FALSE(sounds.IsLoad());
        EXPECT_EQ(sounds.LoadState(), TableLoadState::Failed);
        // An assertion rather than an expectation, because the next line indexes the first entry.
        ASSERT_EQ(sounds.Failures().size(), 1u);
        EXPECT_NE(sounds.Failures()[0].find(c.logged), std::string::npos) << sounds.Failures()[0];
        EXPECT_EQ(log.Count("/Sound.json"), 1);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// Reading is lenient in both directions: "Volume" in a record and "Version" beside "Data" match no
// field and do no harm, and an absent member leaves the field at its default. Record 2 has no
// "FileName" and so reads as an empty string.
TEST_F(ConfigLoaderTest, MembersWithoutFieldsAreIgnoredAndMissingOnesKeepTheirDefault) {
    Write("Sound.json", R"({"Data": [{"FileName": "a", "Volume": 3}, {"ID": 2, "TimePoint": 1}], "Version": 4})");
    auto& sounds = Singleton<SoundEffectVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(sounds.IsLoad());
    ASSERT_NE(sounds.GetSoundVO(0), nullptr);  // no "ID": filed under 0
    EXPECT_EQ(sounds.GetSoundVO(0)->FileName, "a");
    EXPECT_EQ(sounds.GetSoundVO(2)->FileName, "");
    EXPECT_EQ(sounds.GetSoundVO(2)->TimePoint, 1);
    EXPECT_EQ(sounds.GetSoundVO(3), nullptr);
}

// The map the loader fills is static per record type, so a second load of SoundVO replaces the
// first file's contents there. The table must keep its own index, or record 1 would vanish from it
// as soon as some other code loaded the same type.
TEST_F(ConfigLoaderTest, ALaterLoadRefillsTheSharedMapButNotATablesIndex) {
    Write("Sound.json", R"({"Data": [{"ID": 1, "FileName": "first"}]})");
    Write("Other.json", R"({"Data": [{"ID": 2, "FileName": "second"}]})");
    auto& sounds = Singleton<SoundEffectVODictionary>::Dock();
    Settle();
    int calls = 0;
    // The loader is a temporary that is gone at the end of this statement, while the callback runs
    // in a later frame. The pending load must therefore not depend on the loader object. The
    // lambda refers to the local counter, which has to stay alive until Settle() has run.
    ConfigLoader<SoundVO>().Load("/Other.json", [&](const ConfigLoader<SoundVO>::Map& map) {
        ++calls;
        EXPECT_EQ(map.size(), 1u);
        EXPECT_EQ(map.count(2), 1u);
    });
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    // The static map now holds the second file's record alone: ID 1 is out and ID 2 took its
    // place.
    EXPECT_EQ(ConfigLoader<SoundVO>::Id_config_map().count(1), 0u);
    ASSERT_NE(sounds.GetSoundVO(1), nullptr);
    EXPECT_EQ(sounds.GetSoundVO(1)->FileName, "first");
}

// The table is destroyed between the request and its completion. The finished load has to notice
// this instead of calling into a dead object, and it must not bring the table back: Find() still
// answers null after the frames have run.
TEST_F(ConfigLoaderTest, ATableDroppedBeforeItsFileCameInIsNotCalledBack) {
    Write("Sound.json", R"({"Data": [{"ID": 1}]})");
    Singleton<SoundEffectVODictionary>::Dock();
    SingletonHub::Instance().UnRegister(std::type_index(typeid(SoundEffectVODictionary)));
    Settle();
    EXPECT_EQ(SingletonHub::Instance().Find<SoundEffectVODictionary>(), nullptr);
}

// "Settled" means that no table is loading any more, not that the tables are usable. Here one
// loads, one fails on a duplicate ID and one has no file, and the report still counts as settled.
TEST_F(ConfigLoaderTest, TheConfigSystemTellsWhenEveryTableHasLoadedOrFailed) {
    Write("Sound.json", R"({"Data": [{"ID": 1}]})");
    Write("Unit.json", R"({"Data": [{"ID": 1}, {"ID": 1}]})");
    Singleton<SoundEffectVODictionary>::Dock();
    Singleton<UnitVODictionary>::Dock();
    Singleton<EffectVODictionary>::Dock();  // no file
    EXPECT_FALSE(ConfigSystem::EveryTableSettled());
    EXPECT_EQ(ConfigSystem::Tables().loading.size(), 3u);
    Settle();
    const auto report = ConfigSystem::Tables();
    EXPECT_TRUE(report.Settled());
    EXPECT_EQ(report.loaded, std::vector<std::string>{"SoundEffectVODictionary"});
    ASSERT_EQ(report.failed.size(), 2u);
    // A failure entry is built as table name, file path, then reason. The entries are expected in
    // the order in which the tables were docked, Unit before Effect.
    EXPECT_NE(report.failed[0].find("UnitVODictionary: /Unit.json: record 1: duplicate ID 1"), std::string::npos);
    EXPECT_NE(report.failed[1].find("EffectVODictionary: /Effect.json"), std::string::npos);
}

// Loads queued on the config system are answered in the order of the calls, with null standing for
// "no table". UnitVO is bound to a file that does not exist and BuffVO is not bound at all here;
// both answer null, and the sound table between them still arrives.
TEST_F(ConfigLoaderTest, TheConfigSystemLoadsTablesOneAfterAnotherAndKeepsThem) {
    Write("Sound.json", R"({"Data": [{"ID": 4, "FileName": "boom"}]})");
    auto& system = Singleton<ConfigSystem>::Dock();
    std::vector<std::string> calls;
    system.BindConfig<SoundVO>("/Sound.json").BindConfig<UnitVO>("/Missing.json");
    system.Load<UnitVO>([&](const ConfigSystem::Table<UnitVO>* t) { calls.push_back(t ? "unit" : "unit none"); })
        .Load<SoundVO>([&](const ConfigSystem::Table<SoundVO>* t) { calls.push_back(t ? "sound" : "sound none"); })
        .Load<BuffVO>([&](const ConfigSystem::Table<BuffVO>* t) { calls.push_back(t ? "buff" : "buff none"); });
    Frames(4);
    // A failed file answers none and does not hold up the loads queued after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"unit none", "sound", "buff none"}));
    ASSERT_NE(system.GetConfig<SoundVO>(4), nullptr);
    EXPECT_EQ(system.GetConfig<SoundVO>(4)->FileName, "boom");
    EXPECT_EQ(system.GetConfig<SoundVO>(5), nullptr);

    // With the file gone, a second read from disk could not succeed, so a non-null answer must
    // come from the table already held. No frame runs before the check, which proves that the
    // callback fired inside Load().
    std::filesystem::remove(ConfigFile::Location("/Sound.json"));
    system.Load<SoundVO>([&](const ConfigSystem::Table<SoundVO>* t) { calls.push_back(t ? "kept" : "lost"); });
    EXPECT_EQ(calls.back(), "kept");  // answered from the store at once
    // Release() is what ends the keeping: the record that was found above is no longer there.
    system.Release<SoundVO>();
    EXPECT_EQ(system.GetConfig<SoundVO>(4), nullptr);
}

} // namespace

// The largest float is about 3.4e38, so 1e39 fits a double but not a float. The reader must throw
// rather than store an infinity, for a negative value as well, and for a list as soon as one
// element is out of range.
TEST(JsonReadTest, ANumberBeyondTheFloatRangeIsRefused) {
    float value = 0.f;
    KV::json_read::Read(nlohmann::json{{"Size", 2.5}}, "Size", value);
    EXPECT_EQ(value, 2.5f);
    for (double beyond : {1e39, -1e39, 1e300}) {
        EXPECT_THROW(KV::json_read::Read(nlohmann::json{{"Size", beyond}}, "Size", value), KV::json_read::FieldError)
            << beyond;
        std::vector<float> list;
        EXPECT_THROW(KV::json_read::Read(nlohmann::json{{"Size", {1.0, beyond}}}, "Size", list),
                     KV::json_read::FieldError);
    }
    // The same variable was the target of each refused read and still holds 2.5, so a throwing
    // read leaves its target untouched.
    EXPECT_EQ(value, 2.5f);
}
