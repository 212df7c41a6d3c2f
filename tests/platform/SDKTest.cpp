/*
 * Drives the SDK facade over the desktop bridge, which records device calls as class, method and
 * arguments, and checks traffic in both directions. Outgoing calls are read back through CallsOf
 * or the bridge's notification table. Incoming ones are sent by name to the hub object and end in
 * the callbacks registered through the facade or its adapter. The first Sdk() call starts the
 * device side, so a test that needs a packaged file, a lower log level or a log capture during
 * start-up sets it up before that call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "PlatformFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/CustomData.h"
#include "platform/TarnwickMobileAndroid.h"
#include "platform/TarnwickMobileManager.h"

using namespace KV;

class SDKTest : public testing_support::PlatformTest {
protected:
    // Info lines are kept only while the test lowers the level.
    void TearDown() override {
        // Put back before the base teardown, so that lines logged by the teardown itself are
        // filtered at warn again.
        engine::log::SetLevel(spdlog::level::warn);
        PlatformTest::TearDown();
    }
    static void LogInfo() { engine::log::SetLevel(spdlog::level::info); }
};

TEST_F(SDKTest, StartsTheDeviceSdkOnceWithOneHub) {
    Sdk();
    const auto& calls = Bridge().Calls();
    // Asserted rather than expected, because the lines below index the first three entries.
    ASSERT_EQ(calls.size(), 3u);
    // 120 is the repeat time used when no packaged settings exist; the next test packages 30 and
    // sees 30 here instead.
    EXPECT_EQ(calls[0], (BridgeCall{TarnwickMobileAndroid::PluginClass, "setRepeatTime", {120}}));
    EXPECT_EQ(calls[1].className, TarnwickMobileAndroid::BrimvaleClass);
    EXPECT_EQ(calls[1].args.size(), 7u);
    EXPECT_EQ(calls[2].method, "initApi");
    TarnwickMobileManager* hub = TarnwickMobileManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(engine::GameObject::Find(TarnwickMobileManager::ObjectName), &hub->gameObject());
    // A second wrapper finds the hub already there.
    TarnwickMobileAndroid second(std::make_unique<DesktopDeviceBridge>(), {});
    EXPECT_EQ(&second.Hub(), hub);
}

TEST_F(SDKTest, PackagedKeysReachTheDeviceButNeverTheLog) {
    // The file has to be on disk before the first Sdk() call, which reads it during start-up. The
    // temporary stream is destroyed at the end of this statement, so the text is flushed and
    // closed by then.
    std::ofstream(Packaged() / AdManagerSettings::FileName)
        << R"({"AndroidVideoID":["vid-7"],"RepeatTime":30,"AndroidGameId":"game-4242",
              "AndroidGameSecret":"s3cr3t-value","AndroidPublicKey":"PUBKEY-99","AttributionDevKey":"DEVKEY-1"})";
    LogInfo();
    engine::log::Capture log;
    Sdk();
    EXPECT_EQ(CallsOf("setRepeatTime").at(0).args, (std::vector<BridgeArg>{30}));
    const BridgeCall initApi = CallsOf("initApi").at(0);
    // std::get throws when the argument holds another type, so these lines check that the keys are
    // passed as text as well as what they say.
    EXPECT_EQ(std::get<std::string>(initApi.args[0].value), "game-4242");
    EXPECT_EQ(std::get<std::string>(initApi.args[1].value), "s3cr3t-value");
    EXPECT_EQ(std::get<std::string>(CallsOf("initAdSdk").at(0).args[6].value), "PUBKEY-99");
    EXPECT_TRUE(log.Contains("AdManagerSettings Loaded"));
    // The call is logged with its arguments masked. Finding this line also proves that info
    // logging was on; without it the loop below could pass on an empty log.
    EXPECT_TRUE(log.Contains("initApi((hidden), (hidden))"));
    for (const char* secret : {"game-4242", "s3cr3t-value", "PUBKEY-99", "DEVKEY-1", "vid-7"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(SDKTest, WithoutThePackagingFileTheSdkStartsWithEmptyIds) {
    LogInfo();
    engine::log::Capture log;
    Sdk();
    const BridgeCall initApi = CallsOf("initApi").at(0);
    // A missing file does not stop the start: initApi is still called, with an empty id.
    EXPECT_EQ(std::get<std::string>(initApi.args[0].value), "");
    EXPECT_TRUE(log.Contains("no packaging settings"));
}

TEST_F(SDKTest, EachCustomEventCarriesOnlyItsOwnEntry) {
    // The first argument becomes the event name, the other two the single key and value of a JSON
    // object: "ClickAD" with {"ADClickCount":"RefreshShop"}.
    Sdk().Custom(CustomData::AdClick::MainKey, CustomData::AdClick::ClickCount, CustomData::AdClick::RefreshShop);
    Sdk().Custom(CustomData::Level::SuccessCount, "3", "7");
    const auto events = CallsOf("customEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (BridgeCall{TarnwickMobileAndroid::StatisticsClass, "customEvent",
                                     {"ClickAD", R"({"ADClickCount":"RefreshShop"})"}}));
    // Only the key "3" is in the second object, so nothing of the first event was carried over
    // into it.
    EXPECT_EQ(events[1].args, (std::vector<BridgeArg>{"SuccessBattle", R"({"3":"7"})"}));
}

TEST_F(SDKTest, NotificationsAreSetReplacedAndCancelled) {
    SDK& sdk = Sdk();
    sdk.SetLocalNotification(5, "Bastion", "The farm is full", 3600);
    sdk.SetLocalNotification(6, "Bastion", "Gift", 60);
    sdk.SetLocalNotification(5, "Bastion", "Again", 1200);
    sdk.SetLocalNotification(-1, "Bastion", "Odd id", 10);
    // The call record keeps the first request for id 5, although the notification table has
    // replaced it by now.
    EXPECT_EQ(CallsOf("SetLocalNotification").at(0),
              (BridgeCall{TarnwickMobileAndroid::NotificationClass, "SetLocalNotification",
                          {5, "Bastion", "The farm is full", 3600}}));
    // Four requests leave three entries, 5, 6 and -1, because the second request for 5 took the
    // place of the first. When setting, -1 is an id like the others.
    ASSERT_EQ(Bridge().Notifications().size(), 3u);
    EXPECT_EQ(Bridge().Notifications().at(5), (LocalNotification{5, "Bastion", "Again", 1200}));

    sdk.CancelLocalNotification(6);
    EXPECT_EQ(CallsOf("CancelLocalNotification").at(0).args, (std::vector<BridgeArg>{6}));
    EXPECT_EQ(Bridge().Notifications().count(6), 0u);
    // -1 means all: it never cancels the notification numbered -1 alone.
    sdk.CancelLocalNotification(-1);
    // Still the one call from cancelling 6: the -1 went to the cancel-all method instead.
    EXPECT_EQ(CallsOf("CancelLocalNotification").size(), 1u);
    EXPECT_EQ(CallsOf("CancelAllLocalNotification").size(), 1u);
    EXPECT_TRUE(Bridge().Notifications().empty());
}

TEST_F(SDKTest, RewardedVideosAreAlwaysThereAndCompleteAtOnce) {
    SDK& sdk = Sdk();
    EXPECT_TRUE(sdk.IsHaveAd());
    std::vector<std::string> seen;
    // The index is captured by value, since i changes between the calls, so every entry shows
    // which request it answers.
    for (int i = 0; i < 3; ++i) sdk.HaveAD([&seen, i](bool have) { seen.push_back(std::to_string(i) + (have ? "y" : "n")); });
    // A null callback is accepted and adds nothing to the list checked below.
    sdk.HaveAD(nullptr);
    EXPECT_TRUE(sdk.IsHaveAd());
    EXPECT_EQ(seen, (std::vector<std::string>{"0y", "1y", "2y"}));

    seen.clear();
    sdk.SetCloseADEvent([&seen](const std::string& text) { seen.push_back("close:" + text); });
    sdk.ShowAD([&seen](const std::string& a, const std::string& b, float reward) {
        seen.push_back("success:" + a + b + std::to_string(static_cast<int>(reward)));
    }, [&seen](const std::string&, const std::string&) { seen.push_back("failure"); });
    sdk.ShowAD(nullptr, nullptr);
    // The close listener runs before the success callback, which gets a reward of 0. The second
    // ShowAD has no callbacks of its own, so only the close listener, which stays registered, adds
    // an entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"close:", "success:0", "close:"}));
    // The desktop never shows a device video.
    EXPECT_TRUE(CallsOf("showRewardedVideoAd").empty());

    // The device's close message reaches every close listener through the adapter.
    seen.clear();
    TarnwickMobileManager::Instance()->SendMessage("onRewardedVideoClosed");
    // A device message reaches the listener under its name with "Android_" in front, unlike the
    // closes from ShowAD above, which carry no text.
    EXPECT_EQ(seen, (std::vector<std::string>{"close:Android_onRewardedVideoClosed"}));
}

TEST_F(SDKTest, LoadHandlersAccumulateAndAreClearedTogether) {
    SDK& sdk = Sdk();
    std::vector<std::string> seen;
    sdk.SetLoadADEvent([&seen](const std::string& t) { seen.push_back("A:" + t); }, nullptr);
    sdk.SetLoadADEvent([&seen](const std::string& t) { seen.push_back("B:" + t); },
                       [&seen](const std::string& t, const std::string& m) { seen.push_back("F:" + t + "|" + m); });
    auto& adapter = sdk.Adapter();
    EXPECT_EQ(adapter.LoadSuccessCalls.size(), 2u);
    // Handlers are stored under running numbers that start at 1.
    EXPECT_TRUE(adapter.LoadSuccessCalls.count(1) && adapter.LoadSuccessCalls.count(2));
    // The null failure handler of the first call is not stored, so two calls leave one entry here.
    EXPECT_EQ(adapter.LoadFailCalls.size(), 1u);

    TarnwickMobileManager& hub = *TarnwickMobileManager::Instance();
    hub.SendMessage("onRewardedVideoLoadSuccess");
    hub.SendMessage("rewardedVideoDidFailToLoadWithMsg", "no fill");
    // Success handlers run in the order they were added. The failure handler gets the device's
    // text as its first argument and nothing in the second, hence the bar at the end.
    EXPECT_EQ(seen, (std::vector<std::string>{"A:onRewardedVideoLoadSuccess", "B:onRewardedVideoLoadSuccess",
                                              "F:no fill|"}));
    sdk.ClearLoadADEvent();
    seen.clear();
    // These are other message names than the ones sent above; after the clear they reach none of
    // A, B and F.
    hub.SendMessage("rewardedVideoDidLoadAd", "x");
    hub.SendMessage("onRewardedVideoLoadFailure", "y");
    EXPECT_TRUE(seen.empty());
    sdk.SetLoadADEvent([&seen](const std::string& t) { seen.push_back("C:" + t); }, nullptr);
    // Clearing also restarts the numbering: C gets 1 again, not 3.
    EXPECT_EQ(adapter.LoadSuccessCalls.begin()->first, 1);
}

TEST_F(SDKTest, UnknownAndMalformedDeviceMessagesAreLoggedAndIgnored) {
    Sdk();
    std::vector<std::optional<nlohmann::json>> tables;
    // The TableCall wrapper picks the listener that receives the parsed table. It stays registered
    // and answers all three hasRewardedVideo messages below.
    Sdk().Adapter().HaveAD(ASDKAdapter::TableCall([&tables](const std::optional<nlohmann::json>& t) { tables.push_back(t); }));
    TarnwickMobileManager& hub = *TarnwickMobileManager::Instance();
    engine::log::Capture log;
    EXPECT_FALSE(hub.SendMessage("rewardedVideoDidExplode", R"({"token":"abc123"})"));
    EXPECT_TRUE(log.Contains("unknown device message \"rewardedVideoDidExplode\""));
    // The log names the unknown message but leaves out its payload, which may hold a token as it
    // does here.
    EXPECT_FALSE(log.Contains("abc123"));

    EXPECT_NO_THROW(hub.SendMessage("hasRewardedVideo", "{not json"));
    EXPECT_NO_THROW(hub.SendMessage("hasRewardedVideo", "[1,2]"));
    EXPECT_TRUE(hub.SendMessage("hasRewardedVideo", R"({"video":true})"));
    // Unreadable payloads still call the listener, so three messages give three entries. Broken
    // JSON and an array both arrive as nullopt; only the object comes through as a table.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_FALSE(tables[0].has_value());
    EXPECT_FALSE(tables[1].has_value());
    EXPECT_EQ(tables[2]->at("video"), true);
    // A known message without a listener changes nothing.
    EXPECT_TRUE(hub.SendMessage("onBannerLoaded", "b"));
}

TEST_F(SDKTest, OutsideAccountLoginsReportFailure) {
    for (LoginPlatform platform : {LoginPlatform::None, LoginPlatform::AccountA, LoginPlatform::AccountB,
                                   LoginPlatform::AccountC, LoginPlatform::AccountD, LoginPlatform::AccountE}) {
        // Declared inside the loop, so that the message from one platform cannot satisfy the check
        // for the next.
        bool succeeded = false;
        std::string failure;
        // Both lambdas hold references to locals of this pass, so the answer has to come before
        // ThirdAuthFrom returns; the checks right after it rely on that too.
        Sdk().ThirdAuthFrom(platform, [&](const std::string&) { succeeded = true; },
                            [&](const std::string& msg) { failure = msg; });
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(failure, "not available on this platform");
    }
}

TEST_F(SDKTest, PauseAndResumeReachTheDevice) {
    Sdk();
    Frames(1);
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    // One call for each change of state: start-up sends none, and neither change is reported
    // twice.
    EXPECT_EQ(CallsOf("onAdsPause").size(), 1u);
    EXPECT_EQ(CallsOf("onAdsResume").size(), 1u);
}
