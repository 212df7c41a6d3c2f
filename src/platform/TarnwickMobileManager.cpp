/*
 * Receives the device's messages by name and turns them into events. SendMessage looks the name up
 * in a table built on first use, and the handler found there logs a line and raises one event on
 * the hub before SendMessage returns. A single static reference names the current hub; InitManager
 * and Awake fill it, and Instance reads it. Pause changes from the application travel the other
 * way, through the hub to the attached wrapper.
 */
#include "platform/TarnwickMobileManager.h"

#include <functional>
#include <map>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "platform/TarnwickMobileAndroid.h"
#include "platform/TarnwickMobileBase.h"

namespace KV {
namespace {

// The reference sits inside a function so that it is built on first use, whichever caller comes
// first.
engine::Ref<TarnwickMobileManager>& Current() {
    static engine::Ref<TarnwickMobileManager> hub;
    return hub;
}

using Handler = std::function<void(TarnwickMobileManager&, const std::string&)>;

// Makes a handler for a one-text event. The captures are copies because the handler stays in the
// static table long after these arguments are gone. With fixedText set the device's text is
// replaced: onRewardedVideoClosed delivers "Android_onRewardedVideoClosed" whatever was sent.
Handler Text(TarnwickMobileManager::TextEvent TarnwickMobileManager::*event, std::string line, bool fixedText = false,
             std::string fixed = {}) {
    return [=](TarnwickMobileManager& hub, const std::string& text) {
        TarnwickMobileBase::TarnwickLog(line);
        (hub.*event).Invoke(fixedText ? fixed : text);
    };
}

Handler Failed(std::string line) {
    return [=](TarnwickMobileManager& hub, const std::string& text) {
        TarnwickMobileBase::TarnwickLog(line);
        // The device gives one text, so the second argument of the pair is always empty.
        hub.MOnRewardedVideoFailedEvent.Invoke(text, "");
    };
}

// Both reward entry points report an amount of 1 and an empty second text; they differ in whether
// the first text is the device's own or a fixed one.
Handler Reward(std::string line, bool fixedText, std::string fixed = {}) {
    return [=](TarnwickMobileManager& hub, const std::string& text) {
        TarnwickMobileBase::TarnwickLog(line);
        hub.MOnRewardedVideoReceivedRewardEvent.Invoke(fixedText ? fixed : text, "", 1.f);
    };
}

Handler Other(std::string entryPoint) {
    return [=](TarnwickMobileManager& hub, const std::string& text) {
        TarnwickMobileBase::TarnwickLog(entryPoint);
        // These entry points share one event, so the name goes first to let a listener tell them
        // apart.
        hub.MOtherNoticeEvent.Invoke(entryPoint, text);
    };
}

// The fixed table of entry points.
const std::map<std::string, Handler, std::less<>>& Handlers() {
    using H = TarnwickMobileManager;
    // The lambda is called on the spot, so the table is filled once, on the first message, and is
    // constant afterwards.
    static const std::map<std::string, Handler, std::less<>> table = [] {
        std::map<std::string, Handler, std::less<>> t;
        t["rewardedVideoDidLoadAd"] = Text(&H::MOnRewardedVideoLoadedEvent, "rewardedVideoDidLoadAd");
        t["onRewardedVideoLoadSuccess"] = Text(&H::MOnRewardedVideoLoadedEvent, "onRewardedVideoLoadSuccess", true,
                                               "onRewardedVideoLoadSuccess");
        t["rewardedVideoDidFailToLoadWithMsg"] = Failed("rewardedVideoDidFailToLoadWithMsg");
        t["onRewardedVideoLoadFailure"] = Failed("onRewardedVideoLoadFailure");
        t["rewardedVideoDidDisappear"] = Text(&H::MOnRewardedVideoClosedEvent, "rewardedVideoDidDisappear");
        t["onRewardedVideoClosed"] = Text(&H::MOnRewardedVideoClosedEvent, "onRewardedVideoClosed", true,
                                          "Android_onRewardedVideoClosed");
        t["rewardedVideoAdShouldReward"] = Reward("rewardedVideoAdShouldReward", false);
        t["onRewardedVideoCompleted"] = Reward("onRewardedVideoCompleted", true, "Android_onRewardedVideoCompleted");
        t["rewardedVideoDidAppear"] = Text(&H::MOnRewardedVideoShownEvent, "rewardedVideoDidAppear");
        t["onRewardedVideoStarted"] = Text(&H::MOnRewardedVideoShownEvent, "onRewardedVideoStarted");
        t["rewardedVideoDidReceiveTapEvent"] = Text(&H::MOnRewardedVideoClickedEvent, "rewardedVideoDidReceiveTapEvent");
        t["onRewardedVideoClicked"] = Text(&H::MOnRewardedVideoClickedEvent, "onRewardedVideoClicked");
        t["hasRewardedVideo"] = [](H& hub, const std::string& text) {
            TarnwickMobileBase::TarnwickLog("hasRewardedVideo");
            // The last argument turns parse exceptions off, so malformed text gives a discarded
            // value that is not an object. Listeners are still called then, with an empty
            // optional; the text [1] ends the same way, while {"a":true} is passed on.
            nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
            std::optional<nlohmann::json> read;
            if (table.is_object()) read = std::move(table);
            hub.MhasRewardedVideoEvent.Invoke(read);
        };
        t["loginUseAccountADidComplete"] = Text(&H::MloginUseAccountAEvent, "loginUseAccountADidComplete");
        t["loginUseAccountCDidComplete"] = Text(&H::MloginUseAccountCEvent, "loginUseAccountCDidComplete");
        t["loginDidComplete"] = Text(&H::MloginDidCompleteEvent, "loginDidComplete");
        // Other takes a std::string, so each handler owns a copy of its name.
        for (const char* name :
             {"bannerDidLoadAd", "onBannerLoaded", "bannerDidFailToLoadWithMsg", "onBannerFailed",
              "bannerDidReceiveTapEvent", "onBannerClicked", "interstitialDidLoadAd", "onInterstitialLoaded",
              "interstitialDidFailToLoadWithMsg", "onInterstitialFailed", "interstitialDidAppear",
              "onInterstitialShown", "interstitialDidDisappear", "onInterstitialDismissed",
              "interstitialDidReceiveTapEvent", "onInterstitialClicked", "feedBackSubmitCompleted", "webviewDidOpen",
              "webviewDidClose", "loginGame", "loadGame", "saveGame", "PlayerLeaderboardScore",
              "accountAShareComplete", "ConversionData", "ImpressionData"})
            t[name] = Other(name);
        return t;
    }();
    return table;
}

} // namespace

TarnwickMobileManager::TarnwickMobileManager() = default;

TarnwickMobileManager::~TarnwickMobileManager() = default;

TarnwickMobileManager* TarnwickMobileManager::Instance() { return Current().get(); }

TarnwickMobileManager& TarnwickMobileManager::InitManager(TarnwickMobileAndroid* wrapper) {
    engine::Ref<TarnwickMobileManager>& hub = Current();
    // When the hub's object is gone, a new one is made and marked to survive scene loads.
    // Otherwise the hub stays, with its listeners, and only the wrapper pointer below changes.
    if (!hub.Exists()) {
        engine::GameObject* go = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(go);
        hub = engine::Ref<TarnwickMobileManager>(go->AddComponent<TarnwickMobileManager>());
    }
    // The latest wrapper wins, replacing an earlier one.
    hub->wrapper_ = wrapper;
    return *hub;
}

void TarnwickMobileManager::Detach(const TarnwickMobileAndroid* wrapper) {
    // The comparison matters when a second wrapper has taken over: destroying the first must not
    // cut off the second.
    if (wrapper_ == wrapper) wrapper_ = nullptr;
}

bool TarnwickMobileManager::SendMessage(const std::string& entryPoint, const std::string& text) {
    const auto& handlers = Handlers();
    auto it = handlers.find(entryPoint);
    if (it == handlers.end()) {
        // The text stays out of the log: a login answer carries tokens.
        engine::log::Warning("TarnwickMobile: unknown device message \"{}\" ({} characters) ignored", entryPoint,
                             text.size());
        return false;
    }
    it->second(*this, text);
    return true;
}

std::unique_ptr<engine::Component> TarnwickMobileManager::Clone() const {
    // The clone starts fresh, with no listeners, no wrapper and no pause hook.
    return std::make_unique<TarnwickMobileManager>();
}

void TarnwickMobileManager::Awake() {
    // A component that wakes up without InitManager becomes the hub only if no live one exists, so
    // a second one never displaces the first.
    if (Current().get() != this && !Current().Exists()) Current() = engine::Ref<TarnwickMobileManager>(this);
    // The callback holds a plain this, so OnDestroy has to remove it before the component goes
    // away.
    pauseHook_ = engine::Application::Instance().AddPause(0, [this](bool paused) { OnPause(paused); });
}

void TarnwickMobileManager::OnDestroy() {
    // Zero stands for no hook, and resetting to it makes a repeated call harmless.
    if (pauseHook_) engine::Application::Instance().Remove(pauseHook_);
    pauseHook_ = 0;
}

void TarnwickMobileManager::OnPause(bool paused) {
    // The hub can outlive its wrapper; after Detach, pause changes are ignored.
    if (!wrapper_) return;
    if (paused) wrapper_->onPause();
    else wrapper_->onResume();
}

} // namespace KV
