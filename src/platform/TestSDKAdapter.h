#pragma once
#include "core/hub/qo_Timer.h"
#include "platform/ASDKAdapter.h"

namespace KV {

// An adapter without a device: videos are always there, loading one takes a second.
class TestSDKAdapter final : public ASDKAdapter {
public:
    TestSDKAdapter();
    ~TestSDKAdapter() override;

    // Set when a load's timer fires; isHaveAd answers true without consulting it.
    bool haveAd = false;
    // Listeners added through HaveAD, raised by each isHaveAd call.
    MulticastDelegate<bool> HaveADEvent;

    void InitSdk() override;
    void LoadAd() override;
    bool isHaveAd() override;
    void HaveAD(BoolCall callback) override;
    void ShowAD(SuccessCall success, FailCall failure) override;
    void SetADLoadEvent(TextCall loaded, FailCall failed) override;
    void ClearADLoadEvent() override;
    void CustomEvent(const std::string&, const EventTable&) override {}
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}

private:
    // Filled by LoadAd so that the destructor can cancel a load still running.
    qo_Timer::Handle loading_;
};

} // namespace KV
