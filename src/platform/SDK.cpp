/*
 * Forwards adverts, analytics, notifications and sign-in to the single adapter it owns. The
 * default constructor stacks adapter, device wrapper and desktop bridge and delegates to the other
 * constructor, which takes any adapter instead. Callbacks are moved on to the adapter, not kept
 * here.
 */
#include "platform/SDK.h"

#include "platform/AdManagerSettings.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/ForeignSDKAdapter.h"

namespace KV {

SDK::SDK()
    : SDK(std::make_unique<ForeignSDKAdapter>(
          std::make_unique<TarnwickMobileAndroid>(std::make_unique<DesktopDeviceBridge>(), AdManagerSettings::Load()))) {}

// The adapter must not be null, because the forwarding methods dereference it unchecked.
SDK::SDK(std::unique_ptr<ASDKAdapter> adapter) : sdk(std::move(adapter)) { OnBeforeUpdate = [] {}; }

SDK::~SDK() = default;

DesktopDeviceBridge* SDK::DesktopBridge() {
    auto* foreign = dynamic_cast<ForeignSDKAdapter*>(sdk.get());
    // The result is also null when the wrapper runs on a different kind of bridge.
    return foreign ? dynamic_cast<DesktopDeviceBridge*>(&foreign->Wrapper().Bridge()) : nullptr;
}

bool SDK::IsHaveAd() { return sdk->isHaveAd(); }

void SDK::HaveAD(ASDKAdapter::BoolCall callback) { sdk->HaveAD(std::move(callback)); }

void SDK::ShowAD(ASDKAdapter::SuccessCall success, ASDKAdapter::FailCall failure) {
    sdk->ShowAD(std::move(success), std::move(failure));
}

void SDK::SetLoadADEvent(ASDKAdapter::TextCall loaded, ASDKAdapter::FailCall failed) {
    sdk->SetADLoadEvent(std::move(loaded), std::move(failed));
}

void SDK::ClearLoadADEvent() { sdk->ClearADLoadEvent(); }

void SDK::SetCloseADEvent(ASDKAdapter::TextCall callback) {
    // An empty callback is dropped; others are added beside the listeners already there.
    if (callback) sdk->CloseADCall.Add(Delegate<const std::string&>(std::move(callback)));
}

void SDK::Custom(const std::string& key, const std::string& subKey, const std::string& value) {
    // The table is a reused member, so it is cleared first and each event carries exactly one
    // pair.
    EventDic.clear();
    EventDic.emplace_back(subKey, value);
    sdk->CustomEvent(key, EventDic);
}

void SDK::SetLocalNotification(std::int32_t id, const std::string& title, const std::string& content,
                               std::int32_t delay) {
    sdk->SetLocalNotification(id, title, content, delay);
}

void SDK::CancelLocalNotification(std::int32_t id) { sdk->CancelLocalNotification(id); }

void SDK::LoadAD() { sdk->LoadAd(); }

void SDK::ThirdAuthFrom(LoginPlatform platform, ASDKAdapter::TextCall success, ASDKAdapter::TextCall failure) {
    sdk->ThirdAuthFrom(platform, std::move(success), std::move(failure));
}

} // namespace KV
