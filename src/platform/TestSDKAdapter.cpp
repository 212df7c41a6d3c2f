/*
 * Plays the adapter's part without any device, answering from memory and a one-second timer. Load
 * listeners are kept in numbered maps until cleared, and a finished load calls the success
 * listeners in ascending key order.
 */
#include "platform/TestSDKAdapter.h"

#include "engine/core/Log.h"

namespace KV {

TestSDKAdapter::TestSDKAdapter() { InitSdk(); }

// The timer's callback uses this, so it must not fire after destruction.
TestSDKAdapter::~TestSDKAdapter() { loading_.Cancel(); }

void TestSDKAdapter::InitSdk() {
    LoadSuccessCalls.clear();
    LoadFailCalls.clear();
}

void TestSDKAdapter::LoadAd() {
    engine::log::Debug("Advert loading");
    qo_Timer::In(
        1.f,
        [this] {
            haveAd = true;
            for (const auto& [key, loaded] : LoadSuccessCalls) loaded("加载成功");
        },
        &loading_);
}

bool TestSDKAdapter::isHaveAd() {
    // Asking also notifies the HaveAD listeners, before the answer is returned.
    HaveADEvent.Invoke(true);
    return true;
}

void TestSDKAdapter::HaveAD(BoolCall callback) {
    if (callback) HaveADEvent.Add(Delegate<bool>(std::move(callback)));
}

void TestSDKAdapter::ShowAD(SuccessCall success, FailCall) {
    // The reward callback comes first and the close event follows, even when no callback was
    // given.
    if (success) success("", "", 0.f);
    CallClose("");
}

void TestSDKAdapter::SetADLoadEvent(TextCall loaded, FailCall failed) {
    // Entries are only ever cleared together, so size plus one is a free key: the first listener
    // gets 1, the next 2.
    if (loaded) LoadSuccessCalls[static_cast<std::int32_t>(LoadSuccessCalls.size()) + 1] = std::move(loaded);
    if (failed) LoadFailCalls[static_cast<std::int32_t>(LoadFailCalls.size()) + 1] = std::move(failed);
}

void TestSDKAdapter::ClearADLoadEvent() {
    for (auto& [key, call] : LoadSuccessCalls) call = nullptr;
    for (auto& [key, call] : LoadFailCalls) call = nullptr;
    LoadSuccessCalls.clear();
    LoadFailCalls.clear();
}

} // namespace KV
