/*
 * Checks the two effect tables through files written by each test: effects are indexed by EffectID
 * and sounds by ID. Since EffectID is the key of the effect table, a repeated one makes the whole
 * load fail even when the record IDs differ.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class EffectTablesTest : public testing_support::TablesTest {};

TEST_F(EffectTablesTest, EffectsAreFoundByEffectIdAndSoundsById) {
    // The first effect has different values for ID and EffectID, which is what lets the lookup of
    // 1 below prove that ID is not the key. The second has the same value in both, where either
    // key would find it.
    Write("Effect.json", R"({"Data": [{"ID": 1, "EffectID": 230, "Life": 5, "TimePoint": 2, "OffsetY": 0.5},
                                      {"ID": 3019, "EffectID": 3019, "Life": 3}]})");
    Write("Sound.json", R"({"Data": [{"ID": 600001, "FileName": "SE_Hit", "TimePoint": 2}]})");
    auto& effects = Singleton<EffectVODictionary>::Dock();
    auto& sounds = Singleton<SoundEffectVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(effects.IsLoad());
    ASSERT_NE(effects.GetEffectVO(230), nullptr);
    EXPECT_EQ(effects.GetEffectVO(230)->ID, 1);
    EXPECT_FLOAT_EQ(effects.GetEffectVO(230)->OffsetY, 0.5f);
    EXPECT_EQ(effects.GetEffectVO(1), nullptr);  // not by its ID
    EXPECT_FLOAT_EQ(effects.GetEffectVO(3019)->Life, 3.f);
    EXPECT_EQ(sounds.GetSoundVO(600001)->FileName, "SE_Hit");
    EXPECT_EQ(sounds.GetSoundVO(600002), nullptr);
}

// The IDs 1 and 2 are distinct, so the general duplicate ID check has nothing to object to; the
// clash is found on EffectID. The first record is not kept either: a lookup of 230 answers null
// after the failure.
TEST_F(EffectTablesTest, TwoRecordsWithOneEffectIdLeaveTheTableUnloaded) {
    Write("Effect.json", R"({"Data": [{"ID": 1, "EffectID": 230}, {"ID": 2, "EffectID": 230}]})");
    // Has to exist before the table is docked, as the message is logged while the load is running.
    engine::log::Capture log;
    auto& effects = Singleton<EffectVODictionary>::Dock();
    Settle();
    EXPECT_FALSE(effects.IsLoad());
    EXPECT_EQ(effects.LoadState(), TableLoadState::Failed);
    EXPECT_EQ(effects.GetEffectVO(230), nullptr);
    EXPECT_TRUE(log.Contains("/Effect.json"));
    EXPECT_TRUE(log.Contains("record 1: duplicate EffectID 230"));
}

} // namespace
