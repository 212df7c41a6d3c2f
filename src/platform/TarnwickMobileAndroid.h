#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdManagerSettings.h"
#include "platform/IDeviceBridge.h"
#include "platform/TarnwickMobileBase.h"

namespace KV {

class TarnwickMobileManager;

// The game side of the device SDK: static calls on its classes through the device
// bridge. Making the wrapper makes the event hub (once per process).
class TarnwickMobileAndroid : public TarnwickMobileBase {
public:
    static inline const std::string PluginClass = "com.brimvale.advert.BrimvaleAdManager";
    static inline const std::string BrimvaleClass = "com.brimvale.core.BrimvaleSdk";
    static inline const std::string StatisticsClass = "com.brimvale.statistics.StatisticsManager";
    static inline const std::string NotificationClass = "com.brimvale.notification.local.NotificationUtil";
    static inline const std::string BrimvaleAdManagerClass = "com.brimvale.advert.BrimvaleAdManager";
    // The desktop has no activity object; this handle stands in its place.
    static inline const std::string CurrentActivity = "(current activity)";

    TarnwickMobileAndroid(std::unique_ptr<IDeviceBridge> bridge, AdManagerSettings settings);
    ~TarnwickMobileAndroid();
    TarnwickMobileAndroid(const TarnwickMobileAndroid&) = delete;
    TarnwickMobileAndroid& operator=(const TarnwickMobileAndroid&) = delete;

    IDeviceBridge& Bridge() { return *bridge_; }
    TarnwickMobileManager& Hub();

    void InitializeSdk();
    // The table is sent as a JSON object of string members, in the table's order.
    void _CustomEvent(const std::string& key, const std::vector<std::pair<std::string, std::string>>& table);
    void _SetLocalNotification(std::int32_t id, const std::string& title, const std::string& content,
                               std::int32_t delay);
    void _CancelLocalNotification(std::int32_t id);
    void _CancelAllLocalNotification();
    void onPause();
    void onResume();
    bool _HasRewardedVideo();
    void _ShowRewardedVideoAd();
    void _StartLevel(const std::string& name);
    void _FinishLevel(const std::string& name);
    void _FailLevel(const std::string& name);

private:
    void Call(const std::string& cls, const std::string& method, std::vector<BridgeArg> args = {});

    std::unique_ptr<IDeviceBridge> bridge_;
    AdManagerSettings settings_;
};

} // namespace KV
