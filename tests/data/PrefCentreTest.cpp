/*
 * Sets the preference cache and the device store against each other: a test writes through one and
 * reads through the other, so an expectation shows whether a value came from memory or from the
 * device. Reopening prefs.json in the persistent folder shows what has reached the file.
 */
#include <gtest/gtest.h>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/store/PrefCentre.h"
#include "engine/platform/PreferenceStore.h"
#include "StoreFixture.h"

using namespace KV;
using engine::PreferenceStore;

class PrefCentreTest : public testing_support::StoreTest {};

TEST_F(PrefCentreTest, MissesAreCachedAndWritesReachTheDevice) {
    auto& prefs = Singleton<PrefCentre>::Dock();
    EXPECT_EQ(prefs.GetInt("never"), PrefCentre::MissingNumber);
    // Later changes made to the device store by other code are not seen.
    PreferenceStore::Device().SetInt("never", 5);
    EXPECT_EQ(prefs.GetInt("never"), PrefCentre::MissingNumber);
    EXPECT_EQ(prefs.GetString("text"), "");
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), -1000000.f);

    prefs.SetInt(Define::PrefName::GuideGateFinish, 1);
    PreferenceStore::Device().SetInt(Define::PrefName::GuideGateFinish, 7);
    EXPECT_EQ(prefs.GetInt(Define::PrefName::GuideGateFinish), 1);
    prefs.SetFloat("AimScale", 0.5f);
    EXPECT_FLOAT_EQ(PreferenceStore(Persistent() / "prefs.json").GetFloat("AimScale"), 0.5f);
    // SetFloat stores just its own key. The file keeps the 7 written directly to the device,
    // although the cache still answers 1 for this name.
    EXPECT_EQ(PreferenceStore(Persistent() / "prefs.json").GetInt(Define::PrefName::GuideGateFinish), 7);
}

TEST_F(PrefCentreTest, ConstructionPreloadsTheKnownKeysAndDisposalDropsTheCaches) {
    PreferenceStore::Device().SetInt(Define::PrefName::AimGuideInt, 3);
    // The instance is built here, between the two device writes, so it has read 3 before the 4
    // arrives.
    auto& prefs = Singleton<PrefCentre>::Dock();
    PreferenceStore::Device().SetInt(Define::PrefName::AimGuideInt, 4);
    EXPECT_EQ(prefs.GetInt(Define::PrefName::AimGuideInt), 3);
    prefs.OnDispose();
    EXPECT_EQ(prefs.GetInt(Define::PrefName::AimGuideInt), 4);
    prefs.DeleteAllKey();
    EXPECT_FALSE(PreferenceStore::Device().HasKey(Define::PrefName::AimGuideInt));
    // The 4 read above was cached, so DeleteAllKey has to empty the cache along with the device.
    EXPECT_EQ(prefs.GetInt(Define::PrefName::AimGuideInt), PrefCentre::MissingNumber);
}

TEST_F(PrefCentreTest, LocalDeviceSettingsAreNamedAfterTheAudioTypes) {
    EXPECT_EQ(Define::LocalDeviceSetting::GetSetting(AudioType::Music), "Default");
    EXPECT_TRUE(Define::LocalDeviceSetting::SaveSetting(AudioType::AE, "Off"));
    EXPECT_EQ(PreferenceStore::Device().GetString("AE"), "Off");
    EXPECT_EQ(Define::LocalDeviceSetting::GetSetting(AudioType::AE), "Off");
}
