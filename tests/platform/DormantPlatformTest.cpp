/*
 * Drives the device id, the JSON helper, the notification service and the ad adapter through one
 * fixture, which supplies their folders and steps frames. Each is judged by what it leaves behind:
 * a stored preference, the calls recorded by the bridge, or the order in which callbacks ran.
 * Results that may arrive later are checked after Frames, the others right after the call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformFixture.h"
#include "data/store/PrefCentre.h"
#include "engine/platform/PreferenceStore.h"
#include "platform/DeviceId.h"
#include "platform/KeyJsonHelper.h"
#include "platform/NotificationSystem.h"
#include "platform/TestSDKAdapter.h"

using namespace KV;

class DormantPlatformTest : public testing_support::PlatformTest {};

TEST_F(DormantPlatformTest, TheDeviceIdIsMadeOnceAndKept) {
    const std::string id = DeviceId::Get();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(DeviceId::Get(), id);
    // Reads through a second store on the same file, so the id must already be on disk when Get
    // returns.
    EXPECT_EQ(engine::PreferenceStore(Persistent() / "prefs.json").GetString(DeviceId::PrefKey), id);
}

TEST_F(DormantPlatformTest, TheJsonHelperReadsOnlyBareNamesInsideItsFolder) {
    for (const char* refused : {"../x", "/etc/passwd", "a/../../x", "..", "", "./keys.json", "C:\\keys.json",
                                "sub\\..\\x", "file://x"}) {
        // A refused name still runs the callback, before Load returns, with the content the helper
        // already held. Starting got at "none" tells that apart from no callback at all.
        KeyJsonHelper helper;
        helper.content = "before";
        std::string got = "none";
        EXPECT_FALSE(helper.Load(refused, [&got](const std::string& c) { got = c; })) << refused;
        EXPECT_EQ(got, "before") << refused;
    }
    std::filesystem::create_directories(Packaged() / "GameAssets/Configs/ads");
    std::ofstream(Packaged() / "GameAssets/Configs/ads/keys.json") << R"({"code":1})";
    KeyJsonHelper helper;
    std::string got;
    EXPECT_TRUE(helper.Load("ads/keys.json", [&got](const std::string& c) { got = c; }));
    Frames(2);
    EXPECT_NE(got.find("\"code\":1"), std::string::npos);
}

TEST_F(DormantPlatformTest, TheDirectNotificationServiceCountsInThePreference) {
    DesktopDeviceBridge bridge;
    Singleton<PrefCentre>::Dock().SetInt(NotificationSystem::PushCountPref, 2);
    NotificationSystem notifications(bridge);
    // The constructor works through the stored count: 2 gives one call with 2, then one with 1,
    // and leaves the preference at 0.
    ASSERT_EQ(bridge.Calls().size(), 2u);
    EXPECT_EQ(bridge.Calls()[0].args, (std::vector<BridgeArg>{2}));
    EXPECT_EQ(bridge.Calls()[1].args, (std::vector<BridgeArg>{1}));
    EXPECT_EQ(Singleton<PrefCentre>::Dock().GetInt(NotificationSystem::PushCountPref), 0);

    notifications.NotificationMessage("Bastion", "Come back", 90);
    // The id 1 is the count raised from 0, and the delay of 90 is passed on as 90000.
    EXPECT_EQ(bridge.Calls().back(), (BridgeCall{NotificationSystem::AndroidClassFullName, "SetLocalNotification",
                                                 {1, "Bastion", "Come back", 90000}}));
    EXPECT_EQ(Singleton<PrefCentre>::Dock().GetInt(NotificationSystem::PushCountPref), 1);
    notifications.NotificationMessage("Bastion", "Past", -5);
    // A negative delay makes no call: still the constructor's two plus the one above.
    EXPECT_EQ(bridge.Calls().size(), 3u);
}

TEST_F(DormantPlatformTest, TheDevicelessAdapterLoadsInASecondAndShowsAtOnce) {
    TestSDKAdapter adapter;
    std::vector<std::string> seen;
    adapter.SetADLoadEvent([&seen](const std::string& t) { seen.push_back(t); }, nullptr);
    adapter.LoadAd();
    // 30 frames are half a second, too early; 40 more make about 1.17 seconds, past the one-second
    // load.
    Frames(30, 1.f / 60.f);
    EXPECT_TRUE(seen.empty());
    Frames(40, 1.f / 60.f);
    EXPECT_EQ(seen, (std::vector<std::string>{"加载成功"}));
    EXPECT_TRUE(adapter.haveAd);

    seen.clear();
    adapter.CloseADCall.Add(Delegate<const std::string&>([&seen](const std::string&) { seen.push_back("close"); }));
    adapter.ShowAD([&seen](const std::string&, const std::string&, float) { seen.push_back("success"); }, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"success", "close"}));
}
