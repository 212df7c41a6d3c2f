/*
 * Turns the game's requests into static calls on the device SDK's classes, each packed as class
 * name, method name and arguments and sent through the owned bridge. Before a call goes out, the
 * event hub is made if none exists, so that device answers have a receiver. The hub keeps a plain
 * pointer back to this wrapper for pause and resume, which the constructor sets and the destructor
 * clears.
 */
#include "platform/TarnwickMobileAndroid.h"

#include <nlohmann/json.hpp>

#include "platform/TarnwickMobileContent.h"
#include "platform/TarnwickMobileManager.h"

namespace KV {

TarnwickMobileAndroid::TarnwickMobileAndroid(std::unique_ptr<IDeviceBridge> bridge, AdManagerSettings settings)
    : bridge_(std::move(bridge)), settings_(std::move(settings)) {
    TarnwickMobileManager::InitManager(this);
}

TarnwickMobileAndroid::~TarnwickMobileAndroid() {
    // This runs before the members are destroyed, so the hub drops its pointer while the bridge
    // still exists.
    if (TarnwickMobileManager* hub = TarnwickMobileManager::Instance()) hub->Detach(this);
}

TarnwickMobileManager& TarnwickMobileAndroid::Hub() {
    TarnwickMobileManager* hub = TarnwickMobileManager::Instance();
    // A hub that already exists is returned as it is; its wrapper pointer changes only when a new
    // one has to be made.
    return hub ? *hub : TarnwickMobileManager::InitManager(this);
}

void TarnwickMobileAndroid::Call(const std::string& cls, const std::string& method, std::vector<BridgeArg> args) {
    Hub();
    bridge_->CallStatic(BridgeCall{cls, method, std::move(args)});
}

void TarnwickMobileAndroid::InitializeSdk() {
    // The advert ids travel as one JSON text, while the account values are separate arguments
    // whose order is fixed by the call.
    const std::string adJson = TarnwickMobileContent::AdJsonString(settings_);
    Call(PluginClass, "setRepeatTime", {settings_.RepeatTime});
    Call(BrimvaleClass, "initAdSdk",
         {CurrentActivity, BridgeArg::Secret(adJson), BridgeArg::Secret(settings_.AndroidAccountAID),
          BridgeArg::Secret(settings_.AttributionDevKey), BridgeArg::Secret(settings_.AndroidAnalyticsAppid),
          TarnwickMobileContent::Channel, BridgeArg::Secret(settings_.AndroidPublicKey)});
    Call(BrimvaleClass, "initApi",
         {BridgeArg::Secret(settings_.AndroidGameId), BridgeArg::Secret(settings_.AndroidGameSecret)});
}

void TarnwickMobileAndroid::_CustomEvent(const std::string& key,
                                         const std::vector<std::pair<std::string, std::string>>& table) {
    // An ordered object keeps the table's order where the plain JSON type would sort by name:
    // {b,1},{a,2} becomes {"b":"1","a":"2"}. A repeated name keeps its first place and takes the
    // last value, and an empty table gives {}.
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const auto& [name, value] : table) members[name] = value;
    Call(StatisticsClass, "customEvent", {key, members.dump()});
}

void TarnwickMobileAndroid::_SetLocalNotification(std::int32_t id, const std::string& title,
                                                  const std::string& content, std::int32_t delay) {
    Call(NotificationClass, "SetLocalNotification", {id, title, content, delay});
}

void TarnwickMobileAndroid::_CancelLocalNotification(std::int32_t id) {
    Call(NotificationClass, "CancelLocalNotification", {id});
}

void TarnwickMobileAndroid::_CancelAllLocalNotification() { Call(NotificationClass, "CancelAllLocalNotification"); }

void TarnwickMobileAndroid::onPause() { Call(BrimvaleAdManagerClass, "onAdsPause"); }

void TarnwickMobileAndroid::onResume() { Call(BrimvaleAdManagerClass, "onAdsResume"); }

bool TarnwickMobileAndroid::_HasRewardedVideo() {
    // Call returns nothing, so this query goes to the bridge directly and has to ensure the hub
    // itself.
    Hub();
    return bridge_->CallStaticBool(BridgeCall{PluginClass, "hasRewardedVideo", {}});
}

void TarnwickMobileAndroid::_ShowRewardedVideoAd() { Call(PluginClass, "showRewardedVideoAd"); }

void TarnwickMobileAndroid::_StartLevel(const std::string& name) { Call(StatisticsClass, "startLevel", {name}); }

void TarnwickMobileAndroid::_FinishLevel(const std::string& name) { Call(StatisticsClass, "finishLevel", {name}); }

void TarnwickMobileAndroid::_FailLevel(const std::string& name) { Call(StatisticsClass, "failLevel", {name}); }

} // namespace KV
