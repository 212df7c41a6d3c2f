#pragma once
#include <memory>

#include "platform/ASDKAdapter.h"
#include "platform/TarnwickMobileAndroid.h"

namespace KV {

// The adapter in use: the publisher's device SDK through its wrapper. Rewarded
// videos are always available and complete at once.
class ForeignSDKAdapter final : public ASDKAdapter {
public:
    // Takes the wrapper and initialises the device SDK at once.
    explicit ForeignSDKAdapter(std::unique_ptr<TarnwickMobileAndroid> wrapper);
    ~ForeignSDKAdapter() override;

    TarnwickMobileAndroid& Wrapper() { return *wrapper_; }

    // The availability listeners; safe to change from any thread.
    MulticastDelegate<bool> HaveADEvent;

    void InitSdk() override;
    void LoadAd() override;
    bool isHaveAd() override;
    void HaveAD(TableCall callback) override;
    void HaveAD(BoolCall callback) override;
    void ShowAD(SuccessCall success, FailCall failure) override;
    void SetADLoadEvent(TextCall loaded, FailCall failed) override;
    void ClearADLoadEvent() override;
    void CustomEvent(const std::string& key, const EventTable& table) override;
    void StartLevel(const std::string& name) override;
    void FinishLevel(const std::string& name) override;
    void FailLevel(const std::string& name) override;
    void SetLocalNotification(std::int32_t id, const std::string& title, const std::string& content,
                              std::int32_t delay) override;
    // -1 cancels every notification.
    void CancelLocalNotification(std::int32_t id) override;

private:
    void OnClosed(const std::string& text);

    std::unique_ptr<TarnwickMobileAndroid> wrapper_;
    Delegate<const std::string&> closedHandler_;
    std::vector<Delegate<const std::optional<nlohmann::json>&>> tableListeners_;
};

} // namespace KV
