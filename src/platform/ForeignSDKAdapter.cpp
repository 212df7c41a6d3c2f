/*
 * Connects the adapter interface to the device wrapper and to the hub's advert events. The
 * constructor initialises the SDK and registers the close handler; later calls add load and
 * availability listeners. A copy of each hub listener is kept here, because removal needs the same
 * delegate again. Showing an advert does not reach the wrapper and finishes within the call.
 */
#include "platform/ForeignSDKAdapter.h"

#include "engine/core/Log.h"
#include "platform/TarnwickMobileManager.h"

namespace KV {

ForeignSDKAdapter::ForeignSDKAdapter(std::unique_ptr<TarnwickMobileAndroid> wrapper) : wrapper_(std::move(wrapper)) {
    InitSdk();
}

ForeignSDKAdapter::~ForeignSDKAdapter() {
    // The hub may already be gone at teardown, so it is fetched as a pointer and tested instead of
    // going through the wrapper.
    if (TarnwickMobileManager* hub = TarnwickMobileManager::Instance()) {
        hub->MOnRewardedVideoClosedEvent.Remove(closedHandler_);
        for (const auto& listener : tableListeners_) hub->MhasRewardedVideoEvent.Remove(listener);
    }
    ClearADLoadEvent();
}

void ForeignSDKAdapter::InitSdk() {
    LoadSuccessCalls.clear();
    LoadFailCalls.clear();
    wrapper_->InitializeSdk();
    closedHandler_ = Delegate<const std::string&>(this, &ForeignSDKAdapter::OnClosed);
    wrapper_->Hub().MOnRewardedVideoClosedEvent.Add(closedHandler_);
}

void ForeignSDKAdapter::OnClosed(const std::string& text) {
    CallClose(text);
    engine::log::Debug("Advert closed");
}

void ForeignSDKAdapter::LoadAd() { engine::log::Debug("Adverts are not loaded by hand in this edition"); }

bool ForeignSDKAdapter::isHaveAd() {
    // This is more than a query: each call also tells the HaveADEvent listeners that a video is
    // available.
    HaveADEvent.Invoke(true);
    return true;
}

void ForeignSDKAdapter::HaveAD(TableCall callback) {
    if (!callback) return;
    Delegate<const std::optional<nlohmann::json>&> listener(std::move(callback));
    // The listener stays on the hub until the destructor, so asking twice registers two.
    tableListeners_.push_back(listener);
    wrapper_->Hub().MhasRewardedVideoEvent.Add(listener);
}

void ForeignSDKAdapter::HaveAD(BoolCall callback) {
    // Nothing is called here; the callback runs at each later isHaveAd.
    if (callback) HaveADEvent.Add(Delegate<bool>(std::move(callback)));
}

void ForeignSDKAdapter::ShowAD(SuccessCall success, FailCall) {
    // Close listeners run before the success callback, and the failure callback is never used.
    CallClose("");
    if (success) success("", "", 0.f);
}

void ForeignSDKAdapter::SetADLoadEvent(TextCall loaded, FailCall failed) {
    TarnwickMobileManager& hub = wrapper_->Hub();
    if (loaded) {
        Delegate<const std::string&> listener(std::move(loaded));
        // The size is read before operator[] inserts, so an empty map gives key 1 and two entries
        // give key 3. Keys stay unique because this class removes entries only all at once.
        LoadSuccessCalls[static_cast<std::int32_t>(LoadSuccessCalls.size()) + 1] = listener;
        hub.MOnRewardedVideoLoadedEvent.Add(listener);
    }
    if (failed) {
        Delegate<const std::string&, const std::string&> listener(std::move(failed));
        LoadFailCalls[static_cast<std::int32_t>(LoadFailCalls.size()) + 1] = listener;
        hub.MOnRewardedVideoFailedEvent.Add(listener);
    }
}

void ForeignSDKAdapter::ClearADLoadEvent() {
    // Without a hub the maps are still emptied.
    TarnwickMobileManager* hub = TarnwickMobileManager::Instance();
    if (!LoadFailCalls.empty()) {
        for (auto& [key, listener] : LoadFailCalls) {
            if (hub) hub->MOnRewardedVideoFailedEvent.Remove(listener);
            listener = nullptr;
        }
        LoadFailCalls.clear();
    }
    if (!LoadSuccessCalls.empty()) {
        for (auto& [key, listener] : LoadSuccessCalls) {
            if (hub) hub->MOnRewardedVideoLoadedEvent.Remove(listener);
            listener = nullptr;
        }
        LoadSuccessCalls.clear();
    }
}

void ForeignSDKAdapter::CustomEvent(const std::string& key, const EventTable& table) {
    wrapper_->_CustomEvent(key, table);
}

void ForeignSDKAdapter::StartLevel(const std::string& name) { wrapper_->_StartLevel(name); }
void ForeignSDKAdapter::FinishLevel(const std::string& name) { wrapper_->_FinishLevel(name); }
void ForeignSDKAdapter::FailLevel(const std::string& name) { wrapper_->_FailLevel(name); }

void ForeignSDKAdapter::SetLocalNotification(std::int32_t id, const std::string& title, const std::string& content,
                                             std::int32_t delay) {
    wrapper_->_SetLocalNotification(id, title, content, delay);
}

void ForeignSDKAdapter::CancelLocalNotification(std::int32_t id) {
    // Because -1 means all, a notification set with that id cannot be cancelled alone.
    if (id == -1) wrapper_->_CancelAllLocalNotification();
    else wrapper_->_CancelLocalNotification(id);
}

} // namespace KV
