#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/MulticastDelegate.h"
#include "core/hub/AObject.h"
#include "platform/LoginPlatform.h"

namespace KV {

// One device platform behind the SDK facade.
class ASDKAdapter : public AObject {
public:
    using TextCall = std::function<void(const std::string&)>;
    using FailCall = std::function<void(const std::string&, const std::string&)>;
    using SuccessCall = std::function<void(const std::string&, const std::string&, float)>;
    using BoolCall = std::function<void(bool)>;
    using TableCall = std::function<void(const std::optional<nlohmann::json>&)>;
    using EventTable = std::vector<std::pair<std::string, std::string>>;

    static inline const std::string NotAvailable = "not available on this platform";

    // The close listeners, in the order added; never removed.
    MulticastDelegate<const std::string&> CloseADCall;
    // Rewarded-video loaded and load-failed handlers, keyed 1, 2, 3 ... as added.
    std::map<std::int32_t, Delegate<const std::string&>> LoadSuccessCalls;
    std::map<std::int32_t, Delegate<const std::string&, const std::string&>> LoadFailCalls;

    virtual void InitSdk() = 0;
    virtual void LoadAd() = 0;
    virtual bool isHaveAd() { return true; }
    virtual void HaveAD(TableCall) {}
    virtual void HaveAD(BoolCall) {}
    virtual void ShowAD(SuccessCall success, FailCall failure) = 0;
    virtual void SetADLoadEvent(TextCall loaded, FailCall failed) = 0;
    virtual void ClearADLoadEvent() = 0;
    virtual void CustomEvent(const std::string& key, const EventTable& table) = 0;
    virtual void StartLevel(const std::string& name) = 0;
    virtual void FinishLevel(const std::string& name) = 0;
    virtual void FailLevel(const std::string& name) = 0;
    // Writes the text to the log.
    virtual void ShareText(const std::string& text);
    virtual void SetLocalNotification(std::int32_t, const std::string&, const std::string&, std::int32_t) {}
    virtual void CancelLocalNotification(std::int32_t) {}
    // A login through an outside account. No platform of this build can check one,
    // so every login reports failure with NotAvailable; nothing is stored.
    virtual void ThirdAuthFrom(LoginPlatform platform, TextCall success, TextCall failure);

protected:
    // Calls every close listener with the text.
    void CallClose(const std::string& text) { CloseADCall.Invoke(text); }
};

} // namespace KV
