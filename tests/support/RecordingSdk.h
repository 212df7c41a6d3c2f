#pragma once
#include <string>
#include <vector>

#include "platform/ASDKAdapter.h"

namespace testing_support {

// A device SDK for tests: rewarded videos that complete at once (or fail, with
// `videosComplete` false), counted in `shown`, and the analytics events sent, as
// "key/subKey/value".
class RecordingSdk final : public KV::ASDKAdapter {
public:
    void InitSdk() override {}
    void LoadAd() override {}
    void ShowAD(SuccessCall success, FailCall failure) override {
        ++shown;
        if (videosComplete) {
            if (success) success("", "", 1.f);
        } else if (failure) {
            failure("", "no video");
        }
    }
    void SetADLoadEvent(TextCall, FailCall) override {}
    void ClearADLoadEvent() override {}
    void CustomEvent(const std::string& key, const EventTable& table) override {
        for (const auto& [subKey, value] : table) events.push_back(key + "/" + subKey + "/" + value);
    }
    void StartLevel(const std::string&) override {}
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}

    bool videosComplete = true;
    int shown = 0;
    std::vector<std::string> events;
};

} // namespace testing_support
