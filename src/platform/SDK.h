#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/hub/ASingleton.h"
#include "platform/ASDKAdapter.h"

namespace KV {

class DesktopDeviceBridge;

// The one facade of the device services: rewarded-video offers, analytics custom
// events and local notifications, forwarded to the platform adapter. Main thread.
class SDK : public TSingleton<SDK> {
public:
    // The publisher SDK's adapter over the desktop device bridge, with the packaged
    // settings.
    SDK();
    explicit SDK(std::unique_ptr<ASDKAdapter> adapter);
    ~SDK() override;

    ASDKAdapter& Adapter() { return *sdk; }
    // The desktop bridge under the adapter in use, or null for another adapter.
    DesktopDeviceBridge* DesktopBridge();

    bool IsHaveAd();
    void HaveAD(ASDKAdapter::BoolCall callback);
    void ShowAD(ASDKAdapter::SuccessCall success, ASDKAdapter::FailCall failure);
    void SetLoadADEvent(ASDKAdapter::TextCall loaded, ASDKAdapter::FailCall failed);
    void ClearLoadADEvent();
    void SetCloseADEvent(ASDKAdapter::TextCall callback);
    void Custom(const std::string& key, const std::string& subKey, const std::string& value);
    void SetLocalNotification(std::int32_t id, const std::string& title, const std::string& content,
                              std::int32_t delay);
    // -1 cancels every notification.
    void CancelLocalNotification(std::int32_t id);
    void LoadAD();
    void ThirdAuthFrom(LoginPlatform platform, ASDKAdapter::TextCall success, ASDKAdapter::TextCall failure);

private:
    std::unique_ptr<ASDKAdapter> sdk;
    ASDKAdapter::EventTable EventDic;
};

} // namespace KV
